#include "store/gifts/gift_entry.h"

#include "app/clock/time_tool.h"
#include "app/state/gift_model.h"
#include "app/state/settings.h"
#include "catalogue/preview/preview_signals.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "data/splash/mapping.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/render/camera.h"
#include "engine/render/visual.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "equipment/preview/load_mono.h"
#include "kit/kit.h"
#include "platform/billing/billing.h"
#include "popups/framework/pop_signals.h"
#include "services/purchases/iap_model.h"
#include "store/gifts/bindings.h"
#include "store/gifts/gift_pop.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

class GiftStage : public Context {
  void MapBindings() override {
    BindGiftScreens(*this);
    BindLocalSignals<ChristmasAudioPauseSignal, ChristmasAudioPlaySignal>();
  }
};

class GiftStageBootstrap : public ContextView {
  void OnAwake() override { StartContext<GiftStage>(); }
};

// A Halloween pack of two weapons and a hat, not limited in time, with coins.
GiftPtr Pack(Theme theme = Theme::Halloween) {
  auto offer = std::make_shared<GiftEntry>();
  offer->id = 5;
  offer->name = "Gift/Hollowreap";
  offer->theme = theme;
  offer->level = {1, 2};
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
    // The pack is on sale: a screen refuses to sell one that isn't.
    Get<IGiftModel>().GiftDic[Pack()->id] = Pack();
  }
  void TearDown() override {
    AddGiftTemplates();
    PlatformSetting::Get().InvertPlatform = false;
    Locale::Get().SetLanguage(Lang::English);
    PopupTest::TearDown();
  }
  Ref<GiftEntryView> ShowCard(bool review, Theme theme = Theme::Halloween, std::vector<int> songs = {1, 2}) {
    Get<IConfigModel>().forCheck = review;
    PlatformSetting::Get().InvertPlatform = review;
    const Ref<Object> card = GiftEntryTemplate(theme, false).Instantiate(canvas->object);
    const Ref<GiftEntryView> view = card->Get<GiftEntryView>();
    GiftPtr offer = Pack(theme);
    offer->level = std::move(songs);
    view->UpdateEntry(offer, [] {});
    RunFor(0.2);
    return view;
  }
  Context& Stage() { return *canvas->object.Get<ContextView>()->GetContext(); }
  // Opens the pack's popup without waiting for it to ease in.
  void OpenPop(Theme theme, bool afterPurchase, std::function<void(Node&)> change = {}) {
    const PopPath<GiftExtraData> path = GiftPaths::GetPopPath(theme);
    if (change) {
      Resources::AddTemplate(path.Name(), [theme, change] {
        Node pop = GiftPopTemplate(theme);
        change(pop);
        return pop;
      });
    }
    Open(Pack(theme), afterPurchase);
  }
  void Open(GiftPtr offer, bool afterPurchase) {
    const PopPath<GiftExtraData> path = GiftPaths::GetPopPath(offer->theme);
    Get<PopSignal>().Open(path, canvas, GiftExtraData{std::move(offer), afterPurchase}, PopCaching::DontCache);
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
    view->UpdatePreviewImage(GiftEntryView::Preview::Weapon2, nullptr);
    view->UpdatePreviewImage(GiftEntryView::Preview::Decoration, nullptr);
    EXPECT_EQ(driver->IsVisible("GiftsPrefab5/showWeapon2"), !review);
    EXPECT_EQ(driver->IsVisible("GiftsPrefab5/showDecoration"), !review);
    if (review) Picture("gift-card-review");
    view->object.Destroy();
    RunFor(0.1);
  }
}

