#include "level/scenery/rhythm_thing.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "level/scenery/audio_visualization.h"
#include "level/scenery/light_move.h"
#include "level/scenery/scenery_measures.h"

namespace marvolune {

void RhythmThing::SetRhythm(const Ref<Object>& sceneObject, const Ref<AudioSource>& music) {
  if (!sceneObject) return;
  // The song's scene, loaded at run time; not every scene has a rhythm stand.
  const Ref<Object> found = sceneObject->FindBelow("RhythmThing");
  if (!found) return;
  rhythmThing = found;
  stage = found->Find("Stage");
  if (stage) {
    partical1 = stage->Find<ParticleSystem>("partical1");
    partical2 = stage->Find<ParticleSystem>("partical1/partical2");
  }
  rhythmBar = found->Find("RhythmBar");
  triangle = found->Find("Triangle");
  rhythmOriPos = found->Position();
  if (triangle) triangle->SetLocalScale({0.7f, 0.92f, 0.92f});
  if (const Ref<AudioVisualization> bars = found->GetBelow<AudioVisualization>()) bars->Play(music);
  hadRhythmTing = true;
}

void RhythmThing::Follow(Vec3 position) {
  if (!hadRhythmTing || !rhythmThing) return;
  rhythmThing->SetPosition({rhythmOriPos.x, rhythmOriPos.y, position.z + scenery::kRhythmAhead});
  StageSizeChange(position);
  if (const Ref<LightMove> lights = LightMove::Instance()) lights->SetPos(position);
}

void RhythmThing::StageSizeChange(Vec3 position) {
  if (!firstSetPlayerPos) {
    firstSetPlayerPos = true;
    playerStartPos = position;
  }
  if (!stage) return;
  const float grown = (position.z - playerStartPos.z) / 2000 + 1;
  stage->SetLocalScale(
      {std::min(stageMaxSize.x, stageMinSize.x * grown), std::min(stageMaxSize.y, stageMinSize.y * grown), 1});
}

void RhythmThing::UpdateRhythmBarActive(bool on) {
  if (!hadRhythmTing) return;
  if (rhythmBar) rhythmBar->SetActive(on);
  if (on) {
    if (triangle) triangle->SetLocalScale(Vec3(1));
  } else {
    if (stage) stage->SetLocalScale({1, 1.3f, 1});
    if (triangle) triangle->SetLocalScale({0.7f, 0.92f, 0.92f});
  }
}

void RhythmThing::SetLightMove(bool on) {
  if (!hadRhythmTing) return;
  if (const Ref<LightMove> lights = LightMove::Instance()) lights->isMove = on;
}

void RhythmThing::InitParticalColor(Color color) {
  if (!hadRhythmTing) return;
  for (const Ref<ParticleSystem>& particles : {partical1, partical2}) {
    if (particles) particles->startColor = color.Scaled(2).WithAlpha(color.a);
  }
}

}  // namespace marvolune
