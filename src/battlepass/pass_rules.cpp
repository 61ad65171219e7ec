/*
 * Turns a run's stars into experience, spends experience on levels, and makes a configured pass
 * fit for lookup by cell position. MendPass empties each cell that fails IsSoundReward, then adds
 * cells until the free row exists. No state is kept here: the caller passes in the progress or the
 * pass to change.
 */
#include "battlepass/pass_rules.h"

#include <climits>

#include "app/rules/reward_rules.h"
#include "app/state/bp_model.h"
#include "data/save/save_records.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace marvolune {
namespace {

// With an id that the level's other cell doesn't have.
void AddEmptyCell(std::vector<PassRewardEntity>& cells) {
  PassRewardEntity cell;
  cell.id = !cells.empty() && cells.front().id == 1 ? 2 : 1;
  cell.passRewardType = PassRewardType::Null;
  cell.consume = cells.size() == IBpModel::kPaidRow;
  cells.push_back(cell);
}

}  // namespace

int RunExpOf(int stars) {
  constexpr std::array kExpByStars{0, 2, 6, 10, 15, 30};
  return stars >= 0 && stars < std::ssize(kExpByStars) ? kExpByStars[stars] : 0;
}

// `levels` must ascend, and an entry's `exp` is the price of reaching it. From level 3 with 5 exp,
// adding 30 where level 4 costs 10 and level 5 costs 20 gives level 5 with 5 left.
void Climb(UsrSeasonData& progress, std::span<const PassEntity> levels, int addExp) {
  const int start = progress.level;
  // 64 bits wide, so that the sum can't overflow before the clamp below.
  int64_t exp = int64_t{progress.exp} + addExp;
  for (const PassEntity& next : levels) {
    if (next.level <= start) continue;
    if (exp < next.exp) break;
    exp -= next.exp;
    progress.level = next.level;
  }
  progress.exp = std::clamp<int64_t>(exp, INT_MIN, INT_MAX);
}

// Levels count from 0, so a pass of 50 ends at 49: from level 40 a boost of 20 gives 9, and from
// 49 on it gives 0.
int BoostTiers(int levels, int level, int boost) { return std::max(0, std::min(levels - level - 1, boost)); }

bool IsSoundReward(PassRewardType type, const std::string& value) {
  return (type != PassRewardType::Level && !IsNumsResRewardType(type)) || ParseInt(value);
}

void MendPass(BattlePass& pass) {
  for (PassEntity& level : pass.passEntities) {
    std::vector<PassRewardEntity>& cells = level.passRewardEntities;
    for (PassRewardEntity& cell : cells) {
      if (IsSoundReward(cell.passRewardType, cell.value)) continue;
      LogError("Level {} of pass {}: \"{}\" is no number", level.level, pass.id, cell.value);
      cell.passRewardType = PassRewardType::Null;
    }
    if (cells.size() <= IBpModel::kFreeRow) LogError("Level {} of pass {} lacks a reward", level.level, pass.id);
    while (cells.size() <= IBpModel::kFreeRow) AddEmptyCell(cells);
  }
}

}  // namespace marvolune