// A card shows a cover for each of its pack's songs, but a weapon's pack only its first.
TEST_F(GiftEntryTest, AWeaponsPackShowsOneCoverAndOthersOneForEachSong) {
  struct Case {
    Theme theme;
    std::vector<int> songs;
    int covers;
  };
  for (const Case& c : {Case{Theme::Weapon, {1, 2, 3}, 1}, Case{Theme::Summer, {1, 2}, 2},
                        Case{Theme::Halloween, {1, 2, 3}, 3}, Case{Theme::Weapon, {}, 0}}) {
    SCOPED_TRACE(NameOf(c.theme) + " " + std::to_string(c.songs.size()));
    const Ref<GiftEntryView> view = ShowCard(false, c.theme, c.songs);
    for (int i = 0; i < GiftEntryView::kCovers; ++i) {
      EXPECT_EQ(driver->IsVisible("GiftsPrefab5/CD" + std::to_string(i)), i < c.covers) << i;
    }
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
  EXPECT_EQ(driver->TextOf("GiftsPrefab5/DescriptionText"), Grouped(1500) + " " + Translate("GiftPop/Coins"));
  EXPECT_NE(Translate("GiftPop/Coins"), "coins");
}

// The popup's title, its decoration's name and its coins are written again in the language that the player chooses
// while it shows, and it opens again in that language.
TEST_F(GiftEntryTest, ThePopupsTitleAndLinesFollowTheLanguage) {
  const auto texts = [this] {
    return std::vector<std::string>{driver->TextOf("Halloween_GiftPop/GiftName"),
                                    driver->TextOf("Halloween_GiftPop/decoration/Text"),
                                    driver->TextOf("Halloween_GiftPop/coinnumbers/Text")};
  };
  const auto inLanguage = [] {
    return std::vector<std::string>{Translate("Gift/Hollowreap"), Translate("DecorationName/WitchHat"),
                                    Grouped(1500) + " " + Translate("GiftPop/Coins")};
  };
  OpenPop(Theme::Halloween, false);
  RunFor(kEaseInSeconds);
  const std::vector<std::string> english = texts();
  EXPECT_EQ(english, (std::vector<std::string>{"Hollowreap Halloween pack", "Witch hat", "1,500 coins"}));
  EXPECT_EQ(driver->TextOf("Halloween_GiftPop/weapon/Text"), "Gloomfang");
  Locale::Get().SetLanguage(Lang::French);
  RunFor(0.1);
  EXPECT_EQ(texts(), inLanguage());
  for (size_t i = 0; i < english.size(); ++i) EXPECT_NE(texts()[i], english[i]) << i;
  EXPECT_EQ(driver->TextOf("Halloween_GiftPop/weapon/Text"), Translate("WeaponName/Gloomfang"));
  EXPECT_NE(driver->TextOf("Halloween_GiftPop/weapon/Text"), "Gloomfang") << "a weapon is named in the language";
  driver->Tap("Halloween_GiftPop/CloseBtn");
  RunFor(0.2);
  Locale::Get().SetLanguage(Lang::German);
  OpenPop(Theme::Halloween, false);
  RunFor(kEaseInSeconds);
  EXPECT_EQ(texts(), inLanguage());
}

// The popup's line of songs fits its pack's count, one song or several, in every language; for a weapon's pack too,
// whose popup shows its first song alone. Arabic writes two songs in the dual, and three as any plural.
TEST_F(GiftEntryTest, ThePopupsSongLineFitsItsPacksCount) {
  struct Case {
    Theme theme;
    std::vector<int> songs;
    const char* term;
  };
  for (const Case& c : {Case{Theme::Weapon, {1}, "GiftPop/Song"}, Case{Theme::Halloween, {1}, "GiftPop/Song"},
                        Case{Theme::Halloween, {1, 2}, "GiftPop/Songs"}, Case{Theme::Weapon, {1, 2}, "GiftPop/Songs"},
                        Case{Theme::Halloween, {1, 2, 3}, "GiftPop/Songs"}}) {
    SCOPED_TRACE(NameOf(c.theme) + " " + std::to_string(c.songs.size()));
    const std::string line = NameOf(c.theme) + "_GiftPop/song/Text";
    GiftPtr offer = Pack(c.theme);
    offer->level = c.songs;
    Get<IGiftModel>().GiftDic[offer->id] = offer;
    Open(offer, false);
    RunFor(kEaseInSeconds);
    for (const Lang language : {Lang::English, Lang::Russian, Lang::Chinese, Lang::Arabic}) {
      Locale::Get().SetLanguage(language);
      RunFor(0.1);
      const bool dual = language == Lang::Arabic && c.songs.size() == 2;
      EXPECT_EQ(driver->TextOf(line), dual ? "أغنيتاها مفتوحتان" : Translate(c.term)) << static_cast<int>(language);
    }
    driver->Tap(NameOf(c.theme) + "_GiftPop/CloseBtn");
    RunFor(0.5);
    ASSERT_FALSE(driver->IsVisible(NameOf(c.theme) + "_GiftPop"));
    Locale::Get().SetLanguage(Lang::English);
  }
  // The two words differ wherever a reader would tell one song from several.
  for (const Lang language : {Lang::English, Lang::Russian, Lang::Chinese, Lang::Japanese, Lang::Arabic}) {
    Locale::Get().SetLanguage(language);
    EXPECT_NE(Translate("GiftPop/Song"), Translate("GiftPop/Songs")) << static_cast<int>(language);
  }
  Locale::Get().SetLanguage(Lang::English);
  EXPECT_EQ(Translate("GiftPop/Song"), "Its song, unlocked");
}

// The popup draws its pack's items with cameras of its own, far from the scene, one for each item, into the pictures
// that it shows, each at twice the pixels its picture covers; the shared previews gain none. Closing it takes the
// cameras, their models and their textures away, and the next opening makes its own again in the same places.
TEST_F(GiftEntryTest, ThePopupsPreviewsAreItsOwnAndGoWithIt) {
  MapConfiguration();  // the items' catalogues
  const std::map<std::string, std::pair<std::string, Vec3>> expected = {
      {"GiftWeaponCamera", {"showWeapon", {1000, -2000, 1000}}},
      {"GiftWeaponCamera2", {"showWeapon2", {1000, -2500, 1000}}},
      {"GiftDecorationCamera", {"showDecoration", {1000, -5000, 1000}}},
  };
  const auto popupCameras = [&] {
    std::vector<Camera*> found;
    for (Camera* camera : Engine::Get<RenderScene>().cameras) {
      if (expected.contains(camera->object.name)) found.push_back(camera);
    }
    return found;
  };
  const Ref<LoadMono> shared = LoadMono::Instance();
  const size_t sharedBefore = shared ? shared->GridTupleDic.size() : 0;
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    OpenPop(Theme::Halloween, false);
    RunFor(kEaseInSeconds);
    const std::vector<Camera*> cameras = popupCameras();
    ASSERT_EQ(cameras.size(), expected.size());
    std::vector<std::weak_ptr<RenderTexture>> targets;
    for (Camera* camera : cameras) {
      const auto& [picture, place] = expected.at(camera->object.name);
      EXPECT_EQ(camera->object.Position(), place) << camera->object.name;
      ASSERT_TRUE(camera->target);
      EXPECT_EQ(camera->object.Children().size(), 1u) << "its item's model";
      const Ref<Image> shown = canvas->object.GetBelow<Image>(picture);
      ASSERT_TRUE(shown);
      // Drawn for the pixels of its own picture, laid out by then, not at one size for all three.
      EXPECT_EQ(camera->target->Size(), LoadMono::TextureSizeFor(shown->object)) << picture;
      EXPECT_LT(camera->target->Size().x, 600) << picture;
      EXPECT_EQ(shown->GetTexture(), camera->target) << picture;
      EXPECT_TRUE(driver->IsVisible("Halloween_GiftPop/" + picture)) << picture;
      targets.push_back(camera->target);
    }
    if (opening == 0) Picture("gift-pop-own-previews");
    EXPECT_EQ(shared ? shared->GridTupleDic.size() : 0, sharedBefore);
    driver->Tap("Halloween_GiftPop/CloseBtn");
    RunFor(0.2);
    EXPECT_TRUE(popupCameras().empty());
    // Their textures go too: nothing holds them while the popup is closed.
    for (const std::weak_ptr<RenderTexture>& target : targets) EXPECT_TRUE(target.expired());
  }
}

