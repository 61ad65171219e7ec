/*
 * Tracks how far a text has been revealed and derives opacity and clipping from that position. A
 * timed reveal runs as a coroutine that advances the last revealed index frame by frame, while
 * setting the progress or revealing all moves it at once. Each of these raises a generation
 * number, which is how an older coroutine learns that it has been replaced. Between
 * `WaitForRebuild` and `Rebuild` the geometry is out of date, so a requested progress is stored
 * and applied once the new layout is in.
 */
#include "engine/script/text_reveal_behaviour.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine {

TextRevealBehaviour::TextRevealBehaviour(bool slideClipRect, bool rightToLeft, float fadeWidth)
    : slideClipRect(slideClipRect), rightToLeft(rightToLeft), fadeWidth(fadeWidth) {}

// Tops run downwards from 0 as negative numbers: two lines of height 20 with tops 0 and -20 give a
// height of 40.
Vec2 TextRevealBehaviour::GetTextRectSize() const {
  Vec2 size{0};
  for (const RevealGeometry::Character& character : geometry.characters) {
    size.x = std::max(size.x, character.x + character.width);
  }
  for (const RevealGeometry::Line& line : geometry.lines) size.y = std::max(size.y, line.height - line.top);
  return size;
}

float TextRevealBehaviour::GetRevealProgress() const {
  // The old character count means nothing for the coming layout, so this answers with the stored
  // request, or else with 0 before the first character and 1 after it.
  if (_awaitingRebuild) return _pendingProgress.value_or(_lastRevealed < 0 ? 0.0f : 1.0f);
  const int count = GetCharacterCount();
  return count == 0 ? 1.0f : static_cast<float>(_lastRevealed + 1) / static_cast<float>(count);
}

void TextRevealBehaviour::SetRevealProgress(float progress) {
  if (progress >= 1) return RevealAll();
  // Stops a coroutine under way at its next check. That coroutine then leaves `_revealing` alone,
  // so the flag is cleared here.
  ++_revealGeneration;
  _revealing = false;
  if (_awaitingRebuild) {
    _pendingProgress = progress;
  } else {
    MoveTo(progress);
  }
}

void TextRevealBehaviour::MoveTo(float progress) {
  const auto lineOfLast = [this] {
    const RevealableChar last = GetCharacterAt(_lastRevealed);
    return last.IsValid() ? last.lineIndex : 0;
  };
  const int previousLine = lineOfLast();
  // With 10 characters, 0.25 rounds 2.5 up to 3 and makes index 2 the last one shown; 0 gives -1,
  // nothing shown.
  _lastRevealed = static_cast<int>(std::round(Clamp01(progress) * static_cast<float>(GetCharacterCount()))) - 1;
  const int line = lineOfLast();
  // As while typing: only a sliding clip reports a change of line, which a text may take as its cue to scroll.
  if (slideClipRect && line != previousLine) return ResetSlide(line);
  _slideLine = line;
}

Routine TextRevealBehaviour::RevealNextChars(int count, float seconds, CancellationToken token) {
  return Reveal(Ref<TextRevealBehaviour>(this), count, seconds, std::move(token));
}

// Holds a `Ref`, not `this`: the text may be destroyed while its reveal is awaited.
Routine TextRevealBehaviour::Reveal(Ref<TextRevealBehaviour> self, int count, float seconds, CancellationToken token) {
  if (!self) co_return;
  const uint32_t generation = ++self->_revealGeneration;
  self->_revealing = true;
  // Must be asked again after each wait, since the text may be gone, another reveal begun or the
  // token cancelled by then. `self` comes first because the rest reads through it.
  const auto goesOn = [&] { return self && self->_revealGeneration == generation && !token.CancellationRequested(); };
  while (goesOn() && self->_awaitingRebuild) co_await NextFrame();
  if (goesOn()) {
    // Read only after the wait above, because `Rebuild` may have moved the position.
    const int start = self->_lastRevealed;
    const int target = std::min(start + std::max(count, 0), self->GetCharacterCount() - 1);
    double elapsed = 0;
    while (goesOn() && self->_lastRevealed < target) {
      if (seconds > 0) {
        co_await NextFrame();
        elapsed += Time::Delta();
      }
      if (!goesOn()) break;
      const double share = seconds > 0 ? std::min(elapsed / seconds, 1.0) : 1.0;
      // For 10 characters over 2 seconds from the start, 0.5 seconds gives a share of 0.25,
      // floor(2.5) = 2 steps, and so index 1. A duration of 0 or less reaches the target at once,
      // without waiting a frame.
      self->RevealTo(start + static_cast<int>(std::floor(share * (target - start))));
    }
  }
  // A newer reveal owns the flag once the generation differs, and clearing it here would end that
  // one's fade.
  if (self && self->_revealGeneration == generation) self->_revealing = false;
}

