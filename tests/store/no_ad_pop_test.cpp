#include "store/offers/no_ad_pop.h"

#include "app/state/session_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/locale/locale.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/pop_signals.h"
#include "run/no_ad_price.h"
#include "services/purchases/iap_model.h"
#include "store/offers/bindings.h"
#include "store/offers/iap_success_pop.h"
#include "store/offers/vip_pop.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

class OfferStage : public Context {
  void MapBindings() override { BindOfferPops(*this); }
};

class OfferStageBootstrap : public ContextView {
  void OnAwake() override { StartContext<OfferStage>(); }
};

struct NoAdPopTest : PopupTest {
  void SetUp() override {
    BootRoot();
    driver.emplace(*host);
    ASSERT_TRUE(RunUntil([] { return Get<IIAPModel>().IsIAPReady; }));
    canvas = kit::Screen("Stage", {kit::Backdrop()}).With<OfferStageBootstrap>().Instantiate()->Get<Canvas>();
    IConfigModel& config = Get<IConfigModel>();
    config.IsNoAdAddCoin = false;
    config.ChristmasSale = false;
    config.NoADDiscount = {10, 20, 35, 50};
    config.NoADDiscountSessionCount = 3;
    config.NoADDiscountActiveCount = 2;
    Usr().LaunchCount = 4;
    Usr().CurrentNoADPriceIndex = 0;
    Session().IsAddPriceDiscount = false;
  }
  IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }
  ISessionModel& Session() { return Get<ISessionModel>(); }
  void OpenOffer() {
    Open(PrefabsPaths::NoAdPop, Action([this] { ++closed; }));
  }
  void Deliver(const std::string& key, const std::string& price) {
    ProductMetadata metadata;
    metadata.localizedPriceString = price;
    Get<ProductMetaDataUpdateSignal>().Dispatch(ProductConfig::IdOf(key), metadata);
  }
  int closed = 0;
};

// The second opening of a launch, with the opening rule at every second: the rule runs as the popup registers and
// again as it is shown, so the price steps twice, to the third step's, with that step's discount.
TEST_F(NoAdPopTest, AnOpeningOnTheRuleStepsTwiceAndShowsTheOldPriceOfItsDiscount) {
  Session().OpenNoADPopCount = 2;
  OpenOffer();
  EXPECT_EQ(Usr().CurrentNoADPriceIndex, 2);
  EXPECT_EQ(driver->TextOf("PurchaseBtn/NewPrice"), "$2.99");
  EXPECT_EQ(driver->TextOf("OldPrice"), "$4.60");  // 2.99 at 35 percent off
  EXPECT_EQ(driver->TextOf("Rate"), "-35%");
  EXPECT_FALSE(driver->IsVisible("PurchaseBtnGroup"));
  Picture("no-ads-single");

  // A late price of another step leaves the charge's price alone; the step on offer writes its own.
  Deliver("NO_AD_NO2_Android", "$5.99");
  EXPECT_EQ(driver->TextOf("PurchaseBtn/NewPrice"), "$2.99");
  Deliver("NO_AD_NO3_Android", "$3.09");
  EXPECT_EQ(driver->TextOf("PurchaseBtn/NewPrice"), "$3.09");
  // The first step's price is the price before any discount.
  Deliver("NO_AD_NO1_Android", "$9.99");
  EXPECT_EQ(driver->TextOf("OldPrice"), "$9.99");

  driver->Tap("NoAdPop/CloseBtn");
  RunFor(0.2);
  EXPECT_EQ(closed, 1) << "the opener hears of the close once";
  EXPECT_FALSE(driver->IsVisible("NoAdPop"));
}

