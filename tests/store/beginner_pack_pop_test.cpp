#include "store/beginner/beginner_pack_pop.h"

#include "data/config/config_model.h"
#include "kit/kit.h"
#include "store/beginner/bindings.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

class BeginnerStage : public Context {
  void MapBindings() override {
    BindBeginnerPop(*this);
    // The menu's and the run's own, which the popup tells of its choices and its sale.
    BindLocalSignals<OpenBgnChooseSignal, PurchaseBeginnerSuccessSignal, WeaponStoreRefreshSignal>();
  }
};

class BeginnerStageBootstrap : public ContextView {
  void OnAwake() override { StartContext<BeginnerStage>(); }
};

struct BeginnerPackPopTest : PopupTest {
  void SetUp() override {
    BootRoot();
    Get<IConfigModel>().beginnerPack = {.isEnable = true,
                                        .showDay = 3,
                                        .normal = {.weaponId = "Dawn", .chooseCount = 2, .songList = {33, 34, 35}},
                                        .deluxe = {.weaponId = "Dawn", .chooseCount = 3, .songList = {33, 34, 35}}};
    driver.emplace(*host);
    canvas = kit::Screen("Stage", {kit::Backdrop()}).With<BeginnerStageBootstrap>().Instantiate()->Get<Canvas>();
  }
};

// Both tiers' slots and the choice of songs carry a frame of each tier's colour: choosing a tier's songs lights the
// choice's frame of that tier, and every slot keeps the frame of its own.
TEST_F(BeginnerPackPopTest, ChoosingATiersSongsFramesTheChoiceAndLeavesEachSlotInItsOwnTiersFrame) {
  Open(PrefabsPaths::BeginnerPackPop);
  for (const bool deluxe : {true, false}) {
    SCOPED_TRACE(deluxe ? "deluxe" : "normal");
    driver->Tap(deluxe ? "DeluxePanel/BuyBtn" : "NormalPanel/BuyBtn");
    driver->WaitReady("ChoosePanel/ConfirmBtn");
    // The panel's own frames, not those of the songs listed on it; a scene-wide search sees only what is active.
    EXPECT_EQ(static_cast<bool>(Object::FindInScene("ChoosePanel/DeluxeOutLine")), deluxe);
    EXPECT_EQ(static_cast<bool>(Object::FindInScene("ChoosePanel/NormalOutLine")), !deluxe);
    for (const char* slot : {"NormalPanel/MusicCell[0]", "NormalPanel/MusicCell[1]"}) {
      EXPECT_TRUE(driver->IsVisible(std::string(slot) + "/NormalOutLine")) << slot;
      EXPECT_FALSE(driver->IsVisible(std::string(slot) + "/DeluxeOutLine")) << slot;
    }
    EXPECT_TRUE(driver->IsVisible("DeluxePanel/MusicCell[0]/DeluxeOutLine"));
    EXPECT_FALSE(driver->IsVisible("DeluxePanel/MusicCell[0]/NormalOutLine"));
    driver->Tap("ChoosePanel/ConfirmBtn");
    driver->WaitGone("ChoosePanel");
  }
}

}  // namespace
}  // namespace marvolune
