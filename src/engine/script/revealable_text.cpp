/*
 * Answers a reveal's questions about a laid-out text by converting between absolute indexes, which
 * count every character, and visible ones, which skip those of width 0. The line and character
 * queries build on these conversions, so all of them must treat width 0 alike. Nothing is cached,
 * so the answers follow the current contents of the two lists.
 */
#include "engine/script/revealable_text.h"

namespace engine {

int RevealGeometry::AbsoluteIndexOf(int visibleIndex) const {
  if (visibleIndex < 0) return -1;
  int visible = -1;
  for (size_t i = 0; i < characters.size(); ++i) {
    // For the widths 5, 0, 7 the visible index 1 is the absolute index 2: the zero width fails the
    // first test and is not counted.
    if (characters[i].width != 0 && ++visible == visibleIndex) return static_cast<int>(i);
  }
  return -1;
}

int RevealGeometry::VisibleIndexOf(int absoluteIndex) const {
  int visible = -1;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (characters[i].width == 0) continue;
    ++visible;
    if (static_cast<int>(i) >= absoluteIndex) return visible;
  }
  return visible;
}

int RevealGeometry::LineOf(int absoluteIndex) const {
  int line = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The last match wins, so the lines must be in rising order of their starts.
    if (lines[i].start <= absoluteIndex) line = static_cast<int>(i);
  }
  return line;
}

int RevealGeometry::LastVisibleIndex() const {
  return static_cast<int>(std::count_if(characters.begin(), characters.end(),
                                        [](const Character& character) { return character.width != 0; })) -
         1;
}

RevealableChar RevealGeometry::CharacterAt(int visibleIndex) const {
  const int absolute = AbsoluteIndexOf(visibleIndex);
  if (absolute < 0) return {};
  const Character& character = characters[absolute];
  return {visibleIndex, LineOf(absolute), character.x, character.x + character.width, slantAngle, 0};
}

RevealableLine RevealGeometry::LineAt(int lineIndex) const {
  if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) return {};
  const Line& line = lines[lineIndex];
  // One past the line's last character: the next line's start, or the end of the text for the last
  // line.
  const int end =
      lineIndex + 1 < static_cast<int>(lines.size()) ? lines[lineIndex + 1].start : static_cast<int>(characters.size());
  int visible = -1, last = -1;
  // Counts from the start of the text, not of the line, because visible indexes run on across
  // lines. The last index stays -1 if the line has no visible character.
  for (int i = 0; i < end && i < static_cast<int>(characters.size()); ++i) {
    if (characters[i].width == 0) continue;
    ++visible;
    if (i >= line.start) last = visible;
  }
  return {lineIndex, line.height, line.top, VisibleIndexOf(line.start), last};
}

char32_t RevealGeometry::CodeAt(int visibleIndex) const {
  const int absolute = AbsoluteIndexOf(visibleIndex);
  return absolute < 0 ? 0 : characters[absolute].code;
}

}  // namespace engine
