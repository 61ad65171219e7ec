#include "engine/text/text_layout.h"

#include <cmath>

#include "engine/text/face.h"
#include "engine/text/shaping.h"

namespace engine {
namespace {

// In ems. Lines are measured by the text's size and not by the faces in them, so that a label doesn't move when its
// language changes; the baseline lies where capitals come out centred. A line whose letters reach further, as
// Arabic's marks above and tails below do, is as high as they need.
constexpr float kLineHeight = 1.3f;
constexpr float kBaseline = 1.014f;
constexpr float kLeading = kLineHeight - 1;

// Lets a text fit a box that was sized from its own measure, in spite of rounding.
constexpr float kSlack = 0.01f;

struct Paragraph {
  std::span<const MarkedCharacter> characters;
  int endOffset;
  ShapedParagraph shaped;
  std::vector<LineStart> starts;  // found only once the paragraph proves too long for a line
  std::vector<int> clusterOf;     // of each of its characters, among the text's clusters
};

struct Line {
  const Paragraph* paragraph;
  int begin, end;                 // glyphs
  float width;                    // from the leftmost ink or advance to the rightmost
  float lean = 0;                 // how far its first letter's ink reaches left of its pen, as a slanted letter's does
  float size;                     // of its largest character
  float above = 0, below = 0;     // room from its top to the baseline, and from there to its foot
  float ink = 0;                  // from the top of its highest letter to the foot of its lowest
  float inkTop = 0, inkFoot = 0;  // how far its letters reach above the baseline and below it
  bool ellipsis = false;

  float Height() const { return above + below; }
  // Between its top and its highest letter, and between its lowest letter and its foot.
  float RoomAbove() const { return std::max(0.0f, above - inkTop); }
  float RoomBelow() const { return std::max(0.0f, below - inkFoot); }
};

// Shapes a text once, and then sets it at as many sizes as best fit needs.
class Typesetter {
 public:
  Typesetter(std::string_view text, const TextFormat& format, Vec2 box, std::string_view language, float largest,
             ReadingDirection direction)
      : _format(format),
        _largest(std::clamp(largest, LeastSize(), format.size)),
        _box(glm::mix(box, Vec2(kUnbounded), glm::equal(box, Vec2(0)))),
        _frame(box),
        _characters(ParseMarkup(text, format.richText)) {
    for (auto begin = _characters.begin();;) {
      auto end = std::find_if(begin, _characters.end(), [](const MarkedCharacter& c) { return c.code == '\n'; });
      const bool last = end == _characters.end();
      std::span<const MarkedCharacter> characters(begin, end);
      _paragraphs.push_back({characters, last ? static_cast<int>(text.size()) : end->offset,
                             Shape(characters, format.font, language, direction)});
      FindClusters(_paragraphs.back());
      if (last) break;
      begin = end + 1;
    }
  }

  TextLayout Set() {
    const bool bestFit = _format.minSize > 0;
    if (!FitsAt(bestFit ? _largest : _format.size) && bestFit) ShrinkToFit();
    const bool overflows = !InsideBox();
    if (overflows && _format.ellipsis) Cut();
    TextLayout layout = Place();
    layout.overflows = overflows;
    return layout;
  }

 private:
  // Breaks the lines at `size`; true if they stay in the box with every word whole.
  bool FitsAt(float size) {
    _size = size;
    _lines.clear();
    _splitWord = false;
    for (Paragraph& paragraph : _paragraphs) {
      const int count = static_cast<int>(paragraph.shaped.glyphs.size());
      const size_t firstLine = _lines.size();
      int begin = 0;
      do {
        const int end = _format.wrap ? EndOfLine(paragraph, begin) : count;
        _lines.push_back(Measure(paragraph, begin, end, end < count));
        begin = end;
      } while (begin < count);
      if (_lines.size() - firstLine > 1) {
        KeepLastCharacterCompany(paragraph);
        KeepLastWordCompany(paragraph);
      }
    }
    return !_splitWord && InsideBox();
  }

