/*
 * Checks the menu's rules on plain rows and numbers, without booting the game. Two helpers turn
 * ids into rows and rows back into ids, so that a whole list can be compared at once; a row
 * without a song reads as -1.
 */
#include "menu/menu_rules.h"

#include <gtest/gtest.h>

#include "catalogue/records/level.h"

namespace marvolune::menu_rules {
namespace {

// Each call makes a record of its own, so two rows of one song share only its id, and the rules
// have to compare ids, not pointers.
LevelRow Song(int level) { return RowOf(std::make_shared<Level>(Level{.level = level})); }

std::vector<int> IdsOf(const LevelRows& rows) {
  std::vector<int> ids;
  for (const LevelRow& row : rows) ids.push_back(row->Content ? row->Content->level : -1);
  return ids;
}

TEST(MenuRules, ASongRepeatedInTheSecondHalfIsShownOnceAtItsFirstPlace) {
  // Of six rows the second half starts at the fourth: 3 is new and stays, while 2 and 1 were shown
  // before and go.
  LevelRows rows = {Song(1), Song(2), RowOf(DynamicItemType::SongBox), Song(3), Song(2), Song(1)};
  RemoveRepeatedSongs(rows);
  EXPECT_EQ(IdsOf(rows), (std::vector<int>{1, 2, -1, 3}));

  LevelRows firstHalf = {Song(1), Song(1), Song(2), Song(3)};
  RemoveRepeatedSongs(firstHalf);
  EXPECT_EQ(IdsOf(firstHalf), (std::vector<int>{1, 1, 2, 3})) << "the first half keeps all of its rows";
}

TEST(MenuRules, OnlyTheChosenSongCarriesSuggestionsAndEveryPlaceIsNotedOnce) {
  LevelRows rows = {Song(4), RowOf(DynamicItemType::Feedback), Song(7), Song(4), Song(9)};
  rows[0]->recommendList = {Song(1)};  // left from an earlier fill
  std::map<int, int> levels, suggestions = {{5, 0}};
  int asked = 0;
  HangRecommendations(rows, 7, {levels, suggestions}, [&](int level) {
    ++asked;
    EXPECT_EQ(level, 7);
    return LevelRows{Song(5), Song(6), Song(5)};
  });
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(rows[0]->recommendList.empty());
  EXPECT_EQ(IdsOf(rows[2]->recommendList), (std::vector<int>{5, 6, 5}));
  // Places count different songs, not rows: 9 stands in the fifth row but gets 2, since the
  // feedback row and the second 4 take no number.
  EXPECT_EQ(levels, (std::map<int, int>{{4, 0}, {7, 1}, {9, 2}}));
  // 6 gets 0 and not 1, because 5 was noted before the call and uses up no number.
  EXPECT_EQ(suggestions, (std::map<int, int>{{5, 0}, {6, 0}})) << "what was there stays, and counting starts at 0";

  EXPECT_EQ(CellHeight(*rows[2]), kCellHeight + kSuggestionsHeight);
  EXPECT_EQ(CellHeight(*rows[0]), kCellHeight);
}

TEST(MenuRules, PlacesAndJumpsStayInTheList) {
  const LevelRows rows = {RowOf(DynamicItemType::SongBox), Song(3), Song(8), Song(3)};
  EXPECT_EQ(PlaceOfSong(rows, 3), 1);
  EXPECT_EQ(PlaceOfSong(rows, 5), std::nullopt);
  EXPECT_EQ(ClampToList(9, 4), 3);
  EXPECT_EQ(ClampToList(-2, 4), 0);
  // An empty list gives 0, which is no row of it, so a caller still has to ask whether there are
  // rows.
  EXPECT_EQ(ClampToList(3, 0), 0);
}

TEST(MenuRules, OnlyNewSongsThatWereNotLookedAtCount) {
  const LevelRows rows = {Song(1), Song(2), Song(3), RowOf(DynamicItemType::Feedback)};
  // 2 and 3 are new and listed, 3 has been looked at and 9 isn't in the list, which leaves one.
  EXPECT_EQ(CountUnseenNewSongs(rows, {2, 3, 9}, {3}), 1);
  EXPECT_EQ(CountUnseenNewSongs(rows, {}, {}), 0);
}

TEST(MenuRules, TheStripCentresItsTabWithoutShowingEmptySpace) {
  struct Case {
    float view, content, x, width, offset;
  };
  for (const Case& c :
       {Case{700, 600, 300, 100, 0},  // narrower than the screen: it stays put
        Case{700, 2000, 50, 100, 0},  // the first tabs: no space before the start
        Case{700, 2000, 1000, 100, -700}, Case{700, 2000, 1900, 100, -1300}}) {  // the last one sits at the right edge
    EXPECT_FLOAT_EQ(TabStripOffset(c.view, c.content, c.x, c.width), c.offset) << c.x;
  }
}

TEST(MenuRules, OnlyLongFlatSwipesChangeTheTab) {
  struct Case {
    Vec2 moved;
    int swipe;
  };
  // A move of 100 is still too short and 150 is enough, unless the finger went further up or down
  // than sideways.
  for (const Case& c : {Case{{150, 20}, 1}, Case{{-150, -20}, -1}, Case{{100, 0}, 0}, Case{{-100, 0}, 0},
                        Case{{150, 160}, 0}, Case{{-150, 160}, 0}, Case{{0, -300}, 0}}) {
    EXPECT_EQ(SwipeOf(c.moved), c.swipe) << c.moved.x << "," << c.moved.y;
  }
  const std::vector<int> ids = {-1, 0, 3, 5};
  // Here -1 is the search tab's id, while a missing neighbour is nullopt, so the two can't be
  // confused.
  EXPECT_EQ(NeighbourTab(ids, 0, -1), -1) << "the search tab is left of the first";
  EXPECT_EQ(NeighbourTab(ids, 3, 1), 5);
  EXPECT_EQ(NeighbourTab(ids, 5, 1), std::nullopt);
  EXPECT_EQ(NeighbourTab(ids, -1, -1), std::nullopt);
}

TEST(MenuRules, TheGuideCountsATapOnTheEdgeAsInside) {
  const std::vector<Vec3> corners = {{10, 20, 0}, {10, 60, 0}, {110, 60, 0}, {110, 20, 0}};
  // The corners span x from 10 to 110; a hundredth beyond the edge still counts, two hundredths
  // don't.
  EXPECT_TRUE(InRange({110.01f, 20, 0}, corners));
  EXPECT_TRUE(InRange({60, 40, 0}, corners));
  EXPECT_FALSE(InRange({110.02f, 40, 0}, corners));
  EXPECT_FALSE(InRange({60, 19.9f, 0}, corners));
}

}  // namespace
}  // namespace marvolune::menu_rules
