/*
 * Tests whether a screen pixel falls on a graphic's rectangle, and copies the plain settings from
 * one graphic to another.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/object.h"

namespace engine {

Graphic::Graphic() { Rectangle(); }

bool Graphic::Covers(Vec2 pixel) const {
  const Mat4& world = object.WorldMatrix();
  const glm::mat2 axes(world);
  // A side scaled to zero has no inverse, so such a graphic covers nothing.
  if (glm::determinant(axes) == 0) return false;
  const Rect rect = Rectangle().LocalRect();
  const Rect grown{rect.min - raycastMargin, rect.size + 2 * raycastMargin};
  return grown.Contains(glm::inverse(axes) * (pixel - Vec2(world[3])));
}

void Graphic::CopyFrom(const Graphic& source, const CopyMap&) {
  color = source.color;
  additive = source.additive;
  raycastTarget = source.raycastTarget;
  raycastMargin = source.raycastMargin;
}

}  // namespace engine
