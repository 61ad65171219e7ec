/*
 * Boots the game to the menu with a save that has passed the beginner's guide, then clears that
 * flag and loads the menu scene again so that the guidance mask comes up. Taps go through the
 * driver in screen coordinates, while the mask, its hole and the song's button are measured as
 * world rectangles. The saved flag and the count of play signals heard then tell whether a tap
 * ended the guide and whether it reached the button.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/signals/app_signals.h"
#include "catalogue/play_signal.h"
#include "catalogue/records/level.h"
#include "catalogue/views/cells/base_level_view.h"
#include "data/save/usr_data_model.h"
#include "drive/driver.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "kit/kit.h"
#include "menu/view/guidance_mask.h"
#include "menu/view/menu_scroll_view.h"
#include "menu/view/menu_view.h"
#include "popups/framework/pop_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

class MenuGuideTest : public GameTest {
 protected:
  MenuGuideTest() {
    StoreSave(R"({"passBeginnerGuide":true,"passMusicStyleChoose":true,"lastPlayLevel":3})");
    Boot();
    RunUntil([] { return Scenes::ActiveName() == "MenuScene" && MenuView::Instance(); }, 60);
    RunFor(1);
    driver.emplace(*host);
  }

  // The menu as it comes after the beginner's song.
  void ComeBackBeforeTheGuide() {
    // The flag is cleared before the scene loads, so the new menu finds a player still to be
    // guided. The old view is kept to tell the new one from it while the load is under way.
    Get<IUsrDataModel>().PassBeginnerGuide = false;
    const Ref<MenuView> before = MenuView::Instance();
    Get<LoadSceneSignal>().Dispatch("MenuScene");
    RunUntil([&] { return MenuView::Instance() && MenuView::Instance() != before; });
    RunFor(0.5);
  }
  // Looked up anew at each call, because loading the scene again makes another mask; one kept from
  // before the load would be the old menu's.
  static Ref<GuidanceMask> Mask() { return Object::FindInScene("Menu")->GetBelow<GuidanceMask>(); }

  std::optional<drive::Driver> driver;
};

TEST_F(MenuGuideTest, TheListFillsOnlyTheCellsInViewWithTheirSongs) {
  const Ref<MenuScrollView> list = MenuScrollView::Instance();
  const std::vector<Ref<BaseLevelView>> cells = list->object.GetAllBelow<BaseLevelView>();
  ASSERT_FALSE(cells.empty());
  EXPECT_LT(cells.size(), list->items.size());
  std::set<int> shown;
  for (const Ref<BaseLevelView>& cell : cells) {
    // A cell counts only if it is on and holds a song; level 0 is passed over.
    if (cell->object.ActiveInHierarchy() && cell->Level != 0) shown.insert(cell->Level);
  }
  EXPECT_GT(shown.size(), 3u) << "each cell shows a song of its own";
  EXPECT_TRUE(shown.contains(3)) << "the list has come to the last played song";
  EXPECT_FALSE(Mask()->object.ActiveSelf()) << "a player past the guide never sees it";
}

TEST_F(MenuGuideTest, ATapBesideTheHoleEndsTheGuideAndStartsNothing) {
  ComeBackBeforeTheGuide();
  ASSERT_TRUE(Mask()->object.ActiveInHierarchy());
  const Heard plays(Get<DynamicLevelPlaySignal>());
  driver->TapAt({20, 900});
  EXPECT_FALSE(Mask()->object.ActiveSelf());
  EXPECT_TRUE(Get<IUsrDataModel>().PassBeginnerGuide);
  EXPECT_EQ(plays.Count(), 0);
}

TEST_F(MenuGuideTest, ATapOnThePlayButtonInTheHoleGoesThroughAndEndsTheGuide) {
  ComeBackBeforeTheGuide();
  ASSERT_TRUE(Mask()->object.ActiveInHierarchy());
  const Heard plays(Get<DynamicLevelPlaySignal>());
  const Rect hole = Mask()->noMaskField->WorldRect();
  const Ref<Object> play = Mask()->noMaskField->object.FindBelow("PlayBtn");
  const Rect button = play->Rectangle().WorldRect();
  EXPECT_TRUE(hole.Contains(button.Centre()));
  // The driver counts y from the top and world rectangles from the bottom, so y is turned over: on
  // a screen 960 high, a button centred at 200 is tapped at 760.
  driver->TapAt({button.Centre().x, static_cast<float>(host->screenHeight) - button.Centre().y});
  EXPECT_EQ(plays.Count(), 1);
  EXPECT_FALSE(Mask()->object.ActiveSelf());
  EXPECT_TRUE(Get<IUsrDataModel>().PassBeginnerGuide);
}

// A popup over the menu hides the bar's canvas, and the mask in it with it. A guide that begins under one must still
// frame the song and point at its button once the popup goes.
TEST_F(MenuGuideTest, AGuideBegunUnderAPopupFramesTheSongOnceThePopupCloses) {
  Get<IUsrDataModel>().PassBeginnerGuide = false;
  const Ref<MenuView> before = MenuView::Instance();
  Get<LoadSceneSignal>().Dispatch("MenuScene");
  RunUntil([&] { return MenuView::Instance() && MenuView::Instance() != before; });
  // The signal alone plays the popup here, sent before the half second in which the guide begins.
  Get<PopOpenedSignal>().Dispatch(1);
  RunFor(0.5);
  // The mask's own switch tells that the guide has begun, while its state in the hierarchy also
  // takes in the hidden canvas above it.
  ASSERT_TRUE(Mask()->object.ActiveSelf()) << "the guide has begun";
  ASSERT_FALSE(Mask()->object.ActiveInHierarchy()) << "under the popup";
  Get<PopClosedSignal>().Dispatch(0);
  RunFor(0.1);
  ASSERT_TRUE(Mask()->object.ActiveInHierarchy());
  const Rect hole = Mask()->noMaskField->WorldRect();
  const Rect frame = Mask()->Mask->WorldRect();
  EXPECT_NEAR(frame.Centre().x, hole.Centre().x, 1);
  EXPECT_NEAR(frame.Centre().y, hole.Centre().y, 1);
  // The frame may be larger than the hole but not smaller, and both must share a centre to within
  // one unit.
  EXPECT_GE(frame.size.x, hole.size.x);
  EXPECT_GE(frame.size.y, hole.size.y);
  const Rect button = Mask()->noMaskField->object.FindBelow("PlayBtn")->Rectangle().WorldRect();
  const Vec3 hand = Mask()->pointer->object.Position();
  EXPECT_NEAR(hand.x, button.Centre().x, 1);
  EXPECT_NEAR(hand.y, button.Centre().y, 1);
}

}  // namespace
}  // namespace marvolune
