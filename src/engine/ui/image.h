#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

// How a picture takes a rectangle of another shape. `Contain` shows all of it; `Cover` crops it.
enum class ImageFit { Stretch, Contain, Cover };

// How the part that `fillAmount` shows grows. `Radial` goes clockwise from the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Radial };

// A picture, a rounded shape, or a picture cut to a shape; with neither, a plain rectangle. `color` tints all of it.
class Image : public Graphic {
 public:
  // One with a border is sliced.
  SpritePtr sprite;
  // A sprite takes the place of the shape's fill. Filled radially, a shape is a ring as wide as its outline, or a disc.
  std::optional<BoxStyle> shape;
  ImageFit fit = ImageFit::Stretch;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::FromLeft;
  // A picture that points along the line, as an arrow of going on, or a bar that fills along it: in a language read
  // from the right it is drawn the other way round, and fills from the right.
  bool mirrorsInReading = false;
  // A large picture that shows as its image does, as a screen's backdrop, is unpacked on a worker as the image is
  // enabled: its screen's first frame then only sends it, instead of unpacking it too.
  bool decodesAhead = false;

  // Shows a whole texture, such as one that a camera draws into.
  void SetTexture(TexturePtr texture) { sprite = Sprite::Of(std::move(texture)); }
  TexturePtr GetTexture() const { return sprite ? sprite->texture : nullptr; }
  // Makes the rectangle as large as the sprite, a unit for each pixel.

  void Draw(const Surface& surface) const override;
  void OnEnable() override;
  void CopyFrom(const Image& source, const CopyMap& copies);

 private:
  void DrawRadial(DrawList& list, Rect rect, Rect uv, float turns) const;
};

}  // namespace engine
