#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kit/prelude.h"

namespace marvolune {

// The offer to play without ads. Alone it sells one product of a ladder of four prices, whose step on offer moves
// toward the cheaper end by launches and by openings; as bundles it sells the same right with coins, on other keys.
namespace NoAdLadder {

inline constexpr int kSteps = 4;
inline constexpr int kLastStep = kSteps - 1;

// What the rule reads: the step saved, and the counts it steps by.
struct Facts {
  int index = 0;                   // the step saved
  int launchCount = 0;             // launches of the game, this one included
  int sessionCount = 0;            // the ladder steps in every launch whose count is a multiple of this
  int openCount = 0;               // openings of the offer in this launch
  int activeCount = 0;             // and at every opening whose count is a multiple of this
  bool steppedThisLaunch = false;  // by the launch rule
  bool ownsOlderProduct = false;
  int oldUserIndex = 0;  // the step below which an owner of the older product never stands
};

struct Step {
  int index = 0;
  bool steppedThisLaunch = false;
  bool changed = false;  // the index differs from the one saved, so the save is to be stored
};

// One run of the rule. A step caps at the last; the launch rule steps once a launch, the opening rule each time that
// it holds, so an opening that runs the rule twice may step twice.
Step Next(const Facts& facts);

// x is a multiple of y; for y 0 only 0 is.
constexpr bool MultipleOf(int x, int y) { return y == 0 ? x == 0 : x % y == 0; }

// The single offer's catalogue key of a step; empty outside the ladder.
std::string SingleKey(int index);
// The discount shown at a step, from the configured list; 0 where the list has no entry.
int Discount(const std::vector<int>& discounts, int index);

// A bundle of the other form: its key, and the coins that come with the right (0 for none).
struct Bundle {
  const char* key;
  int coins;
};
inline constexpr std::array<Bundle, 5> kBundles{{{"NO_AD_NO1_iOS", 8000},
                                                 {"NO_AD_NO2_iOS", 6000},
                                                 {"NO_AD_NO3_iOS", 4000},
                                                 {"NO_AD_iOS", 2000},
                                                 {"NO_AD_NO4_iOS", 0}}};
// The bundle of a catalogue key; none for a key that isn't one.
std::optional<Bundle> BundleOf(const std::string& key);
// Whether the offer, in either form, sells this catalogue key.
bool Sells(const std::string& key);

}  // namespace NoAdLadder
}  // namespace marvolune
