#pragma once

#include <memory>
#include <vector>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
class MeshRenderer;
}  // namespace engine

namespace marvolune {

// Plays the crush of a cut sting. A level's scene has one; a second removes itself.
class DestoryParticalPool : public Component {
 public:
  static inline Ref<DestoryParticalPool> Instance;

  // One of the sounds that have arrived so far.
  void PlayCutStingAudio(float volume);

  std::vector<std::shared_ptr<AudioClip>> StingCrushSounds;

 private:
  void OnAwake() override;
  void Start() override;
  Routine LoadSounds();

  Ref<AudioSource> _audioSource;
};

// On a sting's model: breaks its meshes "pSphere1" and "pCone" into four wedges each, which fly off and vanish.
class MeshDestroy : public Component {
 public:
  void DestroyCube();

 private:
  BINDER_INJECT void OnAwake() override;
  void BlockDestory();

  BIND_VIEWS("pSphere1", "pCone") std::vector<Ref<MeshRenderer>> _meshes;

  std::vector<Ref<Object>> destoryStack;
};

}  // namespace marvolune