  // Glyphs that stand for the same characters make a cluster; a glyph that stands for several, a ligature, makes one
  // of them all. Each cluster runs to the next, and the last to the paragraph's end.
  void FindClusters(Paragraph& paragraph) {
    const std::vector<ShapedGlyph>& glyphs = paragraph.shaped.glyphs;
    const int first = static_cast<int>(paragraph.characters.data() - _characters.data());
    const size_t begin = _clusters.size();
    for (int g = 0; g < static_cast<int>(glyphs.size()); ++g) {
      if (!StartsCluster(paragraph, g)) continue;
      const int character = glyphs[g].character;
      _clusters.push_back({first + character, 1, paragraph.characters[character].offset});
    }
    const int end = first + static_cast<int>(paragraph.characters.size());
    for (size_t c = begin; c < _clusters.size(); ++c) {
      const int next = c + 1 < _clusters.size() ? _clusters[c + 1].character : end;
      _clusters[c].count = std::max(1, next - _clusters[c].character);
    }
    paragraph.clusterOf.assign(paragraph.characters.size(), static_cast<int>(begin));
    for (size_t c = begin; c < _clusters.size(); ++c) {
      const int from = std::max(0, _clusters[c].character - first);
      const int to = std::min<int>(paragraph.clusterOf.size(), from + _clusters[c].count);
      std::fill(paragraph.clusterOf.begin() + from, paragraph.clusterOf.begin() + to, static_cast<int>(c));
    }
  }

  float LeastSize() const { return std::min(std::max(_format.minSize, _format.size * kLeastFit), _format.size); }

  // Tries whole sizes only, which keeps the number of rasterised glyphs down.
  void ShrinkToFit() {
    float fitting = LeastSize(), tooLarge = _largest;
    while (tooLarge - fitting > 1) {
      const float middle = std::ceil((fitting + tooLarge - 1) / 2);
      const float tried = std::max(middle, std::floor(fitting) + 1);
      (FitsAt(tried) ? fitting : tooLarge) = tried;
    }
    FitsAt(fitting);
  }

  int EndOfLine(Paragraph& paragraph, int begin) {
    const std::vector<ShapedGlyph>& glyphs = paragraph.shaped.glyphs;
    const int count = static_cast<int>(glyphs.size());
    int beyond = begin;
    for (float width = 0; beyond < count; ++beyond) {
      width += Advance(paragraph, glyphs[beyond]);
      if (width > _box.x + kSlack && !IsSpace(paragraph, beyond)) break;
    }
    if (beyond == count) return count;

    for (int end = beyond; end > begin; --end) {
      if (MayStartLine(paragraph, end, LineStart::kWord)) return end;
    }
    // No word fits: the line is split between characters if its script allows, or else holds a whole word and is
    // too long.
    _splitWord = true;
    for (int end = beyond; end > begin; --end) {
      if (MayStartLine(paragraph, end, LineStart::kLastResort)) return end;
    }
    int end = beyond + 1;
    while (!MayStartLine(paragraph, end, LineStart::kLastResort)) ++end;
    return end;
  }

  // A Chinese or Japanese paragraph doesn't end in a line of a single character, nor of a word of two ("入手"): the
  // line before it gives up a word of its own, or as many as it takes.
  void KeepLastCharacterCompany(Paragraph& paragraph) {
    constexpr int kLonely = 2;  // characters
    const int count = static_cast<int>(paragraph.shaped.glyphs.size());
    Line &before = _lines[_lines.size() - 2], &last = _lines.back();
    const int alone = CharactersOfWords(paragraph, last.begin, IsHanOrKana);
    if (IsSpace(paragraph, last.begin - 1) || alone == 0 || alone > kLonely) return;
    // At a word if one gives it company, or else between characters where the line before was split so; a whole word
    // stays alone rather than take a broken one for company.
    for (const LineStart kind : {LineStart::kWord, LineStart::kLastResort}) {
      if (kind == LineStart::kLastResort && alone > 1) break;
      for (int begin = last.begin - 1; begin > before.begin; --begin) {
        if (!MayStartLine(paragraph, begin, kind)) continue;
        const auto all = [](char32_t) { return true; };
        const int moved = CharactersOfWords(paragraph, begin, all);
        // Nor does the line before come out as short as the one it keeps company.
        if (moved <= alone || CharactersOfWords(paragraph, before.begin, all) - moved <= alone) continue;
        const Line company = Measure(paragraph, begin, count, false);
        if (company.width > _box.x + kSlack) break;
        before = Measure(paragraph, before.begin, begin, true);
        last = company;
        return;
      }
    }
  }