void TextRevealBehaviour::RevealTo(int visibleIndex) {
  // Goes one character at a time, so that a frame that crosses several lines still reports each of
  // them.
  for (int next = _lastRevealed + 1; next <= visibleIndex; ++next) {
    const int line = GetCharacterAt(next).lineIndex;
    const int previousLine = _lastRevealed < 0 ? 0 : GetCharacterAt(_lastRevealed).lineIndex;
    _lastRevealed = next;
    if (slideClipRect && line != previousLine) ResetSlide(line);
  }
}

void TextRevealBehaviour::RevealAll() {
  ++_revealGeneration;
  _revealing = false;
  if (_awaitingRebuild) {
    _pendingProgress = 1;
    return;
  }
  // Sets the line directly below instead of calling `ResetSlide`, so an override gets no call from
  // here.
  _lastRevealed = GetCharacterCount() - 1;
  const RevealableChar last = GetCharacterAt(_lastRevealed);
  _slideLine = last.IsValid() ? last.lineIndex : 0;
}

void TextRevealBehaviour::ResetSlide(int nextLineIndex) { _slideLine = nextLineIndex; }

void TextRevealBehaviour::Rebuild() {
  // Cleared first, or `RevealAll` below would only store the request again.
  _awaitingRebuild = false;
  // A shorter text may have lost the character that was revealed last.
  _lastRevealed = std::min(_lastRevealed, GetCharacterCount() - 1);
  // A reveal asked for after the progress was set goes on from there.
  if (const std::optional<float> progress = std::exchange(_pendingProgress, std::nullopt)) {
    *progress >= 1 ? RevealAll() : MoveTo(*progress);
  }
}

Vec2 TextRevealBehaviour::GetLastRevealedCharPosition() const {
  const RevealableChar last = GetCharacterAt(_lastRevealed);
  if (!last.IsValid()) return Vec2(0);
  const RevealableLine line = GetLineAt(last.lineIndex);
  return {FarSide(last), line.ascender - line.height};
}

float TextRevealBehaviour::FarSide(const RevealableChar& character) const {
  return rightToLeft ? std::min(character.originX, character.advanceX)
                     : std::max(character.originX, character.advanceX);
}

float TextRevealBehaviour::NearSide(const RevealableChar& character) const {
  return rightToLeft ? std::max(character.originX, character.advanceX)
                     : std::min(character.originX, character.advanceX);
}

float TextRevealBehaviour::Opacity(int visibleIndex) const {
  if (visibleIndex < 0 || visibleIndex > _lastRevealed) return 0;
  if (!_revealing || fadeWidth <= 0) return 1;
  const RevealableChar character = GetCharacterAt(visibleIndex), last = GetCharacterAt(_lastRevealed);
  if (character.lineIndex != last.lineIndex) return 1;
  // With a fade width of 20 and the edge at 100, a character whose near side is at 90 gets 0.5,
  // and one at 80 or further back gets 1.
  const float behindEdge = rightToLeft ? NearSide(character) - FarSide(last) : FarSide(last) - NearSide(character);
  return Clamp01(behindEdge / fadeWidth);
}

std::vector<Rect> TextRevealBehaviour::ClipRects() const {
  const Vec2 size = GetTextRectSize();
  if (!slideClipRect) return {Rect{{0, -size.y}, size}};
  std::vector<Rect> rects;
  const RevealableChar last = GetCharacterAt(_lastRevealed);
  for (int index = 0; index <= _slideLine; ++index) {
    const RevealableLine line = GetLineAt(index);
    if (!line.IsValid()) break;
    Rect rect{{0, line.ascender - line.height}, {size.x, line.height}};
    if (index == _slideLine && _revealing) {
      // If no character of this line is revealed yet, the edge lies at the starting side and the
      // rectangle has no width. In a text 200 wide, an edge at 120 leaves 120 to 200 visible when
      // revealing from the right, and 0 to 120 from the left.
      const float edge = last.IsValid() && last.lineIndex == index ? FarSide(last) : (rightToLeft ? size.x : 0);
      rect.min.x = rightToLeft ? edge : 0;
      rect.size.x = rightToLeft ? size.x - edge : edge;
    }
    // Before the first character, the current line is left out altogether.
    if (index < _slideLine || last.IsValid()) rects.push_back(rect);
  }
  return rects;
}

}  // namespace engine