TEST_F(NoAdPopTest, NoOldPriceShowsAtTheFirstStepNorForADiscountOfAHundredOrNone) {
  OpenOffer();
  EXPECT_EQ(Usr().CurrentNoADPriceIndex, 0);
  EXPECT_EQ(driver->TextOf("PurchaseBtn/NewPrice"), "$9.99");
  EXPECT_FALSE(driver->IsVisible("OldPrice"));
  EXPECT_FALSE(driver->IsVisible("SellRate"));
  driver->Tap("NoAdPop/CloseBtn");
  RunFor(0.2);

  Get<IConfigModel>().NoADDiscount = {0, 100};
  Usr().CurrentNoADPriceIndex = 1;
  OpenOffer();
  EXPECT_EQ(driver->TextOf("PurchaseBtn/NewPrice"), "$5.99");
  EXPECT_FALSE(driver->IsVisible("OldPrice")) << "nothing divides by zero";
  EXPECT_FALSE(driver->IsVisible("SellRate"));
  Deliver("NO_AD_NO1_Android", "$9.99");
  EXPECT_FALSE(driver->IsVisible("SellRate")) << "the first step's late price shows no -100% either";
  EXPECT_FALSE(driver->IsVisible("OldPrice"));
  driver->Tap("NoAdPop/CloseBtn");
  RunFor(0.2);

  Get<IConfigModel>().NoADDiscount = {10};
  Usr().CurrentNoADPriceIndex = 3;
  OpenOffer();
  EXPECT_EQ(driver->TextOf("PurchaseBtn/NewPrice"), "$0.99");
  EXPECT_FALSE(driver->IsVisible("SellRate")) << "the list has no discount for the step";
}

// The older product brings the right: the offer opens as bought, and the flag is stored.
TEST_F(NoAdPopTest, AnOwnerOfTheOlderProductIsShownTheOfferAsBought) {
  Usr().IsNoAd = true;
  Usr().IsNoAllAD = false;
  Get<IConfigModel>().NoADOldUserPriceIndex = 2;
  OpenOffer();
  EXPECT_TRUE(Usr().IsNoAllAD);
  EXPECT_EQ(Usr().CurrentNoADPriceIndex, 2);
  EXPECT_TRUE(driver->IsVisible("NoAdPop/PurchasedText"));
  EXPECT_TRUE(driver->IsVisible("NoAdPop/ReceiveBtn"));
  EXPECT_FALSE(driver->IsVisible("NoAdPop/PurchaseBtn"));
  driver->Tap("NoAdPop/ReceiveBtn");
  RunFor(0.2);
  EXPECT_EQ(closed, 1);
}

TEST_F(NoAdPopTest, TheBundlesNameTheirCoinsAndPrices) {
  Get<IConfigModel>().IsNoAdAddCoin = true;
  OpenOffer();
  EXPECT_FALSE(driver->IsVisible("NoAdPop/PurchaseBtn"));
  // A bundle's line may break only after its "+": each phrase between them is kept whole.
  EXPECT_EQ(driver->TextOf("PurchaseBtn (1)/NewPrice"),
            "+8,000\u00a0coins\u00a0+ no\u00a0ads\u00a0·\u00a0\u2066$9.99\u2069");
  EXPECT_EQ(driver->TextOf("PurchaseBtn (4)/NewPrice"),
            "+2,000\u00a0coins\u00a0+ no\u00a0ads\u00a0·\u00a0\u2066$1.99\u2069");
  EXPECT_EQ(driver->TextOf("PurchaseBtn (5)/NewPrice"), "No ads only\u00a0·\u00a0\u2066$0.99\u2069");
  EXPECT_EQ(Usr().CurrentNoADPriceIndex, 0) << "the bundles have no ladder";
}

// After words read from the right, a price still reads "$9.99", its sign at the left of its number.
TEST_F(NoAdPopTest, ABundlesPriceKeepsItsSignBeforeItsNumberInArabic) {
  Locale::Get().SetLanguage(Lang::Arabic);
  Get<IConfigModel>().IsNoAdAddCoin = true;
  OpenOffer();
  for (const char* button : {"PurchaseBtn (1)", "PurchaseBtn (5)"}) {
    SCOPED_TRACE(button);
    const Ref<Text> label = Object::FindInScene(button)->GetBelow<Text>("NewPrice");
    const std::string shown = label->GetText();
    const size_t sign = shown.find('$');
    ASSERT_NE(sign, std::string::npos);
    const TextLayout& layout = label->Layout();
    const auto x = [&](size_t offset) { return layout.CaretAt(static_cast<int>(offset)).min.x; };
    // The sign's caret, and the number's first digit after it, in the same reading order as in English.
    EXPECT_LT(x(sign), x(sign + 1));
    EXPECT_LT(x(sign + 1), x(shown.find('.', sign)));
  }
  Locale::Get().SetLanguage(Lang::English);
}

