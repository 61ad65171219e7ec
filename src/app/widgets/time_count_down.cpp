/*
 * Writes a time into a Text and refreshes it once a second from the game clock. OnEnable, which
 * SetRefreshTime also calls on an active object, leads to Restart; that notes the starting second
 * and launches Tick, which takes each value from ValueAt and passes it to Show for formatting.
 */
#include "app/widgets/time_count_down.h"

#include <algorithm>

#include "app/clock/time_tool.h"
#include "engine/core/format.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"

namespace marvolune {
namespace {

constexpr double kTickSeconds = 1;

}  // namespace

void TimeCountDown::SetRefreshTime(int64_t seconds) {
  _time = seconds;
  // Keeps Restart from replacing this time with the one for the next day, on later enables too.
  _manul = true;
  if (IsActiveAndEnabled()) OnEnable();
}

void TimeCountDown::OnAwake() {
  _text = object.Get<Text>();
  // A longer unit word must not push the time out of its box.
  const TextFormat& format = _text->GetFormat();
  if (format.minSize <= 0) _text->SetBestFit(format.size * kLeastFit, format.size);
  _eachTime = decrease ? -1 : 1;
}

void TimeCountDown::OnEnable() {
  if (const Ref<LocalizedText> localized = object.Get<LocalizedText>(); localized && !localized->TermKey().empty()) {
    _combine = true;
    _label = localized->TermKey();
  }
  Restart();
}

void TimeCountDown::Restart() {
  if (!_manul) _time = TimeTool::RefreshTime(TimeTool::kDayStartHour);
  _text->SetText(TimeTool::ToTimeStr(_time));
  _startSecond = TimeTool::CurTotleSecond();
  // Without this, a second SetRefreshTime would leave two tickers writing to one text.
  StopAllRoutines();
  StartRoutine(Tick());
}

// Counting down, it shows 0 once and stops there, however far past the end the clock has gone.
Routine TimeCountDown::Tick() {
  while (true) {
    // With _time 10 and 12 seconds gone, ValueAt gives 10 - 13 = -3, shown as 0.
    const int64_t seconds = std::max<int64_t>(ValueAt(TimeTool::CurTotleSecond()), 0);
    Show(seconds);
    if (_eachTime < 0 && seconds == 0) co_return;
    co_await Seconds(kTickSeconds);
  }
}

void TimeCountDown::Show(int64_t seconds) {
  if (useSimple) {
    _text->SetText(TimeTool::ToTimeStrSimple(seconds));
    return;
  }
  const std::string time = useTime3 ? TimeTool::ToTimeStr3(seconds) : TimeTool::ToTimeStr(seconds);
  _text->SetText(_combine ? Format("{0} {1}", Translate(_label), time) : time);
}

}  // namespace marvolune
