#pragma once

#include <string>
#include <string_view>

#include "engine/ui/selectable.h"

namespace engine {

class Text;
struct Keystroke;

// One line of text that the player edits, from a press on it until Enter, Escape or a press elsewhere.
class InputField : public Selectable {
 public:
  // Fills its parent, which should have a `Mask`: a long line slides sideways to keep the caret in view.
  Ref<Text> label;
  // Optional: active while there is no text.
  Ref<Object> placeholder;
  // Optional: a child of the label. The field sets its place and height, and blinks it.
  Ref<Object> caret;
  // In characters, for what the player enters.
  int characterLimit = 256;

  const std::string& GetText() const { return _text; }
  // A change raises `onValueChanged`, from code as from a key.
  void SetText(std::string_view text);
  Event<std::string> onValueChanged;

  void BeginEditing();
  void EndEditing();
  // For whatever draws the field. Enter, Escape, Tab and a press elsewhere end the editing.
  Signal<bool> editingChanged;

  void CopyFrom(const InputField& source, const CopyMap& copies);

 private:
  void OnAwake() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void Update() override;

  void SetEditing(bool editing);
  void Apply(const Keystroke& stroke);
  void Insert(std::string_view typed);
  void Replace(size_t from, size_t to, std::string_view with);
  void MoveCaret(size_t offset);
  void Show();

  std::string _text;
  size_t _caretOffset = 0;  // in bytes
  float _slid = 0;          // how far the label has moved left
  float _blinkSeconds = 0;
  bool _editing = false;
};

}  // namespace engine