// Shown with its songs, the offer leaves out its title's picture and perks and shows the songs' covers instead.
TEST_F(NoAdPopTest, TheVipOfferWithSongsShowsTheirCoversInPlaceOfItsTitle) {
  Open(PrefabsPaths::VipPop, VipExtraDataModel{.VipPopType = VipExtraDataModel::VipPopTypes::VipSong,
                                               .InterAdType = VipExtraDataModel::InterAdTypes::None});
  RunFor(1);
  EXPECT_FALSE(driver->IsVisible("VipPop/VIPLogo"));
  EXPECT_FALSE(driver->IsVisible("VipPop/TextFrame"));
  EXPECT_FALSE(driver->IsVisible("VipPop/TrialText"));
  // Its row of covers is there; this stage has no song list, so no cover comes and none shows as an empty well.
  EXPECT_TRUE(Object::FindInScene("SongIcons")->ActiveSelf());
  EXPECT_FALSE(driver->IsVisible("VipPop/SongIcon0"));
  EXPECT_TRUE(driver->IsVisible("VipPop/SubscripeBtn"));
  Picture("vip-songs");
  Heard closed(Get<VipPopCloseSignal>());
  driver->Tap("VipPop/CloseBtn");
  RunFor(0.2);
  EXPECT_EQ(closed.Values(), std::vector{VipExtraDataModel::InterAdTypes::None}) << "heard before the fade ends";
  // It fades out for a while before it goes, taking no more presses; a second close changes nothing.
  const Ref<Object> pop = Object::FindInScene("VipPop");
  ASSERT_TRUE(pop);
  const Ref<CanvasGroup> group = pop->Get<CanvasGroup>();
  ASSERT_TRUE(group);
  EXPECT_GT(group->alpha, 0.05f);
  EXPECT_LT(group->alpha, 0.95f);
  EXPECT_FALSE(group->blocksRaycasts);
  pop->Get<VipPopView>()->Close();
  RunFor(VipPopView::kFadeOutSeconds - 0.2 - 0.05);
  EXPECT_TRUE(Object::FindInScene("VipPop")) << "still fading";
  RunFor(0.1);
  EXPECT_FALSE(Object::FindInScene("VipPop"));
  EXPECT_EQ(closed.Count(), 1);
}

// The price of the subscription always shows: under the free days of the offer with its title as what follows them,
// and with the free days in the offer with songs, which shows none above it, so that its trial button never stands
// over a bare price; the refresh on the store's word keeps each form.
TEST_F(NoAdPopTest, EachVipOfferStatesItsWeeklyPriceAsItsOwnWordsLeadToIt) {
  using enum VipExtraDataModel::VipPopTypes;
  const struct {
    VipExtraDataModel::VipPopTypes type;
    bool freeDays;
    const char* line;
  } cases[] = {
      {VipTitle, true, "<color=#E88AF8><size=24>then $7.99/week</size></color>"},
      {VipSong, false, "<color=#E88AF8><size=24>3 days free, then $7.99/week</size></color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Open(PrefabsPaths::VipPop,
         VipExtraDataModel{.VipPopType = c.type, .InterAdType = VipExtraDataModel::InterAdTypes::None});
    RunFor(1);
    EXPECT_EQ(driver->IsVisible("VipPop/TrialText"), c.freeDays);
    EXPECT_TRUE(driver->IsVisible("VipPop/3_dayFreeTrialText"));
    EXPECT_EQ(driver->TextOf("VipPop/3_dayFreeTrialText"), c.line);
    Deliver(ProductConfig::Vip, "$7.99");
    RunFor(0.1);
    EXPECT_EQ(driver->TextOf("VipPop/3_dayFreeTrialText"), c.line);
    driver->Tap("VipPop/CloseBtn");
    RunFor(VipPopView::kFadeOutSeconds + 0.1);
    ASSERT_FALSE(Object::FindInScene("VipPop"));
  }
}

