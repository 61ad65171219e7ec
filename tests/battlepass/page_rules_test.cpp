/*
 * Checks the battle pass page's rules as plain function calls, with no screen or game booted.
 * Small tables of inputs go through the row fill, the count of claimable cells, the look of a
 * cell, the return route, the menu label and the reported item. Each test builds its own data, so
 * the order they run in doesn't matter. Cell looks are tested through two calls in a row: StateOf
 * reduces the flags to a state, and LookOf turns that into the visible children.
 */
#include "battlepass/page/page_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace marvolune::page_rules {
namespace {

using Type = PassRewardType;

// The paid reward comes first and is the one marked consume. The ids are "p" or "f" plus the row
// number, so a test can mark a single cell as taken, such as "p0".
PassEntity Row(Type paid, Type free, int id) {
  return {.level = id,
          .passRewardEntities = {
              {.passRewardType = paid, .value = "1", .consume = true, .combinedId = "p" + std::to_string(id)},
              {.passRewardType = free, .value = "1", .combinedId = "f" + std::to_string(id)}}};
}

TEST(PageRules, RowFillFollowsTheLevelReached) {
  struct Case {
    int row, curLevel, nextLevel, curExp, nextLevelExp;
    float fill;
  };
  // At level 2, row 2 is in progress and fills by 5 / 20 = 0.25. In the fourth case the level
  // equals the next level, so the row is full even with 0 experience.
  for (const Case& c : {Case{0, 2, 3, 5, 20, 1}, Case{2, 2, 3, 5, 20, 0.25f}, Case{3, 2, 3, 5, 20, 0},
                        Case{9, 9, 9, 0, 2147483647, 1}, Case{0, 0, 1, 0, 20, 0}}) {
    EXPECT_FLOAT_EQ(RowFill(c.row, c.curLevel, c.nextLevel, c.curExp, c.nextLevelExp), c.fill)
        << "row " << c.row << " at level " << c.curLevel;
  }
}

TEST(PageRules, ClaimableCountsReachedCellsNotTaken) {
  const std::vector<PassEntity> pass{Row(Type::Coin, Type::Coin, 0), Row(Type::Null, Type::Level, 1),
                                     Row(Type::Weapon, Type::Null, 2), Row(Type::Coin, Type::Coin, 3)};
  std::set<std::string> taken;
  // Holds the set by reference, so assigning to it further down changes what later counts see.
  const TakenFn isTaken = [&](const PassRewardEntity& reward) { return taken.contains(reward.combinedId); };

  // A new player at level 0 has the free cell; the paid one only with the pass.
  EXPECT_EQ(ClaimableCount(pass, 0, false, isTaken), 1);
  EXPECT_EQ(ClaimableCount(pass, 0, true, isTaken), 2);
  // Empty cells count for nothing; rows past the level neither.
  EXPECT_EQ(ClaimableCount(pass, 2, false, isTaken), 2);
  // Four are f0, p0, f1 and p2.
  EXPECT_EQ(ClaimableCount(pass, 2, true, isTaken), 4);
  taken = {"f0", "f1", "p0"};
  // Of those four only p2 is left.
  EXPECT_EQ(ClaimableCount(pass, 2, true, isTaken), 1);
  // A level past the last row is accepted and adds both cells of row 3 to p2.
  EXPECT_EQ(ClaimableCount(pass, 99, true, isTaken), 3);
}

TEST(PageRules, EachStateShowsItsChildren) {
  struct Case {
    bool paid, reached, purchased, taken;
    CellLook look;
    bool claimable;
  };
  // Being reached and, for a paid cell, the pass are decided before taken, so a taken cell can
  // still show its mask. A free cell ignores the purchase.
  const Case cases[] = {
      {true, false, true, false, {.consumeMask = true}, false},
      {false, false, false, false, {.freeMask = true}, false},
      {false, false, true, true, {.freeMask = true}, false},
      {true, true, false, false, {.consumeMask = true}, false},
      {true, true, false, true, {.consumeMask = true}, false},  // taken, but still behind the pass
      {true, true, true, false, {.reward = true, .moveLine = true}, true},
      {true, true, true, true, {.get = true}, false},
      {false, true, false, false, {.reward = true, .moveLine = true}, true},
      {false, true, false, true, {.get = true}, false},
  };
  for (const Case& c : cases) {
    const CellLook look = LookOf(c.paid, StateOf(c.paid, c.reached, c.purchased, c.taken));
    EXPECT_EQ(look, c.look) << c.paid << c.reached << c.purchased << c.taken;
    EXPECT_EQ(Claimable(look), c.claimable) << c.paid << c.reached << c.purchased << c.taken;
  }
}

TEST(PageRules, ReturnRouteGoesWhereTheRunAsked) {
  // The row survives only for the battle pass; the other pages drop the 12.
  EXPECT_EQ(ReturnRoute(ListPage::BattlePass, 12), (Route{ListPage::BattlePass, 12}));
  EXPECT_EQ(ReturnRoute(ListPage::Story, 12), (Route{ListPage::Story, std::nullopt}));
  EXPECT_EQ(ReturnRoute(ListPage::MainMenu, 12), (Route{ListPage::MainMenu, std::nullopt}));
  EXPECT_EQ(ReturnRoute(ListPage::OtherPage, 3), (Route{ListPage::MainMenu, std::nullopt}));
}

TEST(PageRules, MenuButtonShowsTheLevelReached) {
  // The label names the level being worked towards, so a fill below 1 shows one less. Text that is
  // no number, "MAX" or empty, passes unchanged.
  EXPECT_EQ(MenuLevelLabel("5", 0.5f), "4");
  EXPECT_EQ(MenuLevelLabel("5", 1), "5");
  EXPECT_EQ(MenuLevelLabel("MAX", 0.5f), "MAX");
  EXPECT_EQ(MenuLevelLabel("", 0), "");
  EXPECT_EQ(MenuLevelLabel("1", 0), "0");
}

TEST(PageRules, ACellReportsWhatItHolds) {
  // Songs and weapons count as 1 even though the amount passed is 0.
  EXPECT_EQ(ListItemOf(Type::Level, 25, 0, ""), (ListItem{"song_25", 1}));
  EXPECT_EQ(ListItemOf(Type::Coin, 0, 100, ""), (ListItem{"coin", 100}));
  EXPECT_EQ(ListItemOf(Type::ScProp, 0, 3, ""), (ListItem{"sting", 3}));
  EXPECT_EQ(ListItemOf(Type::Weapon, 0, 0, "WeaponName/Comet"), (ListItem{"WeaponName/Comet", 1}));
  EXPECT_EQ(ListItemOf(Type::Decoration, 0, 0, "Crown"), std::nullopt);
  EXPECT_EQ(ListItemOf(Type::Power, 0, 5, ""), std::nullopt);
}

}  // namespace
}  // namespace marvolune::page_rules
