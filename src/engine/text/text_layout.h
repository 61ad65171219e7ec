#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace engine {

class Face;

enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// Best fit shrinks a text to no less than this share of its size: any smaller, and it no longer looks of its style
// beside its neighbours.
inline constexpr float kLeastFit = 0.8f;

struct TextFormat {
  Font font;
  float size = 28;
  // Above 0, best fit: to stay in its box the text shrinks from `size` as far as this, but never below `kLeastFit` of
  // `size`. What doesn't fit even then takes more lines if it wraps, and is otherwise cut or spills (and `overflows`).
  float minSize = 0;
  TextAlign align = TextAlign::Centre;
  bool wrap = true;
  // What still doesn't fit is cut and ends in an ellipsis; otherwise it spills out of the box.
  bool ellipsis = false;
  bool richText = true;
  // How far apart its lines stand, as a share of the usual: 1.1 spreads them by a tenth.
  float lineSpacing = 1;

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  const Face* face;
  uint32_t id;
  Vec2 position;  // of its origin, on the baseline
  float size;
  std::optional<Color> color;  // from a tag
  int cluster = -1;            // of the layout's clusters, that it draws; -1 for an ellipsis

  // Around its outline, in the space of its layout; of no size for a blank.
  Rect Ink() const;
};

// A text set in a box. Positions are measured from the box's top left corner, y up, so lines lie below 0.
struct TextLayout {
  // A place between two characters.
  struct Stop {
    int offset;  // in bytes of the source
    Rect caret;  // as high as its line, and of no width
  };

  // A letter with its marks, or the letters of one ligature: what is drawn, revealed and kept on a line as one.
  struct Cluster {
    int character;              // its first, counted in the text's characters (code points, without tags)
    int count;                  // of characters
    int offset;                 // of its first character, in bytes of the source
    int line = -1;              // that shows it; -1 where the text is cut short
    float left = 0, right = 0;  // of its advances on that line
  };
  struct Line {
    float top, height;
  };

  std::vector<PlacedGlyph> glyphs;
  std::vector<Stop> stops;
  std::vector<Cluster> clusters;  // in reading order, one for each of the text's
  std::vector<Line> lines;
  Vec2 size{0};
  float fontSize = 0;  // after best fit
  int lineCount = 0;
  bool overflows = false;    // it is cut, or spills out of the box
  bool rightToLeft = false;  // its first paragraph reads from the right

  // Where a caret before the byte at `offset` stands, and the offset of the caret nearest to a point.
  Rect CaretAt(int offset) const;
  int OffsetAt(Vec2 point) const;
  // Around the outlines of the letters; of no size if there are none.
  Rect Ink() const;
};

// `format.align` names a side of `box` as seen, whichever way the words read: a text of the interface turns its start
// and end into sides for its language (`Text`). A side of `box` that is `kUnbounded` or 0 sets no limit; the text is
// still aligned on a side of 0. A line fits a box that is as high as its letters. `language` is a tag such as "ja" or
// "zh-TW". With best fit, `largest` caps the size: that of a text that shrinks together with its neighbours.
// `direction` is that of its words' language.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box, std::string_view language = "en",
                      float largest = kUnbounded, ReadingDirection direction = ReadingDirection::Own);

}  // namespace engine
