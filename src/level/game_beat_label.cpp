/*
 * Matches a level's words for what stands on a beat, ignoring case in `Contains` and
 * `isFunctionModel`, and turns exact rise words into a target type or a channel.
 */
#include "level/game_beat_label.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/log.h"

namespace marvolune::GameBeatLabel {
namespace {

// The unsigned parameters keep `std::tolower` defined for bytes above 127.
bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

// In the order of `RiseFlagType`.
constexpr std::initializer_list<Label> kChannels[] = {
    {RiseSting, StingRiseStart, StingRiseEnd, StingRiseWave},
    {RiseSting2, StingRiseStart2, StingRiseEnd2, StingRiseWave2},
    {RiseCube, CubeRiseStart, CubeRiseEnd, CubeRiseWave, RiseJiucai},
    {RiseCube2, CubeRiseStart2, CubeRiseEnd2, CubeRiseWave2, RiseJiucai2},
};

}  // namespace

bool Contains(std::string_view source, std::string_view value) {
  return value.empty() || !std::ranges::search(source, value, SameLetter).empty();
}

// The whole text must match: "Cube-Fake-Start" does, "cube-fake" doesn't.
bool isFunctionModel(std::string_view text) {
  return std::ranges::any_of(std::array{FakeCubeDefault, FakeStingDefault, FakeItemEnd},
                             [text](Label label) { return std::ranges::equal(text, label, SameLetter); });
}

// Only the bare rise words fit: "cube2-rise" gives `RiseCube`, but "cube2-rise-start" gives
// `Null`.
ParkourEnemyType GetRiseParkourType(Label label) {
  if (IsRiseCube(label)) return ParkourEnemyType::RiseCube;
  if (IsRiseJiucai(label)) return ParkourEnemyType::RiseJiucai;
  if (IsRiseSting(label)) return ParkourEnemyType::RiseSting;
  engine::LogError("qwv null {}", label);
  return ParkourEnemyType::Null;
}

RiseFlagType GetRiseFlagType(Label label) {
  for (size_t channel = 0; channel < std::size(kChannels); ++channel) {
    // The row's index is the channel, so "cube2-rise-wave", found in row 3, gives `CubeB`.
    if (std::ranges::count(kChannels[channel], label)) return static_cast<RiseFlagType>(channel);
  }
  engine::LogError("qwv  null ");
  return RiseFlagType::Null;
}

}  // namespace marvolune::GameBeatLabel
