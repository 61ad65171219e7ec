#pragma once

#include <span>

#include "data/config/data_assets.h"

// The arithmetic of a pass, and the repair of a faulty one.
namespace marvolune {

struct UsrSeasonData;

// What a run earns, before the daily limit.
int RunExpOf(int stars);

// Adds experience, and spends it on as many levels as it pays for. At the last level it piles up.
void Climb(UsrSeasonData& progress, std::span<const PassEntity> levels, int addExp);

// The levels that the boost adds to a player at `level` of a pass of `levels` levels: `boost`, or fewer near the end.
int BoostTiers(int levels, int level, int boost);

// False if a reward of this type needs a number, a song's or an amount, and the value is none.
bool IsSoundReward(PassRewardType type, const std::string& value);

// Cells are addressed by position, so a faulty or missing one is logged and becomes an empty one.
void MendPass(BattlePass& pass);

}  // namespace marvolune