  // Nor does a paragraph of words between spaces end in a short word alone ("soon."): the line before gives it its
  // own last word, where the two fit the box together.
  void KeepLastWordCompany(Paragraph& paragraph) {
    constexpr float kShortOfBox = 1.0f / 3;  // a last line narrower than this part of the box looks left behind
    const int count = static_cast<int>(paragraph.shaped.glyphs.size());
    Line &before = _lines[_lines.size() - 2], &last = _lines.back();
    if (!IsSpace(paragraph, last.begin - 1) || last.width >= _box.x * kShortOfBox) return;
    for (int glyph = last.begin + 1; glyph < count; ++glyph) {
      if (IsSpace(paragraph, glyph)) return;  // more than one word already
    }
    int begin = last.begin - 1;
    while (begin > before.begin && IsSpace(paragraph, begin)) --begin;
    while (begin > before.begin && !IsSpace(paragraph, begin - 1)) --begin;
    if (begin <= before.begin || !MayStartLine(paragraph, begin, LineStart::kWord)) return;
    const Line company = Measure(paragraph, begin, count, false);
    if (company.width > _box.x + kSlack) return;
    before = Measure(paragraph, before.begin, begin, true);
    last = company;
  }

  // Of those from the glyph's character to the end of the paragraph, that are not punctuation or spaces: 0 if one of
  // them fails `test`.
  template <class Test>
  static int CharactersOfWords(const Paragraph& paragraph, int glyph, Test test) {
    int characters = 0;
    for (const MarkedCharacter& character : paragraph.characters.subspan(paragraph.shaped.glyphs[glyph].character)) {
      if (IsPunctuationOrSpace(character.code)) continue;
      if (!test(character.code)) return 0;
      ++characters;
    }
    return characters;
  }

  bool MayStartLine(Paragraph& paragraph, int glyph, LineStart least) const {
    if (glyph >= static_cast<int>(paragraph.shaped.glyphs.size())) return true;
    if (!StartsCluster(paragraph, glyph)) return false;
    if (paragraph.starts.empty()) paragraph.starts = LineStarts(paragraph.characters);
    return paragraph.starts[paragraph.shaped.glyphs[glyph].character] >= least;
  }

  Line Measure(const Paragraph& paragraph, int begin, int end, bool trim) const {
    while (trim && end > begin && IsSpace(paragraph, end - 1)) --end;
    Line line{&paragraph, begin, end, 0, 0, begin == end ? _size : 0};
    float inkTop = 0, inkFoot = 0;
    for (const ShapedGlyph& glyph : std::span(paragraph.shaped.glyphs).subspan(begin, end - begin)) {
      const float size = SizeOf(paragraph, glyph);
      line.width += glyph.advance * size;
      line.size = std::max(line.size, size);
      const Rect ink = glyph.face->Ink(glyph.id);
      if (ink.size.x <= 0 || ink.size.y <= 0) continue;
      inkTop = std::max(inkTop, (ink.Max().y + glyph.offset.y) * size);
      inkFoot = std::max(inkFoot, -(ink.min.y + glyph.offset.y) * size);
    }
    AddLean(line);
    line.ink = inkTop + inkFoot;
    line.inkTop = inkTop;
    line.inkFoot = inkFoot;
    const float height = kLineHeight * _format.lineSpacing;
    line.above = line.size * kBaseline;
    line.below = line.size * (height - kBaseline);
    if (inkTop > line.above || inkFoot > line.below) {
      // The letters in the middle of a line as high as they are, or of the usual height if that is more.
      const float room = std::max(line.size * height, line.ink) - line.ink;
      line.above = inkTop + room / 2;
      line.below = inkFoot + room / 2;
    }
    return line;
  }

  // A slanted or swashed letter reaches past its advance: the line makes room for its ink on both sides, so that a
  // box sized from the text's measure holds all its letters.
  void AddLean(Line& line) const {
    const Paragraph& paragraph = *line.paragraph;
    std::vector<ShapedGlyph> glyphs(paragraph.shaped.glyphs.begin() + line.begin,
                                    paragraph.shaped.glyphs.begin() + line.end);
    OrderForDisplay(glyphs);
    float pen = 0, left = 0, right = line.width;
    for (const ShapedGlyph& glyph : glyphs) {
      const float size = SizeOf(paragraph, glyph);
      const Rect ink = glyph.face->Ink(glyph.id);
      if (ink.size.x > 0 && ink.size.y > 0) {
        left = std::min(left, pen + (glyph.offset.x + ink.min.x) * size);
        right = std::max(right, pen + (glyph.offset.x + ink.Max().x) * size);
      }
      pen += glyph.advance * size;
    }
    line.lean = -left;
    line.width = right - left;
  }

