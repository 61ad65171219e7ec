/*
 * Lays a text out when it is first needed, keeps the result, and draws it as quads from a glyph
 * atlas. Setters that change something end in `Invalidate`, which drops the kept layout and
 * measurements; `Layout` also notices by itself when the rectangle, the reading direction or the
 * neighbours' fit has changed. Texts under `ShrinkTogether` share the smallest fit of their row,
 * which each finds by asking the others for their `OwnFit`. Drawing takes the finished layout and
 * paints glow, outline and letters in that order.
 */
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
  // `TextAlign` is a grid of three by three, counted in rows from the top left. A pivot of (0.5,
  // 1) gives column 1 and row 0, the middle of the top.
  const int column = box.x == 0 ? RoundToInt(2 * Clamp01(pivot.x)) : static_cast<int>(align) % 3;
  const int row = box.y == 0 ? RoundToInt(2 - 2 * Clamp01(pivot.y)) : static_cast<int>(align) / 3;
  return static_cast<TextAlign>(row * 3 + column);
}

std::string_view LanguageTag() { return Locale::Get().Current().tag; }

// A side is where words start or end: in a language read from the right, a text set at the left starts at the right.
TextAlign FromStart(TextAlign align) {
  const int column = static_cast<int>(align) % 3;
  if (!Locale::Get().Current().rightToLeft || column == 1) return align;
  // Swaps the outer columns and keeps the row: 3, the left of the middle row, becomes 5, its
  // right.
  return static_cast<TextAlign>(static_cast<int>(align) - column + (2 - column));
}

// Draws the layers of one text.
class GlyphPainter {
 public:
  // Holds references to the text's layout and the surface's list, so it may live only while
  // neither is replaced.
  GlyphPainter(const Text& text, const Graphic::Surface& surface)
      : _text(text), _list(surface.list), _layout(text.Layout()), _atlas(Engine::Get<Canvases>().glyphs) {
    const Mat4& world = text.object.WorldMatrix();
    // The length of the object's upward axis without the canvas's scale, which leaves the object's
    // own.
    const float zoom = glm::length(Vec2(world[1])) / surface.scaleFactor;
    // A zoom of 1.2 comes to 0.53 half octaves; with the added 0.25 it rounds to 1, and letters
    // are rasterised 1.41 times as large.
    _pixelsPerUnit = surface.scaleFactor * RasterZoom(zoom);
    const Rect rect = text.Rectangle().LocalRect();
    _topLeft = {rect.min.x, rect.Max().y};
    // Holds only if a unit up in the text is `_pixelsPerUnit` straight up in the world. A turned
    // text, or one scaled between two raster steps, isn't snapped.
    if (std::abs(world[1].y - _pixelsPerUnit) < 1e-4f) _originPixelY = world[3].y;
  }

  void DrawEffect(const TextEffect& effect) {
    if (effect.color.a <= 0) return;
    for (const PlacedGlyph& glyph : _layout.glyphs) {
      const float opacity = _text.OpacityOf(glyph.cluster);
      if (opacity <= 0) continue;
      const GlyphAtlas::Entry& entry = Find(glyph, effect);
      if (entry.page) {
        _list.Quad(Place(glyph, entry, effect.offset), effect.color.WithAlpha(effect.color.a * opacity), entry.page,
                   entry.uv);
      }
    }
  }

  void DrawLetters(Color color, Color footTint) {
    for (const PlacedGlyph& glyph : _layout.glyphs) {
      const float opacity = _text.OpacityOf(glyph.cluster);
      if (opacity <= 0) continue;
      const GlyphAtlas::Entry& entry = Find(glyph, {});
      if (!entry.page) continue;
      Color own = glyph.color.value_or(color);
      own.a *= opacity;
      // Full `footTint` at the baseline, none at the height of a capital. It is worked out from
      // the glyph's own top and bottom, so tall and short letters share one gradient.
      auto at = [&](float pixelY) {
        return own * Lerp(footTint, kWhite, pixelY / (glyph.size * kCapHeight * _pixelsPerUnit));
      };
      _list.Quad(Place(glyph, entry, {0, 0}), Paint::Vertical(at(entry.quad.Max().y), at(entry.quad.min.y)), entry.page,
                 entry.uv);
    }
  }

