#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/script/cancellation.h"

namespace engine {

class Object;

// A character as a reveal sees it. Indexes count the characters that the layout generates (code points, no tags);
// a visible index counts only those with a width.
struct RevealableChar {
  int visibleIndex = -1;  // -1: no such character
  int lineIndex = -1;
  float originX = 0, advanceX = 0;  // where it starts and ends on its line
  float slantAngle = 0;
  float bottomRightX = 0;

  bool IsValid() const { return visibleIndex >= 0; }
};

struct RevealableLine {
  int lineIndex = -1;  // -1: no such line
  float height = 0;
  float ascender = 0;  // the y of its top; lines lie below 0
  int firstVisibleIndex = -1, lastVisibleIndex = -1;

  bool IsValid() const { return lineIndex >= 0; }
};

// A text that the script player types out: the dialogue box's. The player sets the text, reveals it character by
// character and, at a tap, shows all of it.
class IRevealableText {
 public:
  virtual ~IRevealableText() = default;

  virtual std::string GetText() const = 0;
  virtual void SetText(std::string text) = 0;
  virtual Color GetTextColor() const = 0;
  virtual void SetTextColor(Color color) = 0;
  virtual Ref<Object> GetObject() const = 0;

  virtual bool Revealing() const = 0;
  // From 0, nothing shown, to 1, all of it. Setting 1 reveals all at once.
  virtual float GetRevealProgress() const = 0;
  virtual void SetRevealProgress(float progress) = 0;
  // Reveals the next `count` characters evenly over `seconds`; ends when they show, or when cancelled.
  virtual Routine RevealNextChars(int count, float seconds, CancellationToken token) = 0;
  // The bottom far corner of the last revealed character, in the text's units.
  virtual Vec2 GetLastRevealedCharPosition() const = 0;
  // The last revealed character, or 0 before the first.
  virtual char32_t GetLastRevealedChar() const = 0;
};

// The characters and lines that a layout generated, and the walks that a reveal asks of them. Every query walks
// from the start: dialogue lines are short.
struct RevealGeometry {
  struct Character {
    char32_t code = 0;
    float x = 0;      // of its cursor on the line
    float width = 0;  // 0 for a line break or another character that takes no room
  };
  struct Line {
    int start = 0;  // its first character
    float top = 0, height = 0;
  };

  // The absolute index of a visible character, or -1.
  int AbsoluteIndexOf(int visibleIndex) const;
  // The first visible character at or after an absolute index; past them all, the last one (or -1).
  int VisibleIndexOf(int absoluteIndex) const;
  // The last line that starts at or before the character (line 0 when none does).
  int LineOf(int absoluteIndex) const;
  int LastVisibleIndex() const;

  RevealableChar CharacterAt(int visibleIndex) const;
  RevealableLine LineAt(int lineIndex) const;
  // 0 out of range.
  char32_t CodeAt(int visibleIndex) const;

  std::vector<Character> characters;
  std::vector<Line> lines;
  float slantAngle = 0;
};

}  // namespace engine