  Vec2 Extent() const {
    Vec2 extent(0);
    for (const Line& line : _lines) {
      extent.x = std::max(extent.x, line.width);
      extent.y += line.Height();
    }
    return extent;
  }

  // The leading above the first line may stand outside the box, as far as no letter reaches into it: the lines are
  // then placed (`TopInBox`) with their letters inside, the lowest line's tails included.
  float Outside() const {
    const Line &first = _lines.front(), &last = _lines.back();
    const float leading = std::clamp(first.Height() - first.ink, 0.0f, first.size * kLeading);
    return std::min(leading, first.RoomAbove() + last.RoomBelow());
  }
  bool TooHigh() const { return Extent().y - Outside() > _box.y + kSlack; }

  // Where the first line's top stands, given where its alignment puts it: lines higher than their box are moved to
  // keep the letters of the first and the last inside it, which centring them would leave past both edges.
  float TopInBox(float aligned, float height) const {
    if (!std::isfinite(_box.y) || _lines.empty() || height <= _box.y) return aligned;
    const float lowest = height - _lines.back().RoomBelow() - _box.y, highest = _lines.front().RoomAbove();
    return lowest <= highest ? std::clamp(aligned, lowest, highest) : aligned;
  }
  bool InsideBox() const { return Extent().x <= _box.x + kSlack && !TooHigh(); }

  void Cut() {
    const MarkedCharacter ellipsis{U'…'};
    _ellipsis = Shape({&ellipsis, 1}, _format.font, "en").glyphs.front();
    const size_t lineCount = _lines.size();
    while (_lines.size() > 1 && TooHigh()) _lines.pop_back();
    for (Line& line : _lines) {
      const bool textGoesOn = &line == &_lines.back() && _lines.size() < lineCount;
      if (textGoesOn || line.width > _box.x + kSlack) EndInEllipsis(line);
    }
  }

  void EndInEllipsis(Line& line) const {
    const Paragraph& paragraph = *line.paragraph;
    const float mark = _ellipsis.advance * _size;
    int end = line.end;
    for (float width = line.width; end > line.begin && (width + mark > _box.x || !StartsCluster(paragraph, end));) {
      width -= Advance(paragraph, paragraph.shaped.glyphs[--end]);
    }
    line = Measure(paragraph, line.begin, end, true);
    line.width += mark;
    line.ellipsis = true;
  }

  TextLayout Place() const {
    TextLayout layout{.size = Extent(), .fontSize = _size, .lineCount = static_cast<int>(_lines.size())};
    layout.clusters = _clusters;
    layout.rightToLeft = !_paragraphs.empty() && _paragraphs.front().shaped.rightToLeft;
    layout.glyphs.reserve(_characters.size());
    layout.stops.reserve(_characters.size() + 1);
    const int align = static_cast<int>(_format.align);
    const Vec2 box = glm::mix(_frame, layout.size, glm::isinf(_frame));
    float top = TopInBox(-(box.y - layout.size.y) * (align / 3) / 2, layout.size.y);
    for (const Line& line : _lines) {
      // Every line keeps to the side that the format names, however many there are and whichever way they read, so
      // that a wrapped text and a one-line text above it share an edge.
      layout.lines.push_back({top, line.Height()});
      PlaceLine(line, {(box.x - line.width) * (align % 3) / 2 + line.lean, top}, layout);
      top -= line.Height();
    }
    return layout;
  }

