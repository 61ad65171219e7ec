#pragma once

#include <string>
#include <vector>

#include "engine/script/revealable_text.h"
#include "engine/script/text_reveal_behaviour.h"
#include "engine/ui/text.h"
#include "kit/prelude.h"

namespace engine {
class ScrollView;
}

namespace marvolune {

// The words of the story's dialogue box, which the script player types out character by character with a fading
// edge. It sits in a scroll view's content and scrolls itself: lines 0 to 4 reveal in place, each further line moves
// the text up by a line, and showing all at once scrolls to the end.
class NewDialog : public Text, public IRevealableText {
 public:
  // Hands the reveal this text's own geometry, and scrolls as the reveal reaches new lines.
  class TextRevealBehaviour : public engine::TextRevealBehaviour {
   public:
    explicit TextRevealBehaviour(NewDialog& ugui);

    int GetCharacterCount() const override { return ugui.lastVisibleCharIndex + 1; }
    void RevealAll() override;
    void ResetSlide(int nextLineIndex) override;

    NewDialog& ugui;
  };

  // The first line that pushes the text up when it is reached.
  static constexpr int kFirstScrollingLine = 5;

  NewDialog();

  std::string GetText() const override { return Text::GetText(); }
  void SetText(std::string text) override;
  Color GetTextColor() const override { return color; }
  void SetTextColor(Color textColor) override { color = textColor; }
  Ref<Object> GetObject() const override { return Ref<Object>(&object); }
  bool Revealing() const override { return revealBehaviour.Revealing(); }
  float GetRevealProgress() const override { return revealBehaviour.GetRevealProgress(); }
  void SetRevealProgress(float progress) override { revealBehaviour.SetRevealProgress(progress); }
  Routine RevealNextChars(int count, float seconds, CancellationToken token) override {
    return revealBehaviour.RevealNextChars(count, seconds, std::move(token));
  }
  Vec2 GetLastRevealedCharPosition() const override { return revealBehaviour.GetLastRevealedCharPosition(); }
  char32_t GetLastRevealedChar() const override;

  // Lays the text out now if it changed, and hands the reveal what was laid out.
  void Rebuild();
  // The step by which a new line pushes the text up, in the content's units: the font's size and a share of it
  // that grows with the text's line spacing, in whole units. Size 40 at a spacing of 1 steps by 50, at 1.1 by 51.
  float LineSpace() const;
  static constexpr float kLineSpaceShare = 0.25f;

  void CopyFrom(const NewDialog& source, const CopyMap& copies);

  float revealFadeWidth = 100;  // in text units
  bool slideClipRect = true;
  float italicSlantAngle = 0;
  TextRevealBehaviour revealBehaviour{*this};
  int lastVisibleCharIndex = -1;

 protected:
  void OnAwake() override;
  void Update() override { Rebuild(); }
  void LateUpdate() override;

 private:
  ScrollView* Scroller() const;
  // Scrolls as far as the content goes, unless it stands within a unit of that.
  void ScrollToEnd() const;

  // What the geometry was made from: a new text or size means a new layout.
  std::string _builtText;
  Vec2 _builtSize{-1};
};

// Whether a line reads from the right: its first letter that has a direction is Arabic or Hebrew.
bool ReadsRightToLeft(std::string_view text);

// The clusters and lines of a laid-out text as a reveal counts them: a letter with its marks, or the letters of a
// ligature, are one, in reading order, each with the place and width that the layout gave it.
RevealGeometry MeasureReveal(std::string_view text, const TextLayout& layout);

}  // namespace marvolune
