#include "engine/ui/text.h"

#include "engine/locale/locale.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/ui/canvases.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// The height of a capital, in ems.
constexpr float kCapHeight = 0.73f;

// Letters are rasterised for the canvas's scale. An object that is scaled on top of that moves in steps of half an
// octave, so that an animation doesn't rasterise anew in every frame.
float RasterZoom(float zoom) { return std::exp2(std::clamp(std::round(std::log2(zoom) * 2 + 0.25f), -2.0f, 4.0f) / 2); }

// Along a side of no length a text lies as if its rectangle had grown from the pivot to hold it.
TextAlign AlignIn(Vec2 box, Vec2 pivot, TextAlign align) {
  const int column = box.x == 0 ? RoundToInt(2 * Clamp01(pivot.x)) : static_cast<int>(align) % 3;
  const int row = box.y == 0 ? RoundToInt(2 - 2 * Clamp01(pivot.y)) : static_cast<int>(align) / 3;
  return static_cast<TextAlign>(row * 3 + column);
}

std::string_view LanguageTag() { return Locale::Get().Current().tag; }

// Draws the layers of one text.
class GlyphPainter {
 public:
  GlyphPainter(const Text& text, const Graphic::Surface& surface)
      : _list(surface.list), _layout(text.Layout()), _atlas(Engine::Get<Canvases>().glyphs) {
    const Mat4& world = text.object.WorldMatrix();
    const float zoom = glm::length(Vec2(world[1])) / surface.scaleFactor;
    _pixelsPerUnit = surface.scaleFactor * RasterZoom(zoom);
    const Rect rect = text.Rectangle().LocalRect();
    _topLeft = {rect.min.x, rect.Max().y};
    if (std::abs(world[1].y - _pixelsPerUnit) < 1e-4f) _originPixelY = world[3].y;
  }

  void DrawEffect(const TextEffect& effect) {
    if (effect.color.a <= 0) return;
    for (const PlacedGlyph& glyph : _layout.glyphs) {
      const GlyphAtlas::Entry& entry = Find(glyph, effect);
      if (entry.page) _list.Quad(Place(glyph, entry, effect.offset), effect.color, entry.page, entry.uv);
    }
  }

  void DrawLetters(Color color, Color footTint) {
    for (const PlacedGlyph& glyph : _layout.glyphs) {
      const GlyphAtlas::Entry& entry = Find(glyph, {});
      if (!entry.page) continue;
      const Color own = glyph.color.value_or(color);
      auto at = [&](float pixelY) {
        return own * Lerp(footTint, kWhite, pixelY / (glyph.size * kCapHeight * _pixelsPerUnit));
      };
      _list.Quad(Place(glyph, entry, {0, 0}), Paint::Vertical(at(entry.quad.Max().y), at(entry.quad.min.y)), entry.page,
                 entry.uv);
    }
  }

 private:
  const GlyphAtlas::Entry& Find(const PlacedGlyph& glyph, const TextEffect& effect) {
    auto toPixels = [this](float units) { return std::round(units * _pixelsPerUnit * 16) / 16; };
    return _atlas.Find(
        {glyph.face, glyph.id, toPixels(glyph.size), toPixels(effect.spread), RoundToInt(toPixels(effect.blur))});
  }

  Rect Place(const PlacedGlyph& glyph, const GlyphAtlas::Entry& entry, Vec2 offset) const {
    Vec2 origin = _topLeft + glyph.position + offset;
    if (_originPixelY) {
      origin.y = (std::round(*_originPixelY + origin.y * _pixelsPerUnit) - *_originPixelY) / _pixelsPerUnit;
    }
    return {origin + entry.quad.min / _pixelsPerUnit, entry.quad.size / _pixelsPerUnit};
  }

  DrawList& _list;
  const TextLayout& _layout;
  GlyphAtlas& _atlas;
  float _pixelsPerUnit;
  Vec2 _topLeft;
  // Set while the text is upright and unscaled: its baselines then lie on whole pixels, which keeps it sharp.
  std::optional<float> _originPixelY;
};

}  // namespace

Text::Text() { raycastTarget = false; }

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  Invalidate();
}

void Text::SetFormat(const TextFormat& format) {
  if (format != std::exchange(_format, format)) Invalidate();
}

void Text::SetFontSize(float size) {
  if (size != std::exchange(_format.size, size)) Invalidate();
}

void Text::SetBestFit(float minSize, float maxSize) {
  if (minSize != std::exchange(_format.minSize, minSize)) Invalidate();
  SetFontSize(maxSize);
}

void Text::SetOverflowing(float size) {
  TextFormat format = _format;
  format.size = size;
  format.minSize = 0;
  format.wrap = format.ellipsis = false;
  SetFormat(format);
}

float Text::PreferredWidth() const { return Measure(kUnbounded, _unwrapped).x; }

float Text::PreferredHeight(float width) const {
  const Vec2 unwrapped = Measure(kUnbounded, _unwrapped);
  return !_format.wrap || unwrapped.x <= width ? unwrapped.y : Measure(width, _wrapped).y;
}

Vec2 Text::Measure(float width, std::optional<Measured>& cache) const {
  if (!cache || cache->width != width) {
    TextFormat format = _format;
    format.minSize = 0;
    cache = {width, LayOutText(_text, format, {width, kUnbounded}, LanguageTag()).size};
  }
  return cache->size;
}

const TextLayout& Text::Layout() const {
  const Vec2 box = Rectangle().Size(), pivot = Rectangle().Pivot();
  if (!_layout || box != _layoutBox || pivot != _layoutPivot) {
    TextFormat format = _format;
    format.align = AlignIn(box, pivot, format.align);
    _layout = LayOutText(_text, format, box, LanguageTag());
    _layoutBox = box;
    _layoutPivot = pivot;
  }
  return *_layout;
}

Rect Text::InkBounds() const {
  const Rect ink = Layout().Ink(), rect = Rectangle().LocalRect();
  return {ink.min + Vec2(rect.min.x, rect.Max().y), ink.size};
}

void Text::Invalidate() {
  _layout.reset();
  _unwrapped = _wrapped = std::nullopt;
  MarkLayoutDirty(object);
}

void Text::Draw(const Surface& surface) const {
  if (_text.empty()) return;
  surface.list.SetTint(surface.tint.WithAlpha(surface.tint.a * color.a));
  GlyphPainter painter(*this, surface);
  painter.DrawEffect(glow);
  painter.DrawEffect(outline);
  painter.DrawLetters(color.WithAlpha(1), footTint);
}

void Text::CopyFrom(const Text& source, const CopyMap& copies) {
  Graphic::CopyFrom(source, copies);
  _text = source._text;
  _format = source._format;
  glow = source.glow;
  outline = source.outline;
  footTint = source.footTint;
  showsName = source.showsName;
}

}  // namespace engine
