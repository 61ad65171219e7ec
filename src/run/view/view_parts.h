#pragma once

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/reading_mirror.h"
#include "kit/prelude.h"

namespace marvolune {

// Where a HUD element waits while it is hidden but must keep running.
inline constexpr Vec2 kUiDeActivePosition{-1200, -1200};
// How long the HUD takes to make way for the run or for a popup.
inline constexpr float kSlideSeconds = 0.35f;
inline constexpr float kPopupSlideSeconds = 0.7f;

// Moves an element's anchored position by `delta`, from wherever it stands when the call is made. Sideways it goes
// the other way on a screen that is mirrored for a language read from the right.
inline Tween SlideBy(Object& object, Vec2 delta, float seconds) {
  delta.x *= ReadingMirror::Forward(object);
  return tween::AnchoredMove(object, object.Rectangle().AnchoredPosition() + delta, seconds);
}

}  // namespace marvolune
