#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace marvolune {

// The first object shown on the screen at `path`, as the driver finds it; throws if none is.
engine::Object& OnScreen(std::string_view path);

// Whether `inner` lies within `outer`, both in the screen's pixels, to half a pixel of rounding.
bool Inside(const engine::Rect& inner, const engine::Rect& outer);

// The size of the type scale's step below `size`, as the eye compares counts side by side: 0 below the smallest.
float StepBelow(float size);

// Expects `count` whole at the size that it shrank to and inside its `pill`, and the pill inside `room`, which failures
// call `roomName`; `where` says which case failed. Gives the size that the count is set at.
float CheckWhole(engine::Object& pill, const engine::Text& count, const engine::Rect& room, std::string_view roomName,
                 const std::string& where);

// A head's energy beside its balances, as its tests show it: energy full and past its most by ads and rewards (it has
// no cap), beside no balances and balances of millions.
struct HeadCounts {
  int power, coins, diamonds;
};
inline constexpr int kHeadMostPower = 30;

// Calls `check` with every case of `HeadCounts` in every language, the language set; `where` names the case for a
// failure.
void ForEachHeadCase(const std::function<void(const HeadCounts&, const std::string& where)>& check);

}  // namespace marvolune
