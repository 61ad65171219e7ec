#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {

// A text that counts a time down (or up) once a second. Left alone it counts down to the start of the next game
// day; `SetRefreshTime` gives it a time of its own. A `LocalizedText` on the same object becomes the label in front of
// the time ("Ends in 02h 05m"). Switching the object off stops it; switching it on starts again from its time.
// Each tick reads the game's clock (`TimeTool::CurTotleSecond`), so a clock that jumps (a machine that slept, a
// frame that took long) shows the time left at the next tick rather than one second less.
class TimeCountDown : public Component {
 public:
  static constexpr bool kCopied = false;

  // Seconds, counted from now; on a switched-off object, from when it is switched on. The first value shown is
  // already a step on: from 3 it reads 2, 1 and 0, a second apart, and stays at 0.
  void SetRefreshTime(int64_t seconds);

  // Set these before the object first wakes.
  bool decrease = true;    // counts down, and stops at 0; counting up never stops
  bool useTime3 = false;   // with three units: "01h 02m 05s"
  bool useSimple = false;  // as a clock: "01:02"

 private:
  void OnAwake() override;
  void OnEnable() override;
  void Restart();
  Routine Tick();
  // What it shows at game second `now`.
  int64_t ValueAt(int64_t now) const { return _time + _eachTime * (now - _startSecond + 1); }
  void Show(int64_t seconds);

  Ref<Text> _text;
  std::string _label;  // a term
  bool _manul = false, _combine = false;
  int64_t _time = 0;
  int _eachTime = -1;
  int64_t _startSecond = 0;  // the game second it started at, `TimeTool::CurTotleSecond`
};

}  // namespace marvolune
