#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {

// Counts the seconds in the text on its object: to the start of the next game day, unless it is given a time.
// If the text was made from a term, that term's words stand before the time.
class TimeCountDown : public Component {
 public:
  // Whenever the object is shown, the count starts again from here.
  void SetRefreshTime(int64_t seconds);
  void CopyFrom(const TimeCountDown& source, const CopyMap&);

  bool decrease = true;
  bool useTime3 = false;   // three units instead of two
  bool useSimple = false;  // like a clock, and with no words before it

 private:
  void OnAwake() override;
  void OnEnable() override;
  Routine Tick(int64_t seconds);
  std::string Describe(int64_t seconds) const;

  Ref<Text> _text;
  std::optional<int64_t> _givenTime;
};

namespace TimeTool {

Ref<TimeCountDown> AddTimeCountDown(Text& text, int64_t time, bool useTime3 = false);

}  // namespace TimeTool

}  // namespace marvolune
