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

// A character whose right or left neighbour on its line is unknown (the last of a wrapped line) is given half an em.
constexpr float kLoneCharacterEms = 0.5f;
// Carets of one line share their top; another line's lies at least a line below.
constexpr float kSameLine = 0.5f;

bool IsRightToLeftLetter(char32_t code) {
  return (code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFF);
}

bool HasDirection(char32_t code) {
  return IsRightToLeftLetter(code) || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
         (code >= 0x00C0 && code < 0x0590 && code != 0x00D7 && code != 0x00F7) || (code >= 0x0900 && code < 0x2000) ||
         (code >= 0x3040 && code < 0xFB1D);
}

char32_t CodeAtByte(std::string_view text, int offset) {
  if (offset < 0 || offset >= static_cast<int>(text.size())) return 0;
  const std::vector<char32_t> codes = GeneratedCharacters(text.substr(offset, 4), false);
  return codes.empty() ? 0 : codes.front();
}

}  // namespace

bool ReadsRightToLeft(std::string_view text) {
  for (const char32_t code : GeneratedCharacters(text)) {
    if (HasDirection(code)) return IsRightToLeftLetter(code);
  }
  return false;
}

RevealGeometry MeasureReveal(std::string_view text, const TextLayout& layout, std::vector<int>& glyphCharacters) {
  struct Place {
    int offset;
    float caretX;
    int line;
  };
  std::vector<float> tops, heights;
  std::vector<Place> places;
  for (const TextLayout::Stop& stop : layout.stops) {
    const float top = stop.caret.Max().y;
    auto line = std::find_if(tops.begin(), tops.end(), [&](float known) { return std::abs(known - top) < kSameLine; });
    if (line == tops.end()) {
      tops.push_back(top);
      heights.push_back(stop.caret.size.y);
      line = tops.end() - 1;
    }
    places.push_back({stop.offset, stop.caret.min.x, static_cast<int>(line - tops.begin())});
  }
  // Reading order; a paragraph's closing stop at the very end of the text is no character.
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.offset < b.offset; });
  std::erase_if(places, [&](const Place& place) { return place.offset >= static_cast<int>(text.size()); });

  const bool rightToLeft = ReadsRightToLeft(text);
  const float lone = layout.fontSize * kLoneCharacterEms;
  RevealGeometry geometry;
  int lastLine = -1;
  for (const Place& place : places) {
    const char32_t code = CodeAtByte(text, place.offset);
    float left = place.caretX, width = 0;
    if (TakesRoom(code)) {
      // The caret stands at the character's reading start: its left side, or on a line from the right, its right.
      float neighbour = rightToLeft ? -kUnbounded : kUnbounded;
      for (const Place& other : places) {
        if (other.line != place.line) continue;
        if (rightToLeft ? (other.caretX < place.caretX && other.caretX > neighbour)
                        : (other.caretX > place.caretX && other.caretX < neighbour)) {
          neighbour = other.caretX;
        }
      }
      width = std::isinf(neighbour) ? lone : std::abs(neighbour - place.caretX);
      if (rightToLeft) left = place.caretX - width;
    }
    while (lastLine < place.line) {
      ++lastLine;
      geometry.lines.push_back({static_cast<int>(geometry.characters.size()), tops[lastLine], heights[lastLine]});
    }
    geometry.characters.push_back({code, left, width});
  }
  if (geometry.lines.empty()) geometry.lines.push_back({0, 0, layout.fontSize});

  glyphCharacters.assign(layout.glyphs.size(), -1);
  for (size_t g = 0; g < layout.glyphs.size(); ++g) {
    const Vec2 at = layout.glyphs[g].position;
    int visible = -1;
    for (size_t c = 0; c < geometry.characters.size(); ++c) {
      const RevealGeometry::Character& character = geometry.characters[c];
      if (character.width == 0) continue;
      ++visible;
      const RevealGeometry::Line& line = geometry.lines[geometry.LineOf(static_cast<int>(c))];
      const bool onLine = at.y <= line.top && at.y >= line.top - line.height;
      if (onLine && at.x >= character.x - kSameLine && at.x < character.x + character.width - kSameLine) {
        glyphCharacters[g] = visible;
        break;
      }
    }
  }
  return geometry;
}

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
  revealBehaviour.slideClipRect = slideClipRect;
  revealBehaviour.fadeWidth = revealFadeWidth;
  revealBehaviour.geometry.slantAngle = italicSlantAngle;
}

