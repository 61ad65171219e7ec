/*
 * Checks the rules for which scenes are open to a player and how their cells are ordered, on small
 * hand-made tables with no stage or popup. Offers, keyed by pack id, name the scene that a pack
 * unlocks; purchases matched against them give the bought scenes, and these in turn decide whether
 * a scene is open.
 */
#include "equipment/scenes/scene_choice.h"

#include <gtest/gtest.h>

namespace marvolune {
namespace {

using namespace SceneChoice;

// Offers are stored under their own ids, so an id given twice would keep its last theme.
Offers OffersOf(std::initializer_list<std::pair<int, Theme>> list) {
  Offers offers;
  for (const auto& [id, theme] : list) {
    auto offer = std::make_shared<GiftEntry>();
    offer->id = id;
    offer->theme = theme;
    offers[id] = offer;
  }
  return offers;
}

TEST(SceneChoice, AStoredChoiceOfNoughtIsTheNormalScene) {
  EXPECT_EQ(Selected(0), int(Theme::Normal));
  EXPECT_EQ(Selected(int(Theme::Classic)), int(Theme::Classic));
  EXPECT_EQ(Selected(int(Theme::Chrismas)), int(Theme::Chrismas));
}

TEST(SceneChoice, TheLastOfferThatNamesASceneUnlocksIt) {
  const Offers offers = OffersOf({{11, Theme::Summer}, {12, Theme::Chrismas}, {13, Theme::Summer}});
  // Packs 11 and 13 both name Summer, and 13 wins.
  EXPECT_EQ(OfferOf(int(Theme::Summer), offers)->id, 13);
  EXPECT_EQ(OfferOf(int(Theme::Chrismas), offers)->id, 12);
  EXPECT_EQ(OfferOf(int(Theme::WorldCup), offers), nullptr);
  // Null means here that no pack is needed, while for WorldCup above it means that no offer names
  // the scene.
  for (int always : {0, int(Theme::Normal), int(Theme::Classic)}) EXPECT_EQ(OfferOf(always, offers), nullptr);
}

TEST(SceneChoice, BoughtPacksUnlockTheirScenesAndTheDefaultsAreAlwaysOpen) {
  const Offers offers = OffersOf({{11, Theme::Summer}, {12, Theme::Chrismas}, {14, Theme::WorldCup}});
  Purchases purchases;
  purchases[11].isPuchased = true;
  purchases[12].isPuchased = false;
  purchases[99].isPuchased = true;  // a pack the configuration dropped
  const std::vector<int> bought = BoughtScenes(purchases, offers);
  // Only pack 11 counts: 12 is recorded but not bought, 14 has no record, and 99 has no offer to
  // name a scene.
  EXPECT_EQ(bought, std::vector<int>{int(Theme::Summer)});

  struct Case {
    Theme scene;
    bool unlocked;
  };
  for (const Case& c : {Case{Theme::Classic, true}, Case{Theme::Normal, true}, Case{Theme::Summer, true},
                        Case{Theme::Chrismas, false}, Case{Theme::WorldCup, false}})
    EXPECT_EQ(IsUnlocked(int(c.scene), bought), c.unlocked) << NameOf(c.scene);
}

TEST(SceneChoice, TheFirstCellLeadsThenTheUnlockedThenThoseOnSale) {
  struct Case {
    const char* what;
    std::vector<Cell> cells;
    std::vector<int> order;
  };
  // The answers are positions in the list, not the third number of a cell. In the last case cell 0
  // leads and the others hold earlier places 4, 2, 1 and 3, so sorting by those gives 3, 2, 4, 1.
  const Case cases[] = {
      {"empty", {}, {}},
      {"the first stays first even locked", {{false, false, 0}, {true, false, 1}, {false, true, 2}}, {0, 1, 2}},
      {"unlocked before on sale, in list order",
       {{true, false, 0}, {false, true, 1}, {true, false, 2}, {false, false, 3}, {true, false, 4}},
       {0, 2, 4, 1, 3}},
      {"the rest keep their earlier places",
       {{true, false, 0}, {false, false, 4}, {false, false, 2}, {false, true, 1}, {false, false, 3}},
       {0, 3, 2, 4, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Order(c.cells), c.order) << c.what;
}

}  // namespace
}  // namespace marvolune