// The offer fades in as it comes; closed on the way in, it fades out from where it stood.
TEST_F(NoAdPopTest, TheVipOfferFadesInAndAnEarlyCloseFadesItOutFromWhereItStood) {
  // Without a group of its own, the offer shows whole.
  const auto alpha = [] {
    const Ref<Object> pop = Object::FindInScene("VipPop");
    return pop && pop->Get<CanvasGroup>() ? pop->Get<CanvasGroup>()->alpha : 1.0f;
  };
  const auto show = [this] {
    Get<PopSignal>().Open(PrefabsPaths::VipPop, canvas, VipExtraDataModel{}, PopCaching::DontCache);
    return RunUntil([] {
      const Ref<Object> pop = Object::FindInScene("VipPop");
      return pop && pop->Get<VipPopView>() && pop->Get<VipPopView>()->hasInit;
    });
  };
  ASSERT_TRUE(show());
  EXPECT_LT(alpha(), 0.2f) << "it starts from nothing";
  RunFor(VipPopView::kFadeInSeconds / 2);
  EXPECT_GT(alpha(), 0.05f);
  EXPECT_LT(alpha(), 0.95f);
  RunFor(VipPopView::kFadeInSeconds);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  driver->Tap("VipPop/CloseBtn");
  RunFor(VipPopView::kFadeOutSeconds + 0.1);
  ASSERT_FALSE(Object::FindInScene("VipPop"));

  ASSERT_TRUE(show());
  RunFor(VipPopView::kFadeInSeconds / 4);
  const float stood = alpha();
  ASSERT_LT(stood, 0.95f);
  Object::FindInScene("VipPop")->Get<VipPopView>()->Close();
  float last = stood;
  for (int frame = 0; frame < 10; ++frame) {
    RunFor(VipPopView::kFadeOutSeconds / 10);
    if (!Object::FindInScene("VipPop")) break;
    EXPECT_LE(alpha(), last + 1e-4f) << "frame " << frame << ": the fade in still pulls it up";
    last = alpha();
  }
  RunFor(0.1);
  EXPECT_FALSE(Object::FindInScene("VipPop"));
}

// The welcome is kept and shown again: each showing starts dark, and its dismissal lets the offer's opener go on.
TEST_F(NoAdPopTest, TheWelcomeRevealsItsButtonLateOnEveryShowingAndHandsBackWhatTheRunWasDoing) {
  Heard closed(Get<VipPopCloseSignal>());
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    Open(IapSuccessPopView::kPath, VipExtraDataModel{.InterAdType = VipExtraDataModel::InterAdTypes::Restart},
         PopCaching::Cache);
    EXPECT_FALSE(driver->IsVisible("ProductEffect"));
    EXPECT_FALSE(driver->IsVisible("SubmitBtn"));
    RunFor(IapSuccessPopView::kEffectSeconds);
    EXPECT_TRUE(driver->IsVisible("ProductEffect"));
    EXPECT_FALSE(driver->IsVisible("SubmitBtn"));
    RunFor(IapSuccessPopView::kButtonSeconds - IapSuccessPopView::kEffectSeconds);
    driver->Tap("SubmitBtn");
    RunFor(0.2);
    EXPECT_FALSE(driver->IsVisible("IapSuccessPop"));
    EXPECT_EQ(closed.Values().size(), static_cast<size_t>(showing + 1));
    EXPECT_EQ(closed.Values().back(), VipExtraDataModel::InterAdTypes::Restart);
  }
}

// The revive card and the result name the price of what their button opens: the step's own price when the offer
// sells one product, the cheapest bundle's as a starting price when it is a choice, and nothing while a price is
// unknown.
TEST_F(NoAdPopTest, TheRunsNoAdsButtonNamesThePriceOfWhatItOpens) {
  const IIAPModel& iap = Get<IIAPModel>();
  const std::vector<std::pair<int, std::optional<std::string>>> singles = {
      {0, "$9.99"}, {1, "$5.99"}, {3, "$0.99"}, {-1, std::nullopt}, {4, std::nullopt}};
  for (const auto& [step, price] : singles) {
    SCOPED_TRACE(step);
    EXPECT_EQ(NoAdPrice(iap, step, false), price);
  }
  EXPECT_EQ(NoAdPrice(iap, 0, true), "From \u2066$0.99\u2069");
  EXPECT_EQ(NoAdPrice(iap, 3, true), NoAdPrice(iap, 0, true)) << "the bundles have no ladder";
}

}  // namespace
}  // namespace marvolune