void NewDialog::SetText(std::string text) {
  revealBehaviour.rightToLeft = ReadsRightToLeft(text);
  Text::SetText(text);
  revealBehaviour.WaitForRebuild();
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
  revealBehaviour.geometry = MeasureReveal(_builtText, Layout(), _glyphCharacters);
  revealBehaviour.geometry.slantAngle = italicSlantAngle;
  lastVisibleCharIndex = revealBehaviour.geometry.LastVisibleIndex();
  revealBehaviour.Rebuild();
}

ScrollView* NewDialog::Scroller() const {
  const Ref<Object> content = object.Parent();
  const Ref<Object> viewport = content ? content->Parent() : nullptr;
  const Ref<Object> view = viewport ? viewport->Parent() : nullptr;
  return view ? view->Get<ScrollView>().Get() : nullptr;
}

float NewDialog::LineSpace() const {
  const TextFormat& format = GetFormat();
  return format.size + std::trunc(format.lineSpacing * format.size * kLineSpaceShare);
}

void NewDialog::ScrollToEnd() const {
  ScrollView* scroller = Scroller();
  if (scroller && scroller->Range() > 0 && scroller->Position() < scroller->Range() - 1) {
    scroller->SetPosition(scroller->Range());
  }
}

void NewDialog::Draw(const Surface& surface) const {
  const TextLayout& layout = Layout();
  if (Text::GetText().empty() || layout.glyphs.empty()) return;
  surface.list.SetTint(surface.tint.WithAlpha(surface.tint.a * color.a));
  GlyphAtlas& atlas = Engine::Get<Canvases>().glyphs;
  // Letters are rasterised at the size at which they land on the screen.
  const float pixelsPerUnit = glm::length(Vec2(object.WorldMatrix()[1]));
  const Rect rect = Rectangle().LocalRect();
  const Vec2 topLeft{rect.min.x, rect.Max().y};
  const bool laidOut = _glyphCharacters.size() == layout.glyphs.size();

  auto paint = [&](const TextEffect& effect, Color fill) {
    for (size_t g = 0; g < layout.glyphs.size(); ++g) {
      // Until the reveal has this layout, nothing of the new text shows.
      const float opacity = laidOut ? revealBehaviour.Opacity(_glyphCharacters[g]) : 0;
      if (opacity <= 0) continue;
      const PlacedGlyph& glyph = layout.glyphs[g];
      auto toPixels = [&](float units) { return std::round(units * pixelsPerUnit * 16) / 16; };
      const GlyphAtlas::Entry& entry = atlas.Find({glyph.face, glyph.id, toPixels(glyph.size), toPixels(effect.spread),
                                                   static_cast<int>(std::lround(toPixels(effect.blur)))});
      if (!entry.page) continue;
      const Vec2 origin = topLeft + glyph.position + effect.offset;
      const Color own = effect.color.a > 0 ? effect.color : glyph.color.value_or(fill);
      surface.list.Quad({origin + entry.quad.min / pixelsPerUnit, entry.quad.size / pixelsPerUnit},
                        own.WithAlpha(own.a * opacity), entry.page, entry.uv);
    }
  };
  if (glow.color.a > 0) paint(glow, glow.color);
  if (outline.color.a > 0) paint(outline, outline.color);
  paint({}, color.WithAlpha(1));
}

void NewDialog::CopyFrom(const NewDialog& source, const CopyMap& copies) {
  Text::CopyFrom(source, copies);
  revealFadeWidth = source.revealFadeWidth;
  slideClipRect = source.slideClipRect;
  italicSlantAngle = source.italicSlantAngle;
}

}  // namespace marvolune
