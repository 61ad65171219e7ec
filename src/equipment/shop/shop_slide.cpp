/*
 * Keeps a part's resting place free of the reading direction, and turns it into canvas coordinates
 * each time the part moves.
 */
#include "equipment/shop/shop_slide.h"

#include "engine/scene/rect_transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/reading_mirror.h"

namespace marvolune {

ShopSlide ShopSlide::Of(Ref<Object> object, Vec2 offset) {
  if (!object) return {nullptr, Vec2(0), offset};
  const Vec2 at = object->Rectangle().AnchoredPosition();
  // Where the factor is -1, a part at x 500 is kept as -500, and `Home` multiplies it back to 500.
  const Vec2 home{at.x * ReadingMirror::Forward(*object), at.y};
  return {std::move(object), home, offset};
}

Vec2 ShopSlide::Home() const { return object ? Vec2(home.x * ReadingMirror::Forward(*object), home.y) : home; }

Vec2 ShopSlide::In() const {
  if (!object) return home;
  return Vec2((home.x + offset.x) * ReadingMirror::Forward(*object), home.y + offset.y);
}

void ShopSlide::Move(bool in) const {
  if (object) tween::AnchoredMove(*object, in ? In() : Home(), kSeconds);
}

}  // namespace marvolune
