#pragma once

#include <string_view>

#include "popups/framework/extra_data.h"

// From the rewards of the configuration to the cells that the facade grants and the reward popup shows.
// An id that names no song is logged and passed over.
namespace marvolune {

struct Redeem;
struct StoryRewardData;

// What a story chapter gives, of one type.
struct StoryReward {
  PassRewardType type{};
  std::vector<std::string> valueList;
};

// Whether a reward's value is a count, and whether it is the id of something to own.
bool IsNumsResRewardType(PassRewardType type);
bool IsOnlyResRewardType(PassRewardType type);

// The parts between commas, empty ones too.
std::vector<std::string> ToStringArray(std::string_view str);

// Leaves out what the player owns, except for emotes.
RewardQueue ToRewardDataQueue(const std::vector<Redeem>& reemList);
// A chapter gives songs, weapons, decorations, coins, sting props, energy and emotes; these come last, in one cell.
RewardQueue ToRewardDataQueue(const StoryReward& reward);
// Likewise, but without the songs, weapons and decorations that the player owns.
RewardQueue ToRewardDataList(const StoryRewardData& reward);

}  // namespace marvolune
