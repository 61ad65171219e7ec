#pragma once

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "kit/prelude.h"

// The parts beside a shop's preview, and its grid, rest in the template where they wait out of sight, and slide in
// by a fixed offset when an item is shown: the Gear page's shops and the run's stores move them alike.
namespace marvolune {

struct ShopSlide {
  // How far the parts beside the preview come in, along the line; the grid comes up from below by its own.
  static constexpr float kAlong = 400, kGridUp = 465, kSeconds = 0.3f;

  Ref<Object> object;
  // Where it rests, out of sight: its place in the template, along the line as read, so that a mirror that turns
  // round with the language while the part lives moves its rest with it.
  Vec2 home{0};
  Vec2 offset{0};  // how far in it comes, towards the line's end when x is positive

  // The part as it stands now, which is where it rests; none slides nothing.
  static ShopSlide Of(Ref<Object> object, Vec2 offset);
  // In a language read from the right the offset along the line turns round, as the part's side does.
  void Move(bool in) const;
  Vec2 Home() const;
  Vec2 In() const;
};

}  // namespace marvolune
