#include "equipment/gear/shop_tab.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "data/save/usr_data_model.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "equipment/bindings.h"
#include "equipment/shop/shop_layout.h"
#include "kit/kit.h"
#include "popups/bindings.h"
#include "popups/red_dots/red_dot_model.h"
#include "store/assembly_model.h"
#include "store/beginner_pack.h"
#include "store/store_model.h"
#include "store/store_signals.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

class TabStage : public Context {
  void MapBindings() override {
    BindMenuPopups(*this);
    BindEquipmentRun(*this);
    BindLocalSignals<CoinFlySignal, WeaponStoreRefreshSignal>();  // the menu's and the run's own
  }
};

class TabStageBootstrap : public ContextView {
  void OnAwake() override { StartContext<TabStage>(); }
};

// A weapon of each way of unlocking that the page shows a part for, after the one owned from the start.
constexpr const char* kWeapons = R"({"adSongBox": {}, "weapons": [
    {"id": "Moonblade", "index": 0, "unlock": 0, "visible": true, "name": "Weapon/Moonblade"},
    {"id": "Ember", "index": 1, "unlock": 2, "coins": 300, "visible": true, "name": "Weapon/Ember"},
    {"id": "Volt", "index": 2, "unlock": 5, "coins": 2000, "adTimes": 3, "visible": true, "name": "Weapon/Volt"},
    {"id": "rainbowflag", "index": 3, "unlock": 12, "visible": true, "name": "Weapon/rainbowflag"},
    {"id": "Dice", "index": 4, "unlock": 13, "visible": true, "name": "Weapon/Dice"},
    {"id": "Comet", "index": 5, "unlock": 10, "visible": true, "name": "Weapon/Comet"},
    {"id": "Key", "index": 6, "unlock": 9, "visible": true, "name": "Weapon/Key"},
    {"id": "Pack", "index": 7, "unlock": 17, "visible": true, "name": "Weapon/Pack"}]})";

// The weapon page on its own, where no control of the game shows it in a run: seen through the view.
struct ShopTabTest : PopupTest {
  void SetUp() override {
    BootRoot();
    Get<IUsrDataModel>().CurrentWeapon = "Moonblade";
    driver.emplace(*host);
    canvas = kit::Screen("Stage", {kit::Backdrop()}).With<TabStageBootstrap>().Instantiate()->Get<Canvas>();
  }
  Ref<ShopTabView> ShowTab(ShopHost host = ShopHost::WeaponTab) {
    const Ref<Object> page = ShopTabTemplate(host).Stretch().Instantiate(Ref<Object>(canvas->object));
    const Ref<ShopTabView> tab = page->Get<ShopTabView>();
    tab->TabShow();
    RunFor(1);
    return tab;
  }
};

// In a run the page shows its run layout, with its own ground under the grid, and beside the runner each way's part
// of that layout; the lucky draw, the pass and the pack only tell how their weapon is won.
TEST_F(ShopTabTest, InARunThePageShowsEachWaysPartOfTheRunLayout) {
  Get<IStoreModel>().Init(kWeapons);
  Get<IRunModel>().SetCurScene(GameScene::Game);
  const Ref<ShopTabView> tab = ShowTab();
  EXPECT_TRUE(tab->InGame());
  EXPECT_TRUE(driver->IsVisible("WeaponPage/ShowPanelInGame"));
  EXPECT_FALSE(driver->IsVisible("WeaponPage/ShowPanel"));
  EXPECT_TRUE(driver->IsVisible("WeaponPage/InGameGridBg"));
  EXPECT_FALSE(driver->IsVisible("WeaponPage/GridBg"));
  EXPECT_TRUE(driver->IsVisible("WeaponPage/ShowPanelInGame/EquippedImg"));

  struct Case {
    int cell;
    std::vector<const char*> shown;
  };
  for (const Case& c : {Case{1, {"CoinBtn"}}, Case{2, {"CoinBtnLeft", "PlayADPanel"}}, Case{3, {"FreeBtnInGame"}},
                        Case{4, {"SlotMachineArea"}}, Case{5, {"BattlePassArea", "BpLimitedOffer"}},
                        Case{6, {"RedeemBtnInGame"}}, Case{7, {"LimitedText"}}}) {
    const std::string cell = "WeaponPage/Cell[" + std::to_string(c.cell) + "]";
    driver->Tap(cell);
    RunFor(1);
    for (const char* part : c.shown) {
      EXPECT_TRUE(driver->IsVisible("WeaponPage/ShowPanelInGame/" + std::string(part))) << cell << " " << part;
    }
    EXPECT_TRUE(driver->IsVisible("WeaponPage/ShowPanelInGame/Theme")) << cell;
    EXPECT_FALSE(driver->IsVisible("WeaponPage/ShowPanelInGame/EquipBtn")) << cell;
    EXPECT_FALSE(driver->IsVisible("WeaponPage/LimitInfo")) << "a run shows no line of where it was to be had";
  }
  driver->Tap("WeaponPage/Cell[1]");
  RunFor(1);
  EXPECT_EQ(driver->TextOf("WeaponPage/ShowPanelInGame/TitleText"), "Weapon/Ember");
  EXPECT_EQ(driver->TextOf("WeaponPage/ShowPanelInGame/CoinBtn/CoinNumText"), "300");
  Picture("weapon_tab_in_run");
}

