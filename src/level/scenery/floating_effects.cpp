/*
 * Runs a pool of heart images that rise, grow and fade. PushHeart takes a heart from the front of
 * heartPool, and the routine Fly animates it and returns it to the back. heartList keeps hold of
 * the hearts in flight too, so RefreshHeartPool can refill the pool from it.
 */
#include "level/scenery/floating_effects.h"

#include "app/util/color_tool.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace marvolune {

void HeartFloat::InitHeartPool() {
  BINDER_PROLOGUE();
  heartPool.clear();
  heartList.clear();
  for (int i = 0; i < kCopies; ++i) {
    const Ref<Object> copy = _heartOri->Clone(&object);
    copy->SetActive(false);
    heartPool.push_back(copy);
    heartList.push_back(copy);
  }
  _heartOri->SetActive(false);
  heartPool.push_back(_heartOri);
  heartList.push_back(_heartOri);
}

void HeartFloat::PushHeart() {
  // With all the hearts in flight the request is dropped, not queued.
  if (heartPool.empty()) return;
  const Ref<Object> heart = heartPool.front();
  heartPool.pop_front();
  if (heart) StartRoutine(Fly(heart));
}

Routine HeartFloat::Fly(Ref<Object> heart) {
  Random& random = Engine::Get<Random>();
  heart->Rectangle().SetAnchoredPosition({0, 0});
  heart->SetLocalScale({startSize, startSize, 0});
  const auto b = static_cast<float>(random.Range(-50, 50)), c = static_cast<float>(random.Range(100, 200));
  const auto d = static_cast<float>(random.Range(-25, 25)), e = static_cast<float>(random.Range(0, 50));
  const float s = random.Range(1.0f, 1.5f);
  const Color color = ColorTool::RandomColor(1, 0.7f, 1);
  const float seconds = random.Range(1.0f, 2.0f);
  const Ref<Image> image = heart->Get<Image>();
  if (image) {
    image->color = color;
    tween::To(*image, &Image::color, color.WithAlpha(0), seconds);
  }
  heart->SetActive(true);
  tween::Scale(*heart, Vec3(s), seconds);
  tween::AnchoredMove(*heart, {b, c}, seconds * 0.75f);
  // The second leg waits for the first to end: for a flight of 2 seconds, 1.5 to reach {b, c} and
  // 0.5 for the rest. As e is not negative, y does not increase in it.
  tween::AnchoredMove(*heart, {b - d, c - e}, seconds * 0.25f).Delayed(seconds * 0.75f);
  co_await Seconds(seconds);
  heart->SetActive(false);
  heartPool.push_back(heart);
}

void HeartFloat::RefreshHeartPool() {
  // Must come before the pool is refilled: a Fly still waiting would later push its heart in a
  // second time.
  StopAllRoutines();
  for (const Ref<Object>& heart : heartList) {
    if (!heart) continue;
    tween::KillAll(*heart);
    // The fade runs on the image and not on the object, so it has to be stopped separately.
    if (const Ref<Image> image = heart->Get<Image>()) tween::KillAll(*image);
    heart->SetActive(false);
  }
  heartPool.assign(heartList.begin(), heartList.end());
}

}  // namespace marvolune
