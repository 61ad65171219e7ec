#pragma once

#include <optional>
#include <vector>

#include "engine/script/revealable_text.h"

namespace engine {

// Types a text out: what a revealable text hands its reveal operations to. The text fills `geometry` each time it
// is laid out and then calls `Rebuild`; between a change and that, `WaitForRebuild` holds the reveal back.
//
// It draws nothing itself. The text shows each character at its `Opacity`, so the revealed edge fades over
// `fadeWidth`, and with `slideClipRect` clips itself to `ClipRects`: the lines already revealed, and the current
// one up to the edge. A reveal that reaches a new line calls `ResetSlide`, which a text may extend to scroll.
class TextRevealBehaviour : public Tracked {
 public:
  TextRevealBehaviour(bool slideClipRect, bool rightToLeft, float fadeWidth);

  // The text's geometry; a text that knows better overrides these.
  virtual int GetCharacterCount() const { return geometry.LastVisibleIndex() + 1; }
  virtual RevealableChar GetCharacterAt(int visibleIndex) const { return geometry.CharacterAt(visibleIndex); }
  virtual RevealableLine GetLineAt(int lineIndex) const { return geometry.LineAt(lineIndex); }
  // The extent of the characters and lines.
  virtual Vec2 GetTextRectSize() const;

  bool Revealing() const { return _revealing; }
  float GetRevealProgress() const;
  void SetRevealProgress(float progress);
  Routine RevealNextChars(int count, float seconds, CancellationToken token);
  // -1 before the first.
  int LastRevealedCharIndex() const { return _lastRevealed; }
  Vec2 GetLastRevealedCharPosition() const;

  // Shows all at once, ending a reveal under way.
  virtual void RevealAll();
  // The reveal has reached the line `nextLineIndex`: the sliding clip moves down to it.
  virtual void ResetSlide(int nextLineIndex);

  // The text changed and will be laid out again.
  void WaitForRebuild() { _awaitingRebuild = true; }
  // It was: `geometry` is new.
  void Rebuild();

  // From 0 to 1, for the character with this visible index.
  float Opacity(int visibleIndex) const;
  std::vector<Rect> ClipRects() const;

  RevealGeometry geometry;
  bool slideClipRect;
  // An Arabic or Hebrew line reveals from its right end.
  bool rightToLeft;
  float fadeWidth;  // in the text's units

 private:
  static Routine Reveal(Ref<TextRevealBehaviour> self, int count, float seconds, CancellationToken token);
  void MoveTo(float progress);
  void RevealTo(int visibleIndex);
  // The side of a character that the reveal reaches last, and the one it reaches first.
  float FarSide(const RevealableChar& character) const;
  float NearSide(const RevealableChar& character) const;

  int _lastRevealed = -1;
  int _slideLine = 0;
  bool _revealing = false;
  uint32_t _revealGeneration = 0;
  bool _awaitingRebuild = false;
  std::optional<float> _pendingProgress;
};

}  // namespace engine