// In a run the gift area holds the offer's button, with the offer's name on it while the offer is on, and beside it
// its own words for an offer that is over: the two share a name, and the over words are the area's, not the button's,
// under the menu's words that it is no longer available.
TEST_F(ShopTabTest, InARunTheGiftAreaNamesAnOfferThatIsOverInItsOwnWords) {
  Get<IStoreModel>().Init(kWeapons);
  Get<IRunModel>().SetCurScene(GameScene::Game);
  const Ref<ShopTabView> tab = ShowTab();
  const Ref<Object> area = tab->object.FindBelow("GiftInGame");
  ASSERT_TRUE(area);
  const Ref<Object> button = area->Find("GiftBtn"), over = area->Find("GiftNameText"),
                    words = area->Find("TimeOutWords");
  ASSERT_TRUE(button && over && words);
  const Ref<Text> onButton = button->GetBelow<Text>("GiftNameText");
  ASSERT_TRUE(onButton);
  const Ref<Object> menuWords = tab->object.FindBelow("ShowPanel")->FindBelow("TimeOutWords");
  ASSERT_TRUE(menuWords);
  constexpr const char* kOffer = "Gift/GiftNormal_Unstart";
  for (const bool inTime : {true, false}) {
    tab->SetGift({inTime, kOffer}, true);
    RunFor(0.2);
    EXPECT_EQ(button->ActiveSelf(), inTime);
    EXPECT_EQ(over->ActiveSelf(), !inTime);
    EXPECT_EQ(words->ActiveSelf(), !inTime) << "an offer over is said to be no longer available";
    EXPECT_FALSE(onButton->GetText().empty());
    EXPECT_EQ(over->Get<Text>()->GetText(), onButton->GetText()) << "the area's own words name the offer";
  }
  // The words are the menu's, and stand above the name, clear of it.
  EXPECT_FALSE(words->Get<Text>()->GetText().empty());
  EXPECT_EQ(words->Get<Text>()->GetText(), menuWords->Get<Text>()->GetText());
  EXPECT_GE(words->Rectangle().WorldRect().min.y, over->Rectangle().WorldRect().Max().y - 1e-3);
  // A page that watches the offer end names it once, in the time panel's words.
  tab->ShowLimited();
  EXPECT_FALSE(words->ActiveSelf() || over->ActiveSelf());
  tab->SetGift({false, ""}, true);
  RunFor(0.2);
  EXPECT_FALSE(over->ActiveSelf() || words->ActiveSelf()) << "an offer without a name has no words that it is over";
}

// In a run each selection tells the run the item previewed before and the one previewed now, and a weapon put on,
// bought or by its button, goes into the runner's hand with whether it was bought; a hat tells nothing of its
// equipping. In the menu the page tells the run nothing.
TEST_F(ShopTabTest, InARunSelectingTellsTheRunAndAWeaponPutOnGoesIntoTheRunnersHand) {
  using Pairs = std::vector<std::tuple<std::string, std::string>>;
  using Equips = std::vector<std::tuple<std::string, bool, bool>>;
  Get<IStoreModel>().Init(kWeapons);
  Get<IAssemblyModel>().Init(FromJson<DecorationConfigModel>(R"({"decoration": [
      {"name": "Null", "active": true}, {"name": "cap", "active": true, "unlock": 2, "coins": 300}]})"));
  struct Case {
    ShopHost host;
    bool inRun;
    const char *page, *first, *bought;
  };
  for (const Case& c : {Case{ShopHost::WeaponTab, true, "WeaponPage", "Moonblade", "Ember"},
                        Case{ShopHost::WeaponTab, false, "WeaponPage", "Moonblade", "Ember"},
                        Case{ShopHost::DecorationTab, true, "DecorationPage", "Null", "cap"},
                        Case{ShopHost::DecorationTab, false, "DecorationPage", "Null", "cap"}}) {
    const std::string name = fmt::format("{} {}", c.page, c.inRun ? "in a run" : "in the menu");
    IUsrDataModel& usr = Get<IUsrDataModel>();
    usr.CurrentWeapon = "Moonblade";
    usr.CurDecoration = "Null";
    usr.UsrOwnedWeapon.erase("Ember");
    usr.UsrOwnedDecorationDic.erase("cap");
    Get<IDataModel>().SetUsrCoin(300);
    Get<IRunModel>().SetCurScene(c.inRun ? GameScene::Game : GameScene::Menu);
    Heard weaponSurprise(Get<SurpriseWeaponSignal>());
    Heard hatSurprise(Get<SurpriseDecorationSignal>());
    Heard equipped(Get<EquipWeaponSignal>());
    const Ref<ShopTabView> tab = ShowTab(c.host);
    const std::string panel = std::string(c.page) + (c.inRun ? "/ShowPanelInGame/" : "/ShowPanel/");
    const std::string page = c.page;
    driver->Tap(page + "/Cell[1]");
    RunFor(1);
    driver->Tap(panel + "CoinBtn");
    RunFor(1);
    ASSERT_TRUE(driver->IsVisible(panel + "EquippedImg")) << name;
    driver->Tap(page + "/Cell[0]");
    RunFor(1);
    driver->Tap(panel + "EquipBtn");
    RunFor(1);
    EXPECT_TRUE(driver->IsVisible(panel + "EquippedImg")) << name;

    const bool weapons = c.host == ShopHost::WeaponTab;
    const Pairs surprises = c.inRun ? Pairs{{c.first, c.bought}, {c.bought, c.first}} : Pairs{};
    EXPECT_EQ(weaponSurprise.all, weapons ? surprises : Pairs{}) << name;
    EXPECT_EQ(hatSurprise.all, weapons ? Pairs{} : surprises) << name;
    const Equips equips = weapons && c.inRun ? Equips{{c.bought, true, false}, {c.first, false, false}} : Equips{};
    EXPECT_EQ(equipped.all, equips) << name;
    EXPECT_EQ(weapons ? usr.CurrentWeapon : usr.CurDecoration, c.first) << name;
    tab->object.Destroy();
    RunFor(0.1);
  }
}