 private:
  const GlyphAtlas::Entry& Find(const PlacedGlyph& glyph, const TextEffect& effect) {
    // In sixteenths of a pixel, so that sizes that barely differ share an atlas entry: 20.03
    // becomes 20.
    auto toPixels = [this](float units) { return std::round(units * _pixelsPerUnit * 16) / 16; };
    return _atlas.Find(
        {glyph.face, glyph.id, toPixels(glyph.size), toPixels(effect.spread), RoundToInt(toPixels(effect.blur))});
  }

  Rect Place(const PlacedGlyph& glyph, const GlyphAtlas::Entry& entry, Vec2 offset) const {
    Vec2 origin = _topLeft + glyph.position + offset;
    if (_originPixelY) {
      // Rounds the baseline's final pixel, not its offset: an origin at 100.3 and a baseline 20.6
      // below give 79.7, which goes to 80, so the offset becomes -20.3.
      origin.y = (std::round(*_originPixelY + origin.y * _pixelsPerUnit) - *_originPixelY) / _pixelsPerUnit;
    }
    return {origin + entry.quad.min / _pixelsPerUnit, entry.quad.size / _pixelsPerUnit};
  }

  const Text& _text;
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

// The format's own size serves as the upper limit.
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
  // A text that fits on its unwrapped lines needs no second layout.
  return !_format.wrap || unwrapped.x <= width ? unwrapped.y : Measure(width, _wrapped).y;
}

Vec2 Text::Measure(float width, std::optional<Measured>& cache) const {
  if (!cache || cache->width != width) {
    TextFormat format = _format;
    // Measured at full size, without best fit, so the preferred size doesn't depend on the present
    // rectangle.
    format.minSize = 0;
    cache = {width, LayOutText(_text, format, {width, kUnbounded}, LanguageTag(), kUnbounded, Direction()).size};
  }
  return cache->size;
}

const TextLayout& Text::Layout() const {
  const Vec2 box = Rectangle().Size(), pivot = Rectangle().Pivot();
  // With a size of 30 and a share of 0.8 the text is laid out at 24 at most. The small addition
  // before rounding down keeps a product such as 23.9999 from losing a whole size.
  const float share = FitOfNeighbours();
  const bool rightToLeft = Locale::Get().Current().rightToLeft;
  if (!_layout || box != _layoutBox || pivot != _layoutPivot || share != _layoutShare ||
      rightToLeft != _layoutRightToLeft) {
    // Whole sizes, as best fit tries.
    _layout = LayOut(share < 1 ? std::floor(_format.size * share + 1e-3f) : kUnbounded);
    _layoutBox = box;
    _layoutPivot = pivot;
    _layoutShare = share;
    _layoutRightToLeft = rightToLeft;
  }
  return *_layout;
}

TextLayout Text::LayOut(float largest) const {
  const RectTransform& rect = Rectangle();
  TextFormat format = _format;
  // Mirrored first: a column that `AlignIn` takes from the pivot is a place, not a reading side,
  // and must stay.
  format.align = AlignIn(rect.Size(), rect.Pivot(), FromStart(format.align));
  return LayOutText(_text, format, rect.Size(), LanguageTag(), largest, Direction());
}

ReadingDirection Text::Direction() const {
  if (showsName) return ReadingDirection::Own;
  return Locale::Get().Current().rightToLeft ? ReadingDirection::RightToLeft : ReadingDirection::LeftToRight;
}

float Text::OpacityOf(int cluster) const {
  if (characterOpacity.empty() || cluster < 0) return 1;
  // Takes the layout at hand without the checks in `Layout`, since the painter asks for each glyph
  // while walking that very layout. Characters beyond the end of `characterOpacity` stay opaque.
  const std::vector<TextLayout::Cluster>& clusters = (_layout ? *_layout : Layout()).clusters;
  if (cluster >= static_cast<int>(clusters.size())) return 1;
  const int character = clusters[cluster].character;
  return character < static_cast<int>(characterOpacity.size()) ? Clamp01(characterOpacity[character]) : 1;
}

