#include "engine/ui/image.h"

#include <glm/gtc/constants.hpp>

#include "engine/locale/locale.h"

namespace engine {
namespace {

// `part` is in fractions of `whole`.
Rect PartOf(Rect whole, Rect part) { return {whole.min + whole.size * part.min, whole.size * part.size}; }

// The largest centred part of an area that has the proportions of `shape`.
Rect Inscribed(Vec2 area, Vec2 shape) {
  const Vec2 ratio = shape / area;
  const Vec2 size = ratio / std::max(ratio.x, ratio.y);
  return {(1.0f - size) / 2.0f, size};
}

Rect FilledPart(FillMethod method, float amount) {
  switch (method) {
    case FillMethod::FromRight: return {{1 - amount, 0}, {amount, 1}};
    case FillMethod::FromBottom: return {{0, 0}, {1, amount}};
    case FillMethod::FromTop: return {{0, 1 - amount}, {1, amount}};
    default: return {{0, 0}, {amount, 1}};
  }
}

}  // namespace

void Image::Draw(const Surface& surface) const {
  Rect rect = Rectangle().LocalRect();
  if (!(fillAmount > 0) || rect.size.x <= 0 || rect.size.y <= 0) return;
  DrawList& list = surface.list;
  list.SetTint(surface.tint * color);

  Rect uv = sprite ? sprite->uv : kWholeTexture;
  if (sprite && fit == ImageFit::Contain) rect = PartOf(rect, Inscribed(rect.size, sprite->Size()));
  if (sprite && fit == ImageFit::Cover) uv = PartOf(uv, Inscribed(sprite->Size(), rect.size));
  const float amount = std::min(fillAmount, 1.0f);
  if (fillMethod == FillMethod::Radial) return DrawRadial(list, rect, uv, amount);

  const bool mirrored = mirrorsInReading && Locale::Get().Current().rightToLeft;
  FillMethod method = fillMethod;
  if (mirrored && method == FillMethod::FromLeft) {
    method = FillMethod::FromRight;
  } else if (mirrored && method == FillMethod::FromRight) {
    method = FillMethod::FromLeft;
  }
  rect = PartOf(rect, FilledPart(method, amount));
  // The part of the picture that the part of the rectangle shows, turned round.
  uv = PartOf(uv, FilledPart(fillMethod, amount));
  if (mirrored) uv = {{uv.Max().x, uv.min.y}, {-uv.size.x, uv.size.y}};
  const Texture* texture = sprite ? sprite->texture.get() : nullptr;
  if (sprite && sprite->border != Vec4(0)) {
    // A sliced picture keeps its corners at their size whatever it is given: a shape only lends it its halo and rim.
    if (shape) {
      BoxStyle style = *shape;
      style.fill = {};
      list.Box(rect, style, nullptr, uv);
    }
    list.Sliced(rect, kWhite, *sprite);
  } else if (shape) {
    BoxStyle style = *shape;
    if (texture) style.fill = kWhite;
    list.Box(rect, style, texture, uv);
  } else {
    list.Quad(rect, kWhite, texture, uv);
  }
}

void Image::DrawRadial(DrawList& list, Rect rect, Rect uv, float turns) const {
  if (shape && !sprite) {
    const float radius = std::min(rect.size.x, rect.size.y) / 2;
    const bool ring = shape->outlineWidth > 0;
    return list.Arc(rect.Centre(), radius, ring ? shape->outlineWidth : radius, turns,
                    ring ? shape->outline.from : shape->fill.from);
  }
  // A fan of up to eight triangles, between the rectangle's corners and the middles of its sides.
  constexpr uint16_t kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9};
  const int triangles = CeilToInt(turns * 8);
  DrawList::Point points[10] = {{rect.Centre(), uv.Centre()}};
  for (int i = 0; i <= triangles; ++i) {
    const float angle = std::min(i / 8.0f, turns) * glm::two_pi<float>();
    const Vec2 ray(std::sin(angle), std::cos(angle));
    const Vec2 at = 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    points[i + 1] = {rect.min + rect.size * at, uv.min + uv.size * at};
  }
  list.Triangles(std::span(points, triangles + 2), std::span(kFan, triangles * 3), GetTexture().get());
}

void Image::CopyFrom(const Image& source, const CopyMap& copies) {
  Graphic::CopyFrom(source, copies);
  sprite = source.sprite;
  shape = source.shape;
  fit = source.fit;
  fillAmount = source.fillAmount;
  fillMethod = source.fillMethod;
  mirrorsInReading = source.mirrorsInReading;
  decodesAhead = source.decodesAhead;
}

void Image::OnEnable() {
  if (decodesAhead && sprite && sprite->texture) sprite->texture->DecodeAhead();
}

}  // namespace engine