// While a purchase is pending its screen's loading panel covers it: the card's, which is its store's or its run's, for
// 45 s, the popup's for 30 s; a cancelled purchase takes it away at once.
TEST_F(GiftEntryTest, TheLoadingPanelCoversAPendingPurchaseUntilItsAnswerOrItsTimeOut) {
  ASSERT_TRUE(RunUntil([] { return Get<IIAPModel>().IsIAPReady; }));
  const Ref<Object> storesPanel = Object::Create("LoadingPanel", canvas->object);
  storesPanel->SetActive(false);
  struct Case {
    bool card;
    double timeOut;
  };
  for (const Case c : {Case{true, 45}, Case{false, 30}}) {
    SCOPED_TRACE(c.card ? "card" : "popup");
    const std::string buy = c.card ? "GiftsPrefab5/BuyBtn" : "Halloween_GiftPop/BuyBtn";
    if (c.card) {
      ShowCard(false);
    } else {
      OpenPop(Theme::Halloween, false);
      RunFor(kEaseInSeconds);
    }
    const auto covered = [&] {
      return c.card ? storesPanel->ActiveSelf() : driver->IsVisible("Halloween_GiftPop/LoadingPanel");
    };
    host->Get<platform::Billing>().SetMode("hang");
    driver->WaitReady(buy, 2);
    driver->Tap(buy);
    RunFor(c.timeOut - 1);
    EXPECT_TRUE(covered()) << "waiting for the store";
    RunFor(2);
    EXPECT_FALSE(covered()) << "given up after " << c.timeOut << " s";
    host->Get<platform::Billing>().SetMode("cancel");
    driver->Tap(buy);
    RunFor(1);
    EXPECT_FALSE(covered()) << "cancelled";
    host->Get<platform::Billing>().SetMode("");
    if (c.card) {
      canvas->object.GetBelow<GiftEntryView>()->object.Destroy();
    } else {
      driver->Tap("Halloween_GiftPop/CloseBtn");
    }
    RunFor(0.2);
  }
}