  void PlaceLine(const Line& line, Vec2 topLeft, TextLayout& layout) const {
    const Paragraph& paragraph = *line.paragraph;
    const auto& [all, rightToLeft] = paragraph.shaped;
    std::vector<ShapedGlyph> glyphs(all.begin() + line.begin, all.begin() + line.end);
    OrderForDisplay(glyphs);
    const int lineIndex = static_cast<int>(layout.lines.size()) - 1;
    // The glyphs keep their clusters through the turn: the characters that they stand for are the same.
    const auto clusterOf = [&](const ShapedGlyph& glyph) { return paragraph.clusterOf[glyph.character]; };

    Vec2 pen(topLeft.x, topLeft.y - line.above);
    const float height = line.Height();
    auto addStop = [&](int offset, float x) {
      layout.stops.push_back({offset, {{x, topLeft.y - height}, {0, height}}});
    };
    auto addEllipsis = [&] {
      layout.glyphs.push_back({_ellipsis.face, _ellipsis.id, pen, _size});
      pen.x += _ellipsis.advance * _size;
    };

    if (line.ellipsis && rightToLeft) addEllipsis();
    for (const ShapedGlyph& glyph : glyphs) {
      const MarkedCharacter& character = paragraph.characters[glyph.character];
      const float size = SizeOf(paragraph, glyph), advance = glyph.advance * size;
      const int cluster = clusterOf(glyph);
      TextLayout::Cluster& placed = layout.clusters[cluster];
      placed.left = placed.line == lineIndex ? std::min(placed.left, pen.x) : pen.x;
      placed.right = placed.line == lineIndex ? std::max(placed.right, pen.x + advance) : pen.x + advance;
      placed.line = lineIndex;
      if (character.code != ' ') {
        layout.glyphs.push_back(
            {glyph.face, glyph.id, pen + glyph.offset * size, size, character.emphasis.color, cluster});
      }
      if (advance > 0) addStop(character.offset, glyph.level % 2 == 1 ? pen.x + advance : pen.x);
      pen.x += advance;
    }
    if (line.ellipsis && !rightToLeft) addEllipsis();
    if (line.end == static_cast<int>(all.size())) addStop(paragraph.endOffset, rightToLeft ? topLeft.x : pen.x);
  }

  float SizeOf(const Paragraph& paragraph, const ShapedGlyph& glyph) const {
    const float tagged = paragraph.characters[glyph.character].emphasis.size;
    return tagged > 0 && _format.size > 0 ? tagged * _size / _format.size : _size;
  }
  float Advance(const Paragraph& paragraph, const ShapedGlyph& glyph) const {
    return glyph.advance * SizeOf(paragraph, glyph);
  }
  static bool IsSpace(const Paragraph& paragraph, int glyph) {
    return paragraph.characters[paragraph.shaped.glyphs[glyph].character].code == ' ';
  }
  // False between a letter and its marks.
  static bool StartsCluster(const Paragraph& paragraph, int glyph) {
    const std::vector<ShapedGlyph>& glyphs = paragraph.shaped.glyphs;
    return glyph == 0 || glyph == static_cast<int>(glyphs.size()) ||
           glyphs[glyph].character != glyphs[glyph - 1].character;
  }

  const TextFormat& _format;
  const float _largest;  // that best fit starts from
  const Vec2 _box;       // what the text must fit
  const Vec2 _frame;     // what it is aligned in
  const std::vector<MarkedCharacter> _characters;
  std::vector<Paragraph> _paragraphs;
  std::vector<TextLayout::Cluster> _clusters;  // of all paragraphs, in reading order
  std::vector<Line> _lines;
  float _size = 0;
  bool _splitWord = false;
  ShapedGlyph _ellipsis{};
};

}  // namespace

Rect PlacedGlyph::Ink() const {
  const Rect ems = face->Ink(id);
  return {position + ems.min * size, ems.size * size};
}

Rect TextLayout::CaretAt(int offset) const {
  const Stop* nearest = nullptr;
  for (const Stop& stop : stops) {
    if (!nearest || std::abs(stop.offset - offset) < std::abs(nearest->offset - offset)) nearest = &stop;
  }
  return nearest ? nearest->caret : Rect{};
}

int TextLayout::OffsetAt(Vec2 point) const {
  // The nearest line first, then the nearest stop on it.
  auto distance = [point](const Stop& stop) {
    const Vec2 away = glm::abs(stop.caret.Centre() - point);
    return std::pair(away.y, away.x);
  };
  auto nearest = std::min_element(stops.begin(), stops.end(),
                                  [&](const Stop& a, const Stop& b) { return distance(a) < distance(b); });
  return nearest == stops.end() ? 0 : nearest->offset;
}

Rect TextLayout::Ink() const {
  std::optional<Rect> all;
  for (const PlacedGlyph& glyph : glyphs) {
    const Rect ink = glyph.Ink();
    if (ink.size.x <= 0 || ink.size.y <= 0) continue;
    all = all ? Union(*all, ink) : ink;
  }
  return all.value_or(Rect{});
}

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box, std::string_view language,
                      float largest, ReadingDirection direction) {
  return Typesetter(text, format, box, language, largest, direction).Set();
}

float TextAdvance(std::string_view text, const Font& font, float size) {
  float ems = 0;
  for (const ShapedGlyph& glyph : Shape(ParseMarkup(text, false), font, "en").glyphs) ems += glyph.advance;
  return ems * size;
}

}  // namespace engine