// The part of the wanted size that fits this text's own box: 24 out of 30 gives 0.8. It must not
// go through `Layout`, which asks `FitOfNeighbours`, which comes back here.
float Text::OwnFit() const {
  const Vec2 box = Rectangle().Size();
  if (!_ownFit || box != _ownFitBox) {
    _ownFit = _format.size > 0 ? LayOut(kUnbounded).fontSize / _format.size : 1;
    _ownFitBox = box;
  }
  return *_ownFit;
}

float Text::FitOfNeighbours() const {
  if (_format.minSize <= 0 || _text.empty()) return 1;
  // Only a text on the control itself or directly below it takes part; a deeper one keeps its own
  // fit.
  const Object* control = object.Get<ShrinkTogether>() ? &object : object.Parent().Get();
  if (!control || !control->Get<ShrinkTogether>() || !control->Parent()) return 1;
  // A part that shrinks together inside one that does too, as a count with a line under it in a pill, belongs to the
  // outer one's row.
  while (control->Parent()->Get<ShrinkTogether>() && control->Parent()->Parent()) control = control->Parent().Get();
  float share = 1;
  const auto take = [&share](const Object& part) {
    const Ref<Text> label = part.Get<Text>();
    if (label && label->Enabled() && label->_format.minSize > 0 && !label->_text.empty()) {
      share = std::min(share, label->OwnFit());
    }
  };
  // Looks at a control and its direct children, and goes deeper only through those that shrink
  // together themselves. The lambda is handed itself because it can't name itself.
  const auto takeBelow = [&take](const Object& control, const auto& self) -> void {
    take(control);
    for (int i = 0; i < control.ChildCount(); ++i) {
      const Object& part = control.Child(i);
      if (!part.ActiveSelf()) continue;
      if (part.Get<ShrinkTogether>()) {
        self(part, self);
      } else {
        take(part);
      }
    }
  };
  // If the labels of a row fit at 1, 0.8 and 0.9, all take 0.8, each of its own size: 30 becomes
  // 24 and 20 becomes 16.
  const Object& row = *control->Parent();
  for (int i = 0; i < row.ChildCount(); ++i) {
    const Object& neighbour = row.Child(i);
    if (neighbour.ActiveSelf() && neighbour.Get<ShrinkTogether>()) takeBelow(neighbour, takeBelow);
  }
  return share;
}

TextFit Text::Fit() const {
  const TextLayout& layout = Layout();
  TextFit fit{layout.fontSize, _format.size, {}, layout.lineCount, layout.overflows};
  const Rect ink = layout.Ink();
  if (ink.size.x <= 0) return fit;
  const Rect rect = Rectangle().LocalRect();
  const Vec2 topLeft(rect.min.x, rect.Max().y);
  const Mat4& world = object.WorldMatrix();
  // Starts inside out, so that the first corner sets both ends.
  Vec2 min(kUnbounded), max(-kUnbounded);
  // All four corners, since in a turned object any of them may be the outermost.
  for (const Vec2 corner : {ink.min, ink.Max(), Vec2(ink.min.x, ink.Max().y), Vec2(ink.Max().x, ink.min.y)}) {
    const Vec2 at(world * Vec4(topLeft + corner, 0, 1));
    min = glm::min(min, at);
    max = glm::max(max, at);
  }
  fit.ink = {min, max - min};
  return fit;
}

// Neighbours that shrink together need no notice: their next `Layout` asks for this text's fit
// again and sees that the share has changed.
void Text::Invalidate() {
  _layout.reset();
  _ownFit.reset();
  _unwrapped = _wrapped = std::nullopt;
  MarkLayoutDirty(object);
}

void Text::Draw(const Surface& surface) const {
  if (_text.empty()) return;
  // The text's alpha goes into the tint so that glow and outline fade with the letters, which are
  // therefore drawn with an alpha of 1; otherwise 0.5 would count twice and give 0.25.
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
  characterOpacity = source.characterOpacity;
}

}  // namespace engine
