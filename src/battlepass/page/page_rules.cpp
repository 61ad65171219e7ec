/*
 * Turns the player's progress into the values that the page, its cells and the menu's button show,
 * with functions that keep no state between calls. A cell takes two steps: `StateOf` picks one
 * state from the facts about it, and `LookOf` turns that state into the children to show, from
 * which `Claimable` reads the answer back. `BarOf` fills and labels the head's bar, and
 * `MenuLevelLabel` reworks such a label for the menu.
 */
#include "battlepass/page/page_rules.h"

#include <charconv>

#include "app/state/bp_model.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"

namespace marvolune::page_rules {

float RowFill(int row, int curLevel, int nextLevel, int curExp, int nextLevelExp) {
  if (row < curLevel) return 1;
  if (row > curLevel) return 0;
  // Also keeps a requirement of zero out of the division: with 50 of 200 experience the row gives
  // 0.25, with 50 of 0 it gives 1.
  if (curLevel == nextLevel || nextLevelExp <= 0) return 1;
  return static_cast<float>(curExp) / static_cast<float>(nextLevelExp);
}

bool GrantedById(PassRewardType type) {
  switch (type) {
    case PassRewardType::Level:
    case PassRewardType::Weapon:
    case PassRewardType::Decoration:
    case PassRewardType::BpSeasion:
    case PassRewardType::Gift:
    case PassRewardType::Others: return true;
    default: return false;
  }
}

int ClaimableCount(std::span<const PassEntity> levels, int level, bool purchased, const TakenFn& taken) {
  int count = 0;
  bool paidDone = false, freeDone = false;
  // `level` is itself included, so level 2 looks at rows 0, 1 and 2; a level past the list stops
  // at the last row.
  for (int row = 0; row <= level && row < static_cast<int>(levels.size()); ++row) {
    const std::vector<PassRewardEntity>& rewards = levels[row].passRewardEntities;
    if (rewards.size() > IBpModel::kPaidRow) {
      const PassRewardEntity& paid = rewards[IBpModel::kPaidRow];
      paidDone = paid.passRewardType == PassRewardType::Null || taken(paid);
    }
    if (rewards.size() > IBpModel::kFreeRow) {
      const PassRewardEntity& free = rewards[IBpModel::kFreeRow];
      freeDone = free.passRewardType == PassRewardType::Null || taken(free);
    }
    // Each side counts by itself: a row with both rewards untaken adds 2 with the pass and 1
    // without it.
    if (!paidDone && purchased) ++count;
    if (!freeDone) ++count;
  }
  return count;
}

// The order of the checks matters: a row not reached is `Ahead` even if its reward is taken, and a
// paid cell without the pass waits for it whether taken or not.
CellState StateOf(bool paid, bool reached, bool purchased, bool taken) {
  if (!reached) return CellState::Ahead;
  if (paid && !purchased) return CellState::WaitingForPass;
  return taken ? CellState::Taken : CellState::Claimable;
}

CellLook LookOf(bool paid, CellState state) {
  switch (state) {
    // For a paid cell this equals the look of `WaitingForPass`, so the two states can't be told
    // apart from the look alone.
    case CellState::Ahead: return {.consumeMask = paid, .freeMask = !paid};
    case CellState::WaitingForPass: return {.consumeMask = true};
    case CellState::Claimable: return {.reward = true, .moveLine = true};
    case CellState::Taken: return {.get = true};
  }
  return {};
}

bool Claimable(const CellLook& look) { return !look.consumeMask && !look.freeMask && !look.get; }

Route ReturnRoute(ListPage back, int battlePassRow) {
  switch (back) {
    case ListPage::BattlePass: return {ListPage::BattlePass, battlePassRow};
    case ListPage::Story: return {ListPage::Story, std::nullopt};
    default: return {ListPage::MainMenu, std::nullopt};
  }
}

std::optional<ListItem> ListItemOf(PassRewardType type, int songId, int amount, const std::string& nameTerm) {
  switch (type) {
    case PassRewardType::Level: return ListItem{"song_" + std::to_string(songId), 1};
    case PassRewardType::Coin: return ListItem{"coin", amount};
    case PassRewardType::Weapon: return ListItem{nameTerm, 1};
    case PassRewardType::ScProp: return ListItem{"sting", amount};
    default: return std::nullopt;
  }
}

Bar BarOf(int curLevel, int nextLevel, int curExp, int nextLevelExp) {
  if (nextLevel == curLevel) return {1, Translate("bp/Max"), Grouped(curLevel)};
  const float fill = nextLevelExp > 0 ? static_cast<float>(curExp) / static_cast<float>(nextLevelExp) : 1;
  return {fill, Fraction(curExp, nextLevelExp), Grouped(nextLevel)};
}

// The whole label must parse as a number to be lowered: "8" at a fill of 0.25 gives "7", while "8"
// at 1 stays "8".
std::string MenuLevelLabel(const std::string& pageLabel, float fill) {
  int level = 0;
  const char* end = pageLabel.data() + pageLabel.size();
  const auto [at, error] = std::from_chars(pageLabel.data(), end, level);
  if (error != std::errc() || at != end || pageLabel.empty() || fill >= 1) return pageLabel;
  return std::to_string(level - 1);
}

}  // namespace marvolune::page_rules