// A screen left standing after its offer left the sale (bought on another screen, or over) sells it no more: no sheet
// comes and nothing is charged; the card shows the pack owned, or goes, and the popup closes.
TEST_F(GiftEntryTest, AnOfferNoLongerOnSaleIsNotSoldAgain) {
  ASSERT_TRUE(RunUntil([] { return Get<IIAPModel>().IsIAPReady; }));
  IGiftModel& gifts = Get<IGiftModel>();
  auto& records = Get<IUsrDataModel>().UsrGiftPurchasedDict;
  struct Case {
    bool card, onSale, bought;
  };
  for (const Case c : {Case{true, true, false}, Case{true, false, true}, Case{true, false, false},
                       Case{false, true, false}, Case{false, false, true}}) {
    SCOPED_TRACE(fmt::format("{}, {}", c.card ? "card" : "popup", c.onSale ? "on sale" : c.bought ? "bought" : "over"));
    const std::string screen = c.card ? "GiftsPrefab5" : "Halloween_GiftPop";
    if (c.card) {
      ShowCard(false);
    } else {
      OpenPop(Theme::Halloween, false);
      RunFor(kEaseInSeconds);
    }
    if (!c.onSale) gifts.GiftDic.erase(5);
    records[5].isPuchased = c.bought;
    driver->Tap(screen + "/BuyBtn");
    RunFor(1);
    EXPECT_EQ(driver->IsVisible("SandboxBilling"), c.onSale);
    if (c.onSale) {
      driver->Tap("SandboxBilling/CancelBtn");
      RunFor(1);
    }
    EXPECT_EQ(driver->IsVisible(screen), c.onSale || (c.card && c.bought));
    EXPECT_EQ(driver->IsVisible(screen + "/PurchasedBtn"), c.card && c.bought);
    if (driver->IsVisible(screen)) {
      if (c.card) canvas->object.GetBelow<GiftEntryView>()->object.Destroy();
      if (!c.card) driver->Tap(screen + "/CloseBtn");
    }
    RunFor(0.2);
    records[5].isPuchased = false;
    gifts.GiftDic[5] = Pack();
  }
}

