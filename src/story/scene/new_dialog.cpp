/*
 * Measures a laid-out text for the reveal and turns the reveal's progress into an opacity for each
 * character. `SetText` hides the new text and marks the old measurements stale, `Rebuild` lays out
 * and measures again, and `LateUpdate` writes the opacities. Three counts run side by side:
 * characters, clusters of one or more characters, and the clusters with a width, which are the
 * ones that the reveal's indices count. Scrolling follows the reveal, by a line at a time or
 * straight to the end.
 */
#include "story/scene/new_dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/script/script_text.h"
#include "engine/ui/canvases.h"
#include "engine/ui/scroll_view.h"

namespace marvolune {
namespace {

// The Hebrew and Arabic blocks with the right-to-left scripts between them, then the two ranges of
// presentation forms.
bool IsRightToLeftLetter(char32_t code) {
  return (code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFF);
}

// Digits, spaces and ASCII punctuation have no direction here. 0xD7 and 0xF7 are the
// multiplication and division signs, which sit among the Latin letters.
bool HasDirection(char32_t code) {
  return IsRightToLeftLetter(code) || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
         (code >= 0x00C0 && code < 0x0590 && code != 0x00D7 && code != 0x00F7) || (code >= 0x0900 && code < 0x2000) ||
         (code >= 0x3040 && code < 0xFB1D);
}

}  // namespace

bool ReadsRightToLeft(std::string_view text) {
  // In "12 abc" the digits and the space are passed over and the "a" decides: left to right. A
  // text with no such letter, or an empty one, gives false.
  for (const char32_t code : GeneratedCharacters(text)) {
    if (HasDirection(code)) return IsRightToLeftLetter(code);
  }
  return false;
}

RevealGeometry MeasureReveal(std::string_view text, const TextLayout& layout) {
  const std::vector<char32_t> codes = GeneratedCharacters(text);
  RevealGeometry geometry;
  // One entry for each cluster, even for one that isn't shown, so that an index fits both lists;
  // `LateUpdate` relies on that. Width 0 marks the ones that the reveal doesn't count.
  for (const TextLayout::Cluster& cluster : layout.clusters) {
    const char32_t code = cluster.character < static_cast<int>(codes.size()) ? codes[cluster.character] : 0;
    const bool shown = cluster.line >= 0 && TakesRoom(code);
    while (cluster.line >= static_cast<int>(geometry.lines.size())) {
      const TextLayout::Line& line = layout.lines[geometry.lines.size()];
      geometry.lines.push_back({static_cast<int>(geometry.characters.size()), line.top, line.height});
    }
    geometry.characters.push_back({code, shown ? cluster.left : 0, shown ? cluster.right - cluster.left : 0});
  }
  // Even an empty text has one line, as high as the font, so the reveal has a line to stand on.
  if (geometry.lines.empty()) geometry.lines.push_back({0, 0, layout.fontSize});
  return geometry;
}

// `slideClipRect` and `revealFadeWidth` are declared before `revealBehaviour`, so they hold their
// defaults by now. Declared after it, they would be read before they were set.
NewDialog::TextRevealBehaviour::TextRevealBehaviour(NewDialog& ugui)
    : engine::TextRevealBehaviour(ugui.slideClipRect, false, ugui.revealFadeWidth), ugui(ugui) {}

void NewDialog::TextRevealBehaviour::RevealAll() {
  engine::TextRevealBehaviour::RevealAll();
  ugui.ScrollToEnd();
}

void NewDialog::TextRevealBehaviour::ResetSlide(int nextLineIndex) {
  ScrollView* scroller = ugui.Scroller();
  if (nextLineIndex >= kFirstScrollingLine && scroller && scroller->Range() > 0 &&
      scroller->Position() < scroller->Range() - 1) {
    // By a whole line, even where that passes the end: the scroll view brings the content back to its end.
    Vec2 place = scroller->content->AnchoredPosition();
    place.y += ugui.LineSpace();
    scroller->content->SetAnchoredPosition(place);
  }
  engine::TextRevealBehaviour::ResetSlide(nextLineIndex);
}

NewDialog::NewDialog() { SetFormat({.align = TextAlign::TopLeft, .wrap = true}); }

void NewDialog::OnAwake() {
  // The reveal took its copies while this object was being constructed; values set since then
  // reach it here.
  revealBehaviour.slideClipRect = slideClipRect;
  revealBehaviour.fadeWidth = revealFadeWidth;
  revealBehaviour.geometry.slantAngle = italicSlantAngle;
}

void NewDialog::SetText(std::string text) {
  // A first answer from the letters alone; `Rebuild` replaces it with the layout's own.
  revealBehaviour.rightToLeft = ReadsRightToLeft(text);
  // Until the reveal has this text's clusters, none of it shows.
  characterOpacity.assign(GeneratedCharacters(text).size(), 0);
  Text::SetText(text);
  revealBehaviour.WaitForRebuild();
  // No rectangle has this size, so the next `Rebuild` runs even if the same text was set again.
  // Otherwise it would return early and leave the reveal waiting.
  _builtSize = Vec2(-1);
  // A new line of dialogue starts at its top.
  if (ScrollView* scroller = Scroller()) scroller->SetPosition(0);
}

char32_t NewDialog::GetLastRevealedChar() const {
  return revealBehaviour.geometry.CodeAt(revealBehaviour.LastRevealedCharIndex());
}

void NewDialog::Rebuild() {
  const Vec2 size = Rectangle().Size();
  if (size == _builtSize && Text::GetText() == _builtText) return;
  _builtSize = size;
  _builtText = Text::GetText();
  const TextLayout& layout = Layout();
  revealBehaviour.geometry = MeasureReveal(_builtText, layout);
  // The line above replaced the whole geometry, and the slant with it.
  revealBehaviour.geometry.slantAngle = italicSlantAngle;
  revealBehaviour.rightToLeft = layout.rightToLeft;
  // Set before the reveal rebuilds, since its character count is this index plus one: 11 gives 12.
  lastVisibleCharIndex = revealBehaviour.geometry.LastVisibleIndex();
  revealBehaviour.Rebuild();
}

// Climbs from the text to the content, the viewport and the view. A missing step gives null, and
// the text then reveals without scrolling.
ScrollView* NewDialog::Scroller() const {
  const Ref<Object> content = object.Parent();
  const Ref<Object> viewport = content ? content->Parent() : nullptr;
  const Ref<Object> view = viewport ? viewport->Parent() : nullptr;
  return view ? view->Get<ScrollView>().Get() : nullptr;
}

float NewDialog::LineSpace() const {
  const TextFormat& format = GetFormat();
  // Only the added share is cut to whole units: size 30 at a spacing of 1 gives 30 + 7 = 37, not
  // 37.5.
  return format.size + std::trunc(format.lineSpacing * format.size * kLineSpaceShare);
}

void NewDialog::ScrollToEnd() const {
  ScrollView* scroller = Scroller();
  if (scroller && scroller->Range() > 0 && scroller->Position() < scroller->Range() - 1) {
    scroller->SetPosition(scroller->Range());
  }
}

void NewDialog::LateUpdate() {
  // Each cluster at the reveal's opacity, all of its characters alike; one that takes no room, as the one before it.
  if (Text::GetText() != _builtText) return;
  const std::vector<TextLayout::Cluster>& clusters = Layout().clusters;
  const std::vector<RevealGeometry::Character>& characters = revealBehaviour.geometry.characters;
  // Index `c` reads both lists below, so they must be of one length.
  if (characters.size() != clusters.size()) return;
  characterOpacity.assign(clusters.empty() ? 0 : clusters.back().character + clusters.back().count, 0);
  // Only the line that the reveal is on fades: it alone is worth asking about.
  const int last = revealBehaviour.LastRevealedCharIndex();
  // -1 matches no cluster that gets as far as the test below, since one without a line has width
  // 0.
  const int fadingLine = revealBehaviour.Revealing() ? revealBehaviour.GetCharacterAt(last).lineIndex : -1;
  float opacity = 0;
  for (int c = 0, visible = -1; c < static_cast<int>(clusters.size()); ++c) {
    if (characters[c].width != 0) {
      ++visible;
      opacity = visible > last ? 0 : clusters[c].line == fadingLine ? revealBehaviour.Opacity(visible) : 1;
    }
    std::fill_n(characterOpacity.begin() + clusters[c].character, clusters[c].count, opacity);
  }
}

void NewDialog::CopyFrom(const NewDialog& source, const CopyMap& copies) {
  // The reveal isn't copied, as it refers to the text that owns it; `OnAwake` hands it the three
  // values below.
  Text::CopyFrom(source, copies);
  revealFadeWidth = source.revealFadeWidth;
  slideClipRect = source.slideClipRect;
  italicSlantAngle = source.italicSlantAngle;
}

}  // namespace marvolune
