#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "kit/prelude.h"

namespace engine {
class Button;
class Canvas;
class Text;
}  // namespace engine

namespace marvolune {

namespace UiTool {

// The tag of the run's interface that a press on doesn't start the run.
inline constexpr const char* kRunTimeBlockUi = "RunTimeBlockUi";

// Shows or hides a part that a template may leave out.
inline void ShowIf(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}
template <class T>
requires(!std::same_as<T, Object>) inline void ShowIf(const Ref<T>& component, bool on) {
  if (component) component->object.SetActive(on);
}

// A grey button takes no taps. It gets its own colours back afterwards.
void BeGray(Button& btn, bool isGray);
// Writes `num` into the button's child "RedPoint". At 0 or less it hides that instead, and may grey the button.
void SetRedPoint(Button& btn, int num, bool beGray);

// Scrolls the title in the child "LevelText" if it is wider than its box.
void CheckCurTextToMove(Object& mask);
// The same for any title whose parent is its mask.
void MoveTextIfTooWide(Text& title);
void StopTextMove(Text& songNameText);

}  // namespace UiTool

}  // namespace marvolune
