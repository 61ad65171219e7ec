#pragma once

#include <optional>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/scene/object.h"
#include "kit/prelude.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace marvolune {

class AudioVisualization;

// The parts of the stage piece, bound once a scene is found to hold one.
class RhythmStageParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("Stage") Ref<Object> stage;
  BIND_VIEW("Stage/partical1") Ref<ParticleSystem> partical1;
  BIND_VIEW("Stage/partical1/partical2") Ref<ParticleSystem> partical2;
  BIND_VIEW("RhythmBar") Ref<Object> rhythmBar;
  BIND_VIEW("Triangle") Ref<Object> triangle;
  BIND_VIEW("AudioVisualization") Ref<AudioVisualization> bars;
};

// The stage that some scenes hold far ahead of the runner: a ring with its particles, a bar and a triangle, the
// spectrum bars of the music and the streaming lights. Without one in the scene, every call does nothing.
class RhythmThing {
 public:
  // Finds the stage below the scene's instance and starts its bars on `music`.
  void SetRhythm(const Ref<Object>& sceneObject, const Ref<AudioSource>& music);
  bool Found() const { return hadRhythmTing; }
  // Keeps its distance ahead of the runner, and grows as the runner goes.
  void Follow(Vec3 position);
  void UpdateRhythmBarActive(bool on);
  void SetLightMove(bool on);
  void InitParticalColor(Color color);

  Ref<Object> rhythmThing;
  std::optional<RhythmStageParts> parts;  // made afresh for each scene that holds a stage
  Vec3 rhythmOriPos{0};
  bool hadRhythmTing = false;
  bool firstSetPlayerPos = false;
  Vec3 playerStartPos{0};
  Vec2 stageMinSize{1, 1}, stageMaxSize{1.5f, 1.5f};

 private:
  void StageSizeChange(Vec3 position);
};

}  // namespace marvolune
