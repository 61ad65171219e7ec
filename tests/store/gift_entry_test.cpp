#include "store/gifts/gift_entry.h"

#include "app/state/settings.h"
#include "data/config/config_model.h"
#include "engine/locale/locale.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "store/gifts/bindings.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

class GiftStage : public Context {
  void MapBindings() override { BindGiftScreens(*this); }
};

class GiftStageBootstrap : public ContextView {
  void OnAwake() override { StartContext<GiftStage>(); }
};

// A Halloween pack of two weapons and a hat, not limited in time, with coins.
GiftPtr Pack() {
  auto offer = std::make_shared<GiftEntry>();
  offer->id = 5;
  offer->name = "Gift/Hollowreap";
  offer->theme = Theme::Halloween;
  offer->androidItemId = "Halloween_599_Android";
  offer->iosItemId = "Halloween_599_iOS";
  offer->weapon = "Gloomfang";
  offer->weapon2 = "Wispdagger";
  offer->decoration = "WitchHat";
  offer->coins = 1500;
  return offer;
}

struct GiftEntryTest : PopupTest {
  void SetUp() override {
    BootRoot();
    driver.emplace(*host);
    canvas = kit::Screen("Stage", {kit::Backdrop()}).With<GiftStageBootstrap>().Instantiate()->Get<Canvas>();
  }
  void TearDown() override {
    PlatformSetting::Get().InvertPlatform = false;
    Locale::Get().SetLanguage(Lang::English);
    PopupTest::TearDown();
  }
  Ref<GiftEntryView> ShowCard(bool review) {
    Get<IConfigModel>().forCheck = review;
    PlatformSetting::Get().InvertPlatform = review;
    const Ref<Object> card = GiftEntryTemplate(Theme::Halloween, false).Instantiate(canvas->object);
    const Ref<GiftEntryView> view = card->Get<GiftEntryView>();
    view->UpdateEntry(Pack(), [] {});
    RunFor(0.2);
    return view;
  }
};

// In review mode the card shows its review picture and none of the pack's items; otherwise the items and no review
// picture, however late their pictures come.
TEST_F(GiftEntryTest, ReviewModeShowsTheReviewPictureInPlaceOfTheItems) {
  for (const bool review : {true, false}) {
    SCOPED_TRACE(review ? "review" : "sale");
    const Ref<GiftEntryView> view = ShowCard(review);
    EXPECT_EQ(driver->IsVisible("GiftsPrefab5/forcheckImg"), review);
    EXPECT_EQ(driver->IsVisible("GiftsPrefab5/showWeapon"), !review);
    view->UpdateWeaponImage2(nullptr);
    view->UpdateDecorationImage(nullptr);
    EXPECT_EQ(driver->IsVisible("GiftsPrefab5/showWeapon2"), !review);
    EXPECT_EQ(driver->IsVisible("GiftsPrefab5/showDecoration"), !review);
    if (review) Picture("gift-card-review");
    view->object.Destroy();
    RunFor(0.1);
  }
}

// The title and the coins line are written again in the language that the player chooses while the card shows.
TEST_F(GiftEntryTest, TheTitleAndCoinsFollowTheLanguage) {
  ShowCard(false);
  EXPECT_EQ(driver->TextOf("GiftsPrefab5/Giftname"), "Hollowreap Halloween pack");
  EXPECT_EQ(driver->TextOf("GiftsPrefab5/DescriptionText"), "1,500 coins");
  Locale::Get().SetLanguage(Lang::French);
  RunFor(0.1);
  EXPECT_EQ(driver->TextOf("GiftsPrefab5/Giftname"), Translate("Gift/Hollowreap"));
  EXPECT_NE(driver->TextOf("GiftsPrefab5/Giftname"), "Hollowreap Halloween pack");
  EXPECT_EQ(driver->TextOf("GiftsPrefab5/DescriptionText"), "1,500 " + Translate("GiftPop/Coins"));
  EXPECT_NE(Translate("GiftPop/Coins"), "coins");
}

}  // namespace
}  // namespace marvolune
