#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace engine {

class DrawList;

// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
 public:
  // The list is set to the object's space and to `tint`, which comes from the groups above.
  struct Surface {
    DrawList& list;
    Color tint;
    float scaleFactor;  // of the canvas
  };

  Graphic();

  Color color;
  // Adds its light to what is behind it instead of covering that.
  bool additive = false;
  // Whether it stops a press, even where it is clear; and how far beyond its rectangle.
  bool raycastTarget = true;
  float raycastMargin = 0;

  // The size that it would like a layout to give it.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight(float /*width*/) const { return 0; }

  bool Covers(Vec2 pixel) const;
  virtual void Draw(const Surface& surface) const = 0;

  void CopyFrom(const Graphic& source, const CopyMap& copies);
};

}  // namespace engine
