/*
 * Drives an optional stage object that a loaded scene may bring. SetRhythm finds it, binds its
 * parts and sets hadRhythmTing, which the other calls check before they touch a part. Follow then
 * places the stage by the runner's position, scales it by the distance run and takes the light
 * rows along.
 */
#include "level/scenery/rhythm_thing.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "level/scenery/audio_visualization.h"
#include "level/scenery/light_move.h"
#include "level/scenery/scenery_measures.h"

namespace marvolune {

void RhythmStageParts::BindParts() { BINDER_PROLOGUE(); }

void RhythmThing::SetRhythm(const Ref<Object>& sceneObject, const Ref<AudioSource>& music) {
  if (!sceneObject) return;
  // The song's scene, loaded at run time; not every scene has a rhythm stand.
  const Ref<Object> found = sceneObject->FindBelow("RhythmThing");
  if (!found) return;
  rhythmThing = found;
  parts.emplace().BindTo(found);
  rhythmOriPos = found->Position();
  parts->triangle->SetLocalScale({0.7f, 0.92f, 0.92f});
  parts->bars->Play(music);
  hadRhythmTing = true;
}

void RhythmThing::Follow(Vec3 position) {
  if (!hadRhythmTing || !rhythmThing) return;
  rhythmThing->SetPosition({rhythmOriPos.x, rhythmOriPos.y, position.z + scenery::kRhythmAhead});
  StageSizeChange(position);
  if (const Ref<LightMove> lights = LightMove::Instance()) lights->SetPos(position);
}

void RhythmThing::StageSizeChange(Vec3 position) {
  // The first position seen is kept as the zero point of the growth.
  if (!firstSetPlayerPos) {
    firstSetPlayerPos = true;
    playerStartPos = position;
  }
  if (!hadRhythmTing) return;
  // The scale gains 1 per 2000 units: 500 units give 1.25, and the default limit of 1.5 is reached
  // after 1000.
  const float grown = (position.z - playerStartPos.z) / 2000 + 1;
  parts->stage->SetLocalScale(
      {std::min(stageMaxSize.x, stageMinSize.x * grown), std::min(stageMaxSize.y, stageMinSize.y * grown), 1});
}

void RhythmThing::UpdateRhythmBarActive(bool on) {
  if (!hadRhythmTing) return;
  parts->rhythmBar->SetActive(on);
  if (on) {
    parts->triangle->SetLocalScale(Vec3(1));
  } else {
    // This stage scale lasts until the next Follow, which works it out again from the distance.
    parts->stage->SetLocalScale({1, 1.3f, 1});
    parts->triangle->SetLocalScale({0.7f, 0.92f, 0.92f});
  }
}

void RhythmThing::SetLightMove(bool on) {
  if (!hadRhythmTing) return;
  if (const Ref<LightMove> lights = LightMove::Instance()) lights->isMove = on;
}

void RhythmThing::InitParticalColor(Color color) {
  if (!hadRhythmTing) return;
  for (const Ref<ParticleSystem>& particles : {parts->partical1, parts->partical2}) {
    // Doubling brightens the colour; the alpha is then set back to the given one, so the opacity
    // stays.
    particles->startColor = color.Scaled(2).WithAlpha(color.a);
  }
}

}  // namespace marvolune
