#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace engine {
class Button;
class Scrollbar;
}  // namespace engine

namespace marvolune {

// Shows the scroll bar in its child "ScrollbarVertical" while the list slides, and hides it again after a pause.
class AdapterContext : public Component {
 public:
  void SetScrollBar();
  void OnSlide();
  bool ScrollBarEnabled() const { return _scrollBarEnable; }
  void EnableScrollBar(bool on);
  void CopyFrom(const AdapterContext& source, const CopyMap&) { ScrollBarDisableTime = source.ScrollBarDisableTime; }

  float ScrollBarDisableTime = 1;  // seconds

 private:
  void Start() override;

  Ref<Scrollbar> _scrollBar;
  RoutineHandle _countdown;
  bool _scrollBarEnable = false;
};

// Nudges a strip by a tenth of `movedis` at each click.
class MoveScrollBtn : public Component {
 public:
  void ClickBTN() { StartMove(movedis); }
  void StartMove(float distance);

  Ref<Button> LeftBtn;
  Ref<Object> content;
  float movedis = 0;

 private:
  void Start() override;
};

// Slides the strip of buttons in "Viewport/Content" by as much as a clicked one is off the middle of the screen.
class scrollBarClick : public Component {
 public:
  static constexpr float HalfScreen = 540;

  void ClickBTN(int index);
  Routine StartMove(float distance);

  std::vector<Ref<Button>> buttons;
  std::vector<float> lengthPos;  // of each button along the strip
  Ref<Object> content;
  float length = 0;

 private:
  void Start() override;
};

class EnumDragBar : public Component {};

}  // namespace marvolune