// The popup reads its offer's end from the player's record. A save from elsewhere may hold none: the offer is then
// not limited in time, and shows no clock. One already over closes the popup as it opens, with nothing made or
// played on the way.
TEST_F(GiftEntryTest, ThePopupReadsItsOffersEndFromItsRecordAndClosesAtOnceOnOneOver) {
  MapConfiguration();  // the items' catalogues, for the previews
  const auto popupCameras = [] {
    return std::ranges::count_if(Engine::Get<RenderScene>().cameras,
                                 [](Camera* camera) { return camera->object.name.starts_with("Gift"); });
  };
  Heard<> paused(Stage().Get<ChristmasAudioPauseSignal>());
  auto& records = Get<IUsrDataModel>().UsrGiftPurchasedDict;
  struct Case {
    const char* name;
    std::optional<double> secondsLeft;  // none: no record at all
    bool limited;
  };
  for (const Case c : {Case{"no record", std::nullopt, false}, Case{"not limited", 60, false},
                       Case{"an hour left", 3600, true}, Case{"over", -60, true}}) {
    SCOPED_TRACE(c.name);
    records.erase(5);
    if (c.secondsLeft) {
      records[5] = GiftData{.isLimitedTime = c.limited, .endTime = TimeTool::CurTime().AddSeconds(*c.secondsLeft)};
    }
    const int pausedBefore = paused.Count();
    const bool over = c.limited && *c.secondsLeft < 0;
    OpenPop(Theme::Halloween, false);
    long most = 0;
    for (int step = 0; step < 10; ++step) {
      RunFor(kEaseInSeconds / 5);
      most = std::max(most, static_cast<long>(popupCameras()));
    }
    EXPECT_EQ(driver->IsVisible("Halloween_GiftPop"), !over);
    EXPECT_EQ(most > 0, !over) << "the previews' cameras";
    EXPECT_EQ(paused.Count() - pausedBefore, over ? 0 : 1) << "a song of the pack plays";
    if (over) continue;
    EXPECT_EQ(driver->IsVisible("Halloween_GiftPop/Clock"), c.limited);
    driver->Tap("Halloween_GiftPop/CloseBtn");
    RunFor(0.2);
    ASSERT_FALSE(driver->IsVisible("Halloween_GiftPop"));
  }
  records.erase(5);
}

// After a purchase each line shown ticks off in turn, from 0.4 s after the opening and 0.3 s apart: the weapon, the
// hat, the songs, the coins, the diamonds and the scene, those that the pack brings; the button comes a step after.
TEST_F(GiftEntryTest, AfterAPurchaseTheMarksTickOffInTurn) {
  struct Case {
    GiftPtr pack;
    std::vector<std::pair<std::string, double>> marks;
    double button;
  };
  const GiftPtr diamonds = Pack(Theme::Weapon);
  diamonds->weapon2.clear();
  diamonds->decoration.clear();
  diamonds->diamonds = 160;
  const std::vector<Case> cases = {
      {Pack(Theme::Halloween),
       {{"weapon/check", 0.4}, {"decoration/check", 0.7}, {"song/check", 1.0}, {"coinnumbers/check", 1.3}},
       1.6},
      {Pack(Theme::Chrismas),
       {{"weapon/check", 0.4},
        {"decoration/check", 0.7},
        {"song/check", 1.0},
        {"coinnumbers/check", 1.3},
        {"sceneItem/check", 1.6}},
       1.9},
      {diamonds,
       {{"weapon/check", 0.4}, {"song/check", 0.7}, {"coinnumbers/check", 1.0}, {"diamondnumbers/check", 1.3}},
       1.6},
  };
  for (const Case& c : cases) {
    const Theme theme = c.pack->theme;
    const std::string pop = NameOf(theme) + "_GiftPop";
    SCOPED_TRACE(pop);
    Open(c.pack, true);
    double now = 0;
    const auto until = [&](double seconds) {
      RunFor(seconds - now);
      now = seconds;
    };
    for (const auto& [mark, at] : c.marks) {
      until(at - 0.05);
      EXPECT_FALSE(driver->IsVisible(pop + "/" + mark)) << mark << " before " << at;
      until(at + 0.05);
      EXPECT_TRUE(driver->IsVisible(pop + "/" + mark)) << mark << " at " << at;
    }
    until(c.button - 0.05);
    EXPECT_FALSE(driver->IsVisible(pop + "/RecivedBtn"));
    until(c.button + 0.05);
    EXPECT_TRUE(driver->IsVisible(pop + "/RecivedBtn"));
    EXPECT_EQ(driver->IsVisible(pop + "/sceneItem"), theme == Theme::Chrismas);
    EXPECT_EQ(driver->IsVisible(pop + "/diamondnumbers"), c.pack->diamonds != 0);
    if (theme == Theme::Chrismas) Picture("gift-pop-christmas-received");
    driver->Tap(pop + "/RecivedBtn");
    RunFor(0.2);
    EXPECT_FALSE(driver->IsVisible(pop));
  }
}

