#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

// A copy of the letters behind them. Spread, it is an outline; blurred, a glow; dark and offset, a shadow.
struct TextEffect {
  Color color = kClear;
  float spread = 0;
  float blur = 0;
  Vec2 offset{0};
};

// What a text came to, for a check of the screen: words cut short, shrunk too far, or spilling out of their place.
struct TextFit {
  float size;       // that it is set at, after best fit
  float styleSize;  // that it asks for
  // Around its letters, in world units (on a canvas, the screen's pixels); of no size if there are none.
  Rect ink;
  int lineCount;
  bool cut;  // it didn't fit its rectangle even at its least size: it ends in an ellipsis, or spills out
};

// Words in a rectangle, in any language, with <color>, <size>, <b> and <i> tags. It lets presses through.
// It is set again only when its words, format or size change, and measuring it draws nothing.
class Text : public Graphic {
 public:
  Text();

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

  // Its sides are a start and an end: set at the left, it keeps to the right in a language read from the right.
  const TextFormat& GetFormat() const { return _format; }
  void SetFormat(const TextFormat& format);
  void SetFontSize(float size);
  void SetBestFit(float minSize, float maxSize);
  // Neither shrinks, wraps nor cuts: for a title that scrolls behind a mask.
  void SetOverflowing(float size);

  // `glow` lies behind `outline`. Both fade with the text.
  TextEffect glow, outline;
  // Multiplies the colour towards the foot of the letters.
  Color footTint;
  // Its words are a name, of a song, an artist, a player or a language, and stay as written in every language; they
  // read in their own direction. Other words read in that of the language.
  bool showsName = false;
  // Of each character from 0 to 1, by its place among the text's characters (code points, without tags); those past
  // its end are opaque. A cluster of the layout, a letter with its marks or the letters of a ligature, is drawn whole
  // at the opacity of its first character. A reveal that types the text out sets it.
  std::vector<float> characterOpacity;
  // What a cluster of `Layout()` is drawn at, before the text's colour and tint.
  float OpacityOf(int cluster) const;
  ReadingDirection Direction() const;

  // Both at the full font size, whatever best fit would do.
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  // As it is set now, measured from the top left corner of the rectangle.
  const TextLayout& Layout() const;
  TextFit Fit() const;

  void Draw(const Surface& surface) const override;
  void CopyFrom(const Text& source, const CopyMap& copies);

 private:
  struct Measured {
    float width;
    Vec2 size;
  };
  Vec2 Measure(float width, std::optional<Measured>& cache) const;
  TextLayout LayOut(float largest) const;
  // The share of its size that best fit comes to for this text alone, and for its neighbours.
  float OwnFit() const;
  float FitOfNeighbours() const;
  void Invalidate();

  std::string _text;
  TextFormat _format;
  mutable std::optional<TextLayout> _layout;
  mutable Vec2 _layoutBox{0}, _layoutPivot{0};
  mutable float _layoutShare = 1;
  mutable bool _layoutRightToLeft = false;
  mutable std::optional<float> _ownFit;
  mutable Vec2 _ownFitBox{0};
  mutable std::optional<Measured> _unwrapped, _wrapped;
};

// On a control that has its label as a child, or on a label: the best fits of the labels of all such siblings shrink
// them together, each to the same share of its own size, so that none of a row of buttons or chips comes out smaller
// than its neighbours. A part of such a control that carries it too brings its own labels into the row's.
class ShrinkTogether : public Component {};

}  // namespace engine
