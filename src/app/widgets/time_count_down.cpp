#include "app/widgets/time_count_down.h"

#include "app/clock/time_tool.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"

namespace marvolune {

void TimeCountDown::SetRefreshTime(int64_t seconds) {
  _givenTime = seconds;
  if (IsActiveAndEnabled()) OnEnable();
}

void TimeCountDown::CopyFrom(const TimeCountDown& source, const CopyMap&) {
  decrease = source.decrease;
  useTime3 = source.useTime3;
  useSimple = source.useSimple;
}

void TimeCountDown::OnAwake() {
  _text = object.Get<Text>();
  const TextFormat& format = _text->GetFormat();
  if (format.minSize <= 0) _text->SetBestFit(format.size / 2, format.size);
}

void TimeCountDown::OnEnable() {
  const int64_t seconds = _givenTime ? *_givenTime : TimeTool::RefreshTime(TimeTool::kDayStartHour);
  _text->SetText(TimeTool::ToTimeStr(seconds));
  StopAllRoutines();
  StartRoutine(Tick(seconds));
}

Routine TimeCountDown::Tick(int64_t seconds) {
  while ((seconds += decrease ? -1 : 1) >= 0) {
    _text->SetText(Describe(seconds));
    co_await Seconds(1);
  }
}

std::string TimeCountDown::Describe(int64_t seconds) const {
  if (useSimple) return TimeTool::ToTimeStrSimple(seconds);
  const std::string time = useTime3 ? TimeTool::ToTimeStr3(seconds) : TimeTool::ToTimeStr(seconds);
  const Ref<LocalizedText> label = object.Get<LocalizedText>();
  return label && !label->GetTerm().empty() ? Translate(label->GetTerm()) + " " + time : time;
}

Ref<TimeCountDown> TimeTool::AddTimeCountDown(Text& text, int64_t time, bool useTime3) {
  const Ref<TimeCountDown> countDown = text.object.GetOrAdd<TimeCountDown>();
  countDown->useTime3 |= useTime3;
  countDown->SetRefreshTime(time);
  return countDown;
}

}  // namespace marvolune
