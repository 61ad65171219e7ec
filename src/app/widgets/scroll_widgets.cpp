/*
 * Holds three independent helpers for scrolling lists. One shows a scroll bar while its value
 * changes, one nudges a strip at each click, and one slides a strip of buttons in timed steps. The
 * last two share `MoveOneStep`, which moves a strip by a tenth of the distance it is given.
 */
#include "app/widgets/scroll_widgets.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace marvolune {
namespace {

constexpr float kSmallestHandle = 0.01f;
constexpr int kMoveSteps = 10;
constexpr float kMoveStepSeconds = 0.05f;
constexpr float kButtonGap = 20;

void MoveOneStep(Object& strip, float distance) {
  strip.SetLocalPosition(strip.LocalPosition() + kRight * (distance / kMoveSteps));
}

}  // namespace

void AdapterContext::Start() {
  _scrollBar = object.Find<Scrollbar>("ScrollbarVertical");
  SetScrollBar();
}

void AdapterContext::SetScrollBar() {
  EnableScrollBar(false);
  // Drops the earlier listener, so that repeated calls do not stack up. A bar whose handle is too
  // small gets no new one and stays hidden.
  Unlisten(_scrollBar->onValueChanged);
  if (_scrollBar->Size() > kSmallestHandle) Listen(_scrollBar->onValueChanged, &AdapterContext::OnSlide);
}

void AdapterContext::OnSlide() {
  EnableScrollBar(true);
  // Each change restarts the wait: with a pause of 1 second, changes at 0 and 0.8 hide the bar at
  // 1.8.
  _countdown.Stop();
  _countdown = CallAfter(ScrollBarDisableTime, [this] { EnableScrollBar(false); });
}

void AdapterContext::EnableScrollBar(bool on) {
  if (std::exchange(_scrollBarEnable, on) == on) return;
  if (const Ref<Image> background = _scrollBar->object.Get<Image>()) background->SetEnabled(on);
  _scrollBar->SetInteractable(on);
}

void MoveScrollBtn::Start() {
  if (LeftBtn) Listen(LeftBtn->onClick, &MoveScrollBtn::ClickBTN);
}

void MoveScrollBtn::StartMove(float distance) { MoveOneStep(*content, distance); }

void scrollBarClick::Start() {
  content = object.Find("Viewport/Content");
  Log("{} x {}", content->Rectangle().Size().x, content->Rectangle().Size().y);
  for (int i = 0; i < content->ChildCount(); ++i) {
    Object& child = content->Child(i);
    // Widths of 100 and 150 give positions 0 and 120 and, once the last gap is taken off, a length
    // of 270.
    lengthPos.push_back(length);
    length += child.Rectangle().Size().x + kButtonGap;
    Listen(buttons.emplace_back(child.Get<Button>())->onClick, [this, i] { ClickBTN(i); });
    Log("{}", child.name);
  }
  length -= kButtonGap;
  Log("{}", length);
}

void scrollBarClick::ClickBTN(int index) {
  Log("BTN {}  pos{}", index, lengthPos.at(index));
  const float offCentre = buttons[index]->object.Position().x - HalfScreen;
  if (offCentre != 0) StartRoutine(StartMove(offCentre));
}

Routine scrollBarClick::StartMove(float distance) {
  for (int step = 0; step < kMoveSteps; ++step) {
    MoveOneStep(*content, distance);
    // Neither end of the strip comes away from its edge of the screen.
    Vec3 position = content->Position();
    // A strip of 1500 may stand between 1080 - 1500 = -420 and 0. For one shorter than the screen
    // the inner minimum makes both bounds 0, as `std::clamp` needs a lower bound no greater than
    // the upper.
    position.x = std::clamp(position.x, std::min(2 * HalfScreen - length, 0.0f), 0.0f);
    content->SetPosition(position);
    co_await Seconds(kMoveStepSeconds);
  }
}

}  // namespace marvolune
