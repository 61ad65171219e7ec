#pragma once

#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/script/text_reveal_behaviour.h"

namespace engine {

// What the scene showed, in order: "Mira: Hello", "choices Left|Right", "input PlayerName|Your name?|Mira" ...
using Transcript = std::vector<std::string>;

// A text set ten units a character, `kLineLength` characters a line, 50 units a line; a line break takes no room.
// Like a real one, it is laid out in the frame after it changes.
class MonospaceText : public Owner, public IRevealableText {
 public:
  static constexpr int kLineLength = 20;

  explicit MonospaceText(Transcript& transcript) : _transcript(transcript) {}

  std::string GetText() const override { return _text; }
  void SetText(std::string text) override;
  Color GetTextColor() const override { return _color; }
  void SetTextColor(Color color) override { _color = color; }
  Ref<Object> GetObject() const override { return nullptr; }
  bool Revealing() const override { return reveal.Revealing(); }
  float GetRevealProgress() const override { return reveal.GetRevealProgress(); }
  void SetRevealProgress(float progress) override { reveal.SetRevealProgress(progress); }
  Routine RevealNextChars(int count, float seconds, CancellationToken token) override;
  Vec2 GetLastRevealedCharPosition() const override { return reveal.GetLastRevealedCharPosition(); }
  char32_t GetLastRevealedChar() const override { return reveal.geometry.CodeAt(reveal.LastRevealedCharIndex()); }

  static RevealGeometry LayOut(std::string_view text);

  TextRevealBehaviour reveal{true, false, 30};
  std::string speaker;      // written before the text to the transcript
  std::vector<int> counts;  // asked for by each RevealNextChars

 private:
  void Lay() {
    reveal.geometry = LayOut(_text);
    reveal.Rebuild();
  }

  Transcript& _transcript;
  std::string _text;
  Color _color = kWhite;
};

}  // namespace engine
