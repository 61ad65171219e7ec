/*
 * A text component with fixed metrics, so that line breaks and positions can be worked out by
 * hand. It also records the texts set and the reveal counts requested, while the revealing itself
 * is left to the shared reveal object.
 */
#include "monospace_text.h"

#include "engine/script/script_text.h"

namespace engine {

void MonospaceText::SetText(std::string text) {
  _text = std::move(text);
  _transcript.push_back(speaker.empty() ? _text : speaker + ": " + _text);
  // Layout comes only with the delayed call, so the reveal must wait for the new geometry.
  reveal.WaitForRebuild();
  CallAfter(0, &MonospaceText::Lay);
}

Routine MonospaceText::RevealNextChars(int count, float seconds, CancellationToken token) {
  counts.push_back(count);
  return reveal.RevealNextChars(count, seconds, std::move(token));
}

RevealGeometry MonospaceText::LayOut(std::string_view text) {
  constexpr float kAdvance = 10, kLineHeight = 50;
  RevealGeometry geometry;
  geometry.lines.push_back({0, 0, kLineHeight});
  float x = 0;
  for (const char32_t code : GeneratedCharacters(text)) {
    // Characters without width never wrap; they stay on a full line.
    const bool breaks = code == '\n' || (TakesRoom(code) && x >= kLineLength * kAdvance);
    if (breaks && code != '\n') {
      geometry.lines.push_back(
          {static_cast<int>(geometry.characters.size()), -kLineHeight * geometry.lines.size(), kLineHeight});
      x = 0;
    }
    geometry.characters.push_back({code, x, TakesRoom(code) ? kAdvance : 0});
    x += geometry.characters.back().width;
    // The newline is stored on the line it ends, so the next line starts at the index after it, 50
    // lower.
    if (code == '\n') {
      geometry.lines.push_back(
          {static_cast<int>(geometry.characters.size()), -kLineHeight * geometry.lines.size(), kLineHeight});
      x = 0;
    }
  }
  return geometry;
}

}  // namespace engine
