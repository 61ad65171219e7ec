#include <gtest/gtest.h>

#include "app/lifecycle/app_signals.h"
#include "app/state/run_model.h"
#include "catalogue/level.h"
#include "catalogue/play_signal.h"
#include "catalogue/song_list_cell.h"
#include "data/save/usr_data_model.h"
#include "drive/driver.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "kit/kit.h"
#include "menu/view/guidance_mask.h"
#include "menu/view/menu_scroll_view.h"
#include "menu/view/menu_view.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

// A song cell as small as it can be: its play button plays its row's song.
class TestCell : public Component, public ISongListCell {
 public:
  void UpdateContent(const LevelRow& row, RecyclingList*) override {
    level = row->Content ? row->Content->level : 0;
    ++fills;
  }
  int level = 0, fills = 0;

 private:
  void OnAwake() override {
    Listen(object.FindBelow("PlayBtnImg")->Get<Button>()->onClick,
           [this] { Context::Root()->Get<DynamicLevelPlaySignal>().Dispatch(level); });
  }
};

Node TestCellTemplate() {
  return kit::ListCell("TestCell",
                       {kit::Grow(kit::Label("Words", "Song")), kit::PrimaryButton("PlayBtnImg", "Play").Width(160)})
      .With<TestCell>();
}

class MenuGuideTest : public GameTest {
 protected:
  MenuGuideTest() {
    StoreSave(R"({"passBeginnerGuide":true,"passMusicStyleChoose":true,"lastPlayLevel":3})");
    Boot();
    Resources::AddTemplate(MenuScrollView::kCellTemplate, TestCellTemplate);
    RunUntil([] { return Scenes::ActiveName() == "MenuScene" && MenuView::Instance(); }, 60);
    RunFor(1);
    driver.emplace(*host);
  }

  // The menu as it comes after the beginner's song.
  void ComeBackBeforeTheGuide() {
    Get<IUsrDataModel>().PassBeginnerGuide = false;
    const Ref<MenuView> before = MenuView::Instance();
    Get<LoadSceneSignal>().Dispatch("MenuScene");
    RunUntil([&] { return MenuView::Instance() && MenuView::Instance() != before; });
    RunFor(0.5);
  }
  static Ref<GuidanceMask> Mask() { return Object::FindInScene("Menu")->GetBelow<GuidanceMask>(); }

  std::optional<drive::Driver> driver;
};

TEST_F(MenuGuideTest, TheListFillsOnlyTheCellsInViewWithTheirSongs) {
  const Ref<MenuScrollView> list = MenuScrollView::Instance();
  const std::vector<Ref<TestCell>> cells = list->object.GetAllBelow<TestCell>();
  ASSERT_FALSE(cells.empty());
  EXPECT_LT(cells.size(), list->items.size());
  int songs = 0;
  for (const Ref<TestCell>& cell : cells) {
    if (!cell->object.ActiveInHierarchy()) continue;
    EXPECT_GT(cell->fills, 0);
    songs += cell->level != 0;
  }
  EXPECT_GT(songs, 0);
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
  const Ref<Object> play = Mask()->noMaskField->object.FindBelow("PlayBtnImg");
  const Rect button = play->Rectangle().WorldRect();
  EXPECT_TRUE(hole.Contains(button.Centre()));
  driver->TapAt({button.Centre().x, static_cast<float>(host->screenHeight) - button.Centre().y});
  EXPECT_EQ(plays.Count(), 1);
  EXPECT_FALSE(Mask()->object.ActiveSelf());
  EXPECT_TRUE(Get<IUsrDataModel>().PassBeginnerGuide);
}

}  // namespace
}  // namespace marvolune
