#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "platform/window/desktop.h"

namespace engine {
namespace {

constexpr float kBlinkPeriod = 1.1f;
// Room for the caret itself at the end of a full line.
constexpr float kCaretMargin = 4;

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == 0x7F; }

size_t Before(std::string_view text, size_t offset) {
  while (offset > 0 && !StartsCharacter(text[--offset])) continue;
  return offset;
}

size_t After(std::string_view text, size_t offset) {
  while (offset < text.size() && ++offset < text.size() && !StartsCharacter(text[offset])) continue;
  return offset;
}

// A press on the text, or within a line's height of its ends, puts the caret between the letters nearest to it; one
// farther out on the blank part of the field, on either side, puts it at the end, where a player goes on typing. A
// short name set from the right, as in a language read that way, leaves its blank before its first letter.
size_t OffsetAt(const TextLayout& layout, Vec2 point, size_t end) {
  if (layout.stops.empty()) return end;
  const auto [left, right] = std::minmax_element(
      layout.stops.begin(), layout.stops.end(),
      [](const TextLayout::Stop& a, const TextLayout::Stop& b) { return a.caret.min.x < b.caret.min.x; });
  const float reach = left->caret.size.y;
  if (point.x < left->caret.min.x - reach || point.x > right->caret.min.x + reach) return end;
  return static_cast<size_t>(layout.OffsetAt(point));
}

Vec2 TopLeft(const Text& text) {
  const Rect rect = text.Rectangle().LocalRect();
  return {rect.min.x, rect.Max().y};
}

}  // namespace

void InputField::SetText(std::string_view text) {
  if (text != _text) Replace(0, _text.size(), std::string(text));
}

void InputField::BeginEditing() {
  if (_editing || !AcceptsInput()) return;
  Pointer::Get().Select(object);
  _caretOffset = _text.size();
  SetEditing(true);
}

void InputField::EndEditing() {
  if (!_editing) return;
  SetEditing(false);
}

void InputField::CopyFrom(const InputField& source, const CopyMap& copies) {
  Selectable::CopyFrom(source, copies);
  label = copies(source.label);
  placeholder = copies(source.placeholder);
  caret = copies(source.caret);
  characterLimit = source.characterLimit;
  _text = source._text;
  _slid = source._slid;
}

void InputField::OnAwake() {
  // What the player types is never markup, and the caret has to be able to reach all of it.
  TextFormat format = label->GetFormat();
  format.richText = format.wrap = format.ellipsis = false;
  format.minSize = 0;
  label->SetFormat(format);
  // What the player types is theirs: it reads in its own direction, whatever the language.
  label->showsName = true;
  Listen(Pointer::Get().selectionChanged, [this] {
    if (Pointer::Get().Selected().Get() != &object) EndEditing();
  });
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (_editing) SetEditing(false);
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  const Vec2 point = Vec2(label->object.ToLocal({event.position, 0})) - TopLeft(*label);
  BeginEditing();
  if (_editing) MoveCaret(OffsetAt(label->Layout(), point, _text.size()));
}

void InputField::Update() {
  if (!_editing) return;
  if (!AcceptsInput()) return EndEditing();
  for (const Keystroke& stroke : Input::Get().keystrokes) {
    if (_editing) Apply(stroke);
  }
  _blinkSeconds = std::fmod(_blinkSeconds + Time::UnscaledDelta(), kBlinkPeriod);
  if (caret) caret->SetActive(_editing && _blinkSeconds < kBlinkPeriod / 2);
}

void InputField::SetEditing(bool editing) {
  _editing = editing;
  Input::Get().SetTextEntry(editing);
  MoveCaret(_caretOffset);
  editingChanged.Dispatch(editing);
}

void InputField::Apply(const Keystroke& stroke) {
  if (!stroke.key) return Insert(stroke.text);
  switch (*stroke.key) {
    case Key::Backspace: return Replace(Before(_text, _caretOffset), _caretOffset, "");
    case Key::Delete: return Replace(_caretOffset, After(_text, _caretOffset), "");
    case Key::Left: return MoveCaret(Before(_text, _caretOffset));
    case Key::Right: return MoveCaret(After(_text, _caretOffset));
    case Key::Up:
    case Key::Home: return MoveCaret(0);
    case Key::Down:
    case Key::End: return MoveCaret(_text.size());
    case Key::Paste: return Insert(GetService<platform::Desktop>().Clipboard());
    case Key::Enter:
    case Key::Escape:
    case Key::Tab: return EndEditing();
  }
}

void InputField::Insert(std::string_view typed) {
  auto room = characterLimit - std::ranges::count_if(_text, StartsCharacter);
  std::string kept;
  for (const char byte : typed) {
    if (IsControl(byte)) continue;
    if (StartsCharacter(byte) && room-- <= 0) break;
    kept += byte;
  }
  Replace(_caretOffset, _caretOffset, kept);
}

void InputField::Replace(size_t from, size_t to, std::string_view with) {
  if (from == to && with.empty()) return;
  _text.replace(from, to - from, with);
  MoveCaret(from + with.size());
  onValueChanged.Dispatch(_text);
}

void InputField::MoveCaret(size_t offset) {
  _caretOffset = std::min(offset, _text.size());
  _blinkSeconds = 0;
  Show();
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(_text.empty());
  if (caret) caret->SetActive(_editing);
  if (!label) return;
  label->SetText(_text);

  RectTransform& rect = label->Rectangle();
  float slid = 0;
  if (_editing) {
    const Rect stop = label->Layout().CaretAt(static_cast<int>(_caretOffset));
    const float width = rect.Size().x - kCaretMargin;
    slid = std::min(_slid, std::max(label->Layout().size.x - width, 0.0f));
    slid = std::min(std::max(slid, stop.min.x - width), stop.min.x);
    if (caret) {
      RectTransform& bar = caret->Rectangle();
      bar.SetAnchors(anchor::kTopLeft, anchor::kTopLeft);
      bar.SetPivot(anchor::kBottomLeft);
      bar.SetAnchoredPosition(stop.min);
      bar.SetHeight(stop.size.y);
    }
  }
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(std::exchange(_slid, slid) - slid, 0));
}

}  // namespace engine