// Each page counts once for the ad report, as it is made, and asks after the day's coins then, in the menu only: a
// second showing asks nothing, so the coins stay on the item they were drawn on.
TEST_F(ShopTabTest, APageCountsForTheAdReportAndAsksAfterTheDaysCoinsOnceWhenMadeInTheMenu) {
  Get<IStoreModel>().Init(kWeapons);
  Heard<int, int, bool> badges(Get<DispatchRedDotSignal>());
  const auto coinWords = [&] {
    return std::ranges::count_if(badges.all,
                                 [](const auto& b) { return std::get<1>(b) == RedDotConfig::WeaponStoreCoin; });
  };
  struct Case {
    ShopHost host;
    ADRewardType report;
    GameScene scene;
    int asks;
  };
  for (const Case& c : {Case{ShopHost::WeaponTab, ADRewardType::weapon, GameScene::Menu, 1},
                        Case{ShopHost::DecorationTab, ADRewardType::decoration, GameScene::Menu, 1},
                        Case{ShopHost::WeaponTab, ADRewardType::weapon, GameScene::Game, 0}}) {
    badges.all.clear();
    Get<IRunModel>().SetCurScene(c.scene);
    int& shown = Get<IDataModel>().GetAdReport(c.report).showTimes;
    const int before = shown;
    const Ref<ShopTabView> tab = ShowTab(c.host);
    EXPECT_EQ(shown, before + 1);
    EXPECT_EQ(coinWords(), c.asks);
    tab->TabClose();
    tab->TabShow();
    RunFor(1);
    EXPECT_EQ(shown, before + 1) << "a showing is not a page made";
    EXPECT_EQ(coinWords(), c.asks) << "a showing asks nothing";
    tab->object.Destroy();
    RunFor(0.1);
  }
}

// The grid keeps the width of its four columns in view until more than eight items fill them, then widens by a
// column for every two more, and its cells stand in two rows.
TEST_F(ShopTabTest, TheGridKeepsItsColumnsInViewAndWidensByAColumnForEveryTwoItemsMore) {
  for (int count : {5, 11}) {
    std::string weapons = R"({"adSongBox": {}, "weapons": [)";
    for (int i = 0; i < count; ++i) {
      weapons += fmt::format(R"({}{{"id": "W{}", "index": {}, "unlock": {}, "coins": 10, "visible": true}})",
                             i ? "," : "", i, i, i ? 2 : 0);
    }
    Get<IStoreModel>().Init(weapons + "]}");
    Get<IUsrDataModel>().CurrentWeapon = "W0";
    const Ref<ShopTabView> tab = ShowTab();
    const Ref<Object> cells = tab->object.FindBelow("Cells");
    const float width = cells->Rectangle().Size().x;
    const float expected = ShopLayout::GridWidth(kit::space::kS) + ShopLayout::GridExtraWidth(count).value_or(0);
    EXPECT_FLOAT_EQ(width, expected) << count;
    std::set<float> rows;
    for (const Ref<Object>& cell : cells->Children()) rows.insert(cell->Rectangle().AnchoredPosition().y);
    EXPECT_EQ(rows.size(), 2u) << count;
    EXPECT_LE(cells->Children().back()->Rectangle().WorldRect().Max().x, cells->Rectangle().WorldRect().Max().x + 1)
        << count;
    tab->object.Destroy();
    RunFor(0.1);
  }
}

}  // namespace
}  // namespace marvolune