// A song that the popup plays pauses the menu's holiday tune; stopping it, or closing the popup, lets the tune go on.
TEST_F(GiftEntryTest, TheHolidayTuneMakesWayForThePopupsSongs) {
  Heard<> paused(Stage().Get<ChristmasAudioPauseSignal>()), played(Stage().Get<ChristmasAudioPlaySignal>());
  OpenPop(Theme::Halloween, false);
  RunFor(kEaseInSeconds);
  EXPECT_EQ(paused.Count(), 1) << "the last CD plays as the popup opens";
  EXPECT_EQ(played.Count(), 0);
  driver->Tap("Halloween_GiftPop/CD1/play");
  RunFor(0.1);
  EXPECT_EQ(played.Count(), 1) << "a tap on the playing CD stops it";
  driver->Tap("Halloween_GiftPop/CD0/play");
  RunFor(0.1);
  EXPECT_EQ(paused.Count(), 2);
  driver->Tap("Halloween_GiftPop/CloseBtn");
  RunFor(0.2);
  EXPECT_EQ(played.Count(), 2);
  // Bought from elsewhere and opened to tick off, it plays nothing and only lets the tune go on as it closes.
  OpenPop(Theme::Halloween, true);
  RunFor(2);
  EXPECT_EQ(paused.Count(), 2);
  driver->Tap("Halloween_GiftPop/RecivedBtn");
  RunFor(0.2);
  EXPECT_EQ(played.Count(), 3);
}

// A popup with a still picture of its pack shows it in place of the weapon's preview; in review mode, one with a
// review picture shows that alone.
TEST_F(GiftEntryTest, StillAndReviewPicturesStandInForThePreview) {
  const auto withPictures = [](Node& pop) {
    pop.Add({kit::Floating(kit::Icon("defaultImage", Icon::Gift, 120)),
             kit::Floating(kit::Icon("forcheckImg", Icon::Star, 120)).Inactive()});
  };
  struct Case {
    bool review;
    bool still, reviewPicture, weapon;
  };
  for (const Case c : {Case{false, true, false, false}, Case{true, false, true, false}}) {
    SCOPED_TRACE(c.review ? "review" : "sale");
    Get<IConfigModel>().forCheck = c.review;
    PlatformSetting::Get().InvertPlatform = c.review;
    OpenPop(Theme::Summer, false, withPictures);
    RunFor(kEaseInSeconds);
    EXPECT_EQ(driver->IsVisible("Summer_GiftPop/defaultImage"), c.still);
    EXPECT_EQ(driver->IsVisible("Summer_GiftPop/forcheckImg"), c.reviewPicture);
    EXPECT_EQ(driver->IsVisible("Summer_GiftPop/showWeapon"), c.weapon);
    driver->Tap("Summer_GiftPop/CloseBtn");
    RunFor(0.2);
  }
  // Without either, the preview shows, in review mode too.
  AddGiftTemplates();
  OpenPop(Theme::Summer, false);
  RunFor(kEaseInSeconds);
  EXPECT_TRUE(driver->IsVisible("Summer_GiftPop/showWeapon"));
}

}  // namespace
}  // namespace marvolune
