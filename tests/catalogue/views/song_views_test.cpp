#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <set>

#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "app/widgets/song_text_move.h"
#include "app/widgets/toast_pop.h"
#include "catalogue/level_ftr_model.h"
#include "catalogue/play_signal.h"
#include "catalogue/views/bindings.h"
#include "catalogue/views/cells/base_level_mediator.h"
#include "catalogue/views/cells/lock_display.h"
#include "catalogue/views/cells/song_cell_template.h"
#include "catalogue/views/daily/daily_songs_pop.h"
#include "catalogue/views/items/song_items.h"
#include "catalogue/views/song_box/diamond_panels.h"
#include "catalogue/views/song_box/load_treasure.h"
#include "catalogue/views/song_box/music_cell.h"
#include "catalogue/views/song_box/song_box_paths.h"
#include "catalogue/views/song_box/song_box_pop.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/loading/asset_loader.h"
#include "data/loading/thumb_cache_model.h"
#include "data/save/usr_data_model.h"
#include "drive/audit.h"
#include "drive/driver.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "menu/bindings.h"
#include "menu/menu_signals.h"
#include "platform/window/offscreen_display.h"
#include "popups/bindings.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "services/purchases/checkout.h"
#include "services/purchases/product_config.h"
#include "store/bindings.h"
#include "store/store_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using enum Unlock;

TEST(SongCellLockDisplay, ShowsExactlyTheWayInThatTheSongsStateCallsFor) {
  struct Case {
    const char* what;
    LockInputs in;
    LockDisplay shown;
  };
  const Case cases[] = {
      {"unlocked", {.unlock = Coin}, {.playable = true}},
      {"free by default", {.unlock = Default, .dataLocked = true}, {.playable = true}},
      {"coins", {.unlock = Coin, .dataLocked = true}, {.buy = true}},
      {"coins by ads, two needed",
       {.unlock = Coin, .dataLocked = true, .newAdsPlayer = true, .adsNeeded = 2},
       {.coaAd = true, .counter = true}},
      {"coins by one ad", {.unlock = Coin, .dataLocked = true, .newAdsPlayer = true, .adsNeeded = 1}, {.coaAd = true}},
      {"forced to one ad",
       {.unlock = Coin, .dataLocked = true, .newAdsPlayer = true, .forceADCoin = 1, .adsNeeded = 3},
       {.coaAd = true}},
      {"ad", {.unlock = Ad, .dataLocked = true}, {.ad = true}},
      {"coins or ad", {.unlock = CoinOrAd, .dataLocked = true}, {.coaBuy = true, .coaAd = true}},
      {"coins or ads for a new player",
       {.unlock = CoinOrAd, .dataLocked = true, .newAdsPlayer = true, .adsNeeded = 2},
       {.coaAd = true, .counter = true}},
      {"coins or one forced ad",
       {.unlock = CoinOrAd, .dataLocked = true, .newAdsPlayer = true, .forceADCoin = 1},
       {.coaBuy = true, .coaAd = true}},
      {"gift on sale", {.unlock = Gift, .dataLocked = true, .activeGift = true}, {.gift = true}},
      {"gift after its sale, even for VIP",
       {.unlock = Gift, .dataLocked = true, .subscribeVip = true},
       {.giftOver = true}},
      {"vip song, subscribed", {.unlock = Vip, .dataLocked = true, .subscribeVip = true}, {.playable = true}},
      {"vip song", {.unlock = Vip, .dataLocked = true}, {}},
      {"paid pass stays locked for VIP",
       {.unlock = BattlePass, .dataLocked = true, .subscribeVip = true},
       {.bpIap = true}},
      {"free pass is free for VIP",
       {.unlock = BattlePassFree, .dataLocked = true, .subscribeVip = true},
       {.playable = true}},
      {"pass of an ended season",
       {.unlock = BattlePassFree, .dataLocked = true, .outOfSeason = true},
       {.seasonOver = true}},
      {"slot machine", {.unlock = SlotMachine, .dataLocked = true}, {.slotMachine = true}},
      {"story", {.unlock = Story, .dataLocked = true}, {.story = true}},
      {"song box", {.unlock = Songbox, .dataLocked = true}, {.treasure = true}},
      {"redeem code", {.unlock = Redeem, .dataLocked = true}, {}},
  };
  for (const Case& each : cases) EXPECT_EQ(DecideLockDisplay(each.in), each.shown) << each.what;
}

class StageContext : public Context {
  void MapBindings() override {
    BindCatalogueViews(*this);
    BindMenuPopups(*this);
    BindMenuAndGameSignals(*this);
    BindStorePops(*this);  // a song that costs more coins than the player has opens the store
  }
};

class StageBootstrap : public ContextView {
  void OnAwake() override { StartContext<StageContext>(); }
};

class SongViewsTest : public GameTest {
 protected:
  // A fresh profile, up to the question of styles.
  void BootToStyles() {
    Boot();
    driver.emplace(*host);
    driver->WaitReady("RecommendPop/ConfirmBtn", 30);
  }

  void Picture(const std::string& name) {
    if (const char* folder = std::getenv("MARVOLUNE_PICTURES"))
      driver->Shot(std::filesystem::path(folder) / (name + ".png"));
  }

  static IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }
  static bool ConfirmReady() { return Object::FindInScene("ConfirmBtn")->Get<Button>()->Interactable(); }

  void TearDown() override {
    driver.reset();
    GameTest::TearDown();
  }

  std::optional<drive::Driver> driver;
};

TEST_F(SongViewsTest, TheChosenStylesOrderTheGameAndPickTheFirstSong) {
  BootToStyles();
  Picture("style-choice");
  EXPECT_FALSE(ConfirmReady());

  const RecommendMusic& music = Get<IConfigModel>().recommendMusic;
  ASSERT_EQ(music.minChoose, 1);
  ASSERT_EQ(music.maxChoose, 3);
  driver->Tap("Cell[1]");
  EXPECT_TRUE(ConfirmReady());
  EXPECT_EQ(Usr().LastPlayLevel, music.recommendStyles[1].preViewLevel);
  driver->Tap("Cell[1]");
  EXPECT_FALSE(ConfirmReady());

  for (int cell : {4, 2, 1, 0}) driver->Tap(fmt::format("Cell[{}]", cell));
  // The fourth style is one too many.
  EXPECT_FALSE(ToastPop::Instance()->Shown().empty());
  driver->Seconds(0.5);
  Picture("style-chosen");
  for (const auto& [lang, name] : {std::pair(Lang::Arabic, "ar"), std::pair(Lang::Chinese, "zh")}) {
    Locale::Get().SetLanguage(lang);
    driver->Seconds(0.1);
    Picture(fmt::format("style-chosen-{}", name));
  }
  Locale::Get().SetLanguage(Lang::English);

  driver->Tap("ConfirmBtn");
  driver->WaitGone("RecommendPop", 2);
  EXPECT_TRUE(Usr().PassMusicStyleChoose);
  EXPECT_EQ(Usr().PlayerChooseStyle, (std::vector<int>{4, 2, 1}));
  // Of the three styles' first songs, the one that the configuration prefers.
  EXPECT_EQ(Get<IConfigModel>().BeginnerLevel, 3);
  EXPECT_EQ(Get<IRunModel>().level, 3);
}

// A column of cells, one for each look of the lock, on a stage that answers previews as the menu does.
class SongCellsTest : public SongViewsTest {
 protected:
  void SetUp() override {
    // Tall enough for a cell of every kind.
    options.size = {540, 1200};
    BootToStyles();
    Object::FindInScene("RecommendPop")->DestroyNow();
    Listen(Get<RequestPreviewStateSignal>(), [this](int level) {
      if (silent.contains(level)) return;
      const auto state = states.find(level);
      Get<InjectPreviewStateSignal>().Dispatch({level, state == states.end() ? PreviewState::Preview : state->second});
    });
  }

  template <class... Args, class Handler>
  void Listen(Signal<Args...>& signal, Handler handler) {
    listeners.Listen(signal, std::move(handler));
  }

  // A row of a song of the catalogue, as another kind of song.
  LevelRow Row(int id, Unlock unlock, int coins = 0, bool owned = false) {
    auto copy = std::make_shared<marvolune::Level>(*Get<ILevelConfigModel>().Find(id));
    copy->unlock = unlock;
    copy->unlockCoin = coins;
    UsrLevelData& record = Usr().usrLevelData[id];
    record.level = id;
    record.unlock = owned || unlock == Default;
    return RowOf(copy);
  }

  std::vector<Ref<LevelDynamicView>> Column(const std::vector<LevelRow>& rows) {
    Node column = kit::Column("Cells", {}, {.gap = 0});
    for (size_t i = 0; i < rows.size(); ++i) column.Add(SongCellTemplate(false).With<LevelDynamicView>());
    const Ref<Object> stage = kit::Screen("Stage", {kit::Backdrop(), kit::Page("Page", {column.AlongTop(0)})})
                                  .With<StageBootstrap>()
                                  .Instantiate();
    std::vector<Ref<LevelDynamicView>> cells;
    for (const Ref<LevelDynamicView>& cell : stage->GetAllBelow<LevelDynamicView>()) cells.push_back(cell);
    for (size_t i = 0; i < rows.size(); ++i) cells[i]->UpdateContent(rows[i], nullptr);
    driver->Seconds(0.5);
    return cells;
  }

  struct Listener : Owner {
    using Owner::Listen;
  } listeners;
  // The preview state answered for a song, if not "idle"; and the songs for which nothing answers.
  std::map<int, PreviewState> states;
  std::set<int> silent;
};

TEST_F(SongCellsTest, EachLockShowsItsWayInAndPlayingAndBuyingReachTheMenu) {
  Usr().usrLevelData[1] = {.level = 1, .star = 3, .unlock = true};
  Usr().usrLevelData[2] = {.level = 2, .star = 5, .isFullCombo = true, .unlock = true};
  Usr().usrLevelData[2].isFavorite = true;
  Get<IDataModel>().SetUsrCoin(800);
  Usr().IsNewAdsFeatureUser = false;
  const auto rows = [&] {
    return std::vector{Row(1, Coin, 500, true), Row(2, Default), Row(3, Coin, 500), Row(4, Ad),
                       Row(5, CoinOrAd, 1200),  Row(6, Songbox), Row(7, Story),     Row(8, Vip)};
  };
  for (const auto& [lang, name] : {std::pair(Lang::Arabic, "ar"), std::pair(Lang::Chinese, "zh")}) {
    Locale::Get().SetLanguage(lang);
    const auto cells = Column(rows());
    Picture(fmt::format("cells-{}", name));
    Object::FindInScene("Stage")->DestroyNow();
  }
  Locale::Get().SetLanguage(Lang::English);
  const auto cells = Column(rows());
  Picture("cells-en");

  const auto shown = [&](int cell, const char* name) {
    return driver->IsVisible(fmt::format("Cells/LevelItemImg[{}]/{}", cell, name));
  };
  EXPECT_TRUE(shown(0, "PlayBtn") && shown(1, "PlayBtn"));
  EXPECT_TRUE(shown(2, "BuyPlayBtn") && !shown(2, "PlayBtn"));
  EXPECT_TRUE(shown(3, "AdPlayBtn"));
  EXPECT_TRUE(shown(4, "COABuyPlayBtn") && shown(4, "COAAdPlayBtn"));
  EXPECT_TRUE(shown(5, "TreasurePlayBtn"));
  // The story's song leads to the story page, where a chapter wins it.
  EXPECT_TRUE(shown(6, "LockAreaImg") && shown(6, "StoryPlayBtn"));
  EXPECT_TRUE(shown(7, "LockAreaImg") && shown(7, "VipImg"));
  EXPECT_TRUE(shown(1, "HeartImg") && !shown(0, "HeartImg"));

  const Heard played(Get<DynamicLevelPlaySignal>());
  driver->Tap("Cells/LevelItemImg[0]/PlayBtn");
  // Enough coins: bought, granted and played.
  driver->Tap("Cells/LevelItemImg[2]/BuyPlayBtn");
  EXPECT_EQ(played.Values(), (std::vector{1, 3}));
  EXPECT_EQ(Get<IDataModel>().UsrCoin(), 300);
  EXPECT_TRUE(Usr().IsUnLockLevel(3));
  driver->Seconds(0.2);
  EXPECT_TRUE(shown(2, "PlayBtn"));

  // One coin short of 1,200: nothing is spent, the song stays locked, and the store opens for coins.
  driver->Tap("Cells/LevelItemImg[4]/COABuyPlayBtn");
  EXPECT_EQ(Get<IDataModel>().UsrCoin(), 300);
  EXPECT_FALSE(Usr().IsUnLockLevel(5));
  EXPECT_EQ(played.Count(), 2);
  driver->WaitReady("StorePop");
}

// Where each line of a text ends, in the screen's pixels: at the left side of its letters in a language read from the
// right, at the right side in others.
std::vector<float> LineEnds(const Text& text) {
  const TextLayout& layout = text.Layout();
  const Rect rect = text.Rectangle().WorldRect();
  const float scale = rect.size.x / text.Rectangle().Size().x;
  const bool fromTheRight = Locale::Get().Current().rightToLeft;
  std::vector<float> ends(layout.lineCount, fromTheRight ? kUnbounded : -kUnbounded);
  for (const TextLayout::Cluster& cluster : layout.clusters) {
    if (cluster.line < 0 || text.GetText()[cluster.offset] == ' ') continue;
    float& end = ends[cluster.line];
    end = fromTheRight ? std::min(end, cluster.left) : std::max(end, cluster.right);
  }
  for (float& end : ends) end = rect.min.x + end * scale;
  return ends;
}

// On 2027-03-01 the Sunflare pack is sold without its dates, so its song's cell has no way in: it says what the song
// is and where it is found, and says otherwise as soon as the pack leaves the sale.
TEST_F(SongCellsTest, AGiftSongOutsideItsOffersDatesSaysWhetherItsPackIsSold) {
  constexpr int kOrbitGarden = 23;
  const auto cells = Column({Row(kOrbitGarden, Gift)});
  const auto shown = [&](const char* name) { return driver->IsVisible(fmt::format("Cells/LevelItemImg[0]/{}", name)); };
  // Either line fits under the title, below the heart, in every language. The title and each line of the note end
  // at one edge, the cell's end: the right, or the left in a language read from the right.
  const auto inEveryLanguage = [&](const char* picture) {
    for (const Language& language : kLanguages) {
      Object::FindInScene("Stage")->DestroyNow();
      Locale::Get().SetLanguage(language.lang);
      Column({Row(kOrbitGarden, Gift)});
      Picture(fmt::format("{}-{}", picture, language.code));
      std::vector<std::string> faults;
      for (const drive::Finding& finding : driver->Audit()) faults.push_back(finding.Line());
      EXPECT_THAT(faults, testing::IsEmpty()) << language.code;
      const Ref<Object> stage = Object::FindInScene("Stage");
      const std::vector<float> title = LineEnds(*stage->FindBelow("ThemeTitleText")->Get<Text>());
      const std::vector<float> note = LineEnds(*stage->FindBelow("ThemeDescText")->Get<Text>());
      ASSERT_EQ(title.size(), 1u) << language.code;
      for (float end : note) EXPECT_NEAR(end, title[0], 1.5f) << language.code << ": " << testing::PrintToString(note);
    }
    Object::FindInScene("Stage")->DestroyNow();
    Locale::Get().SetLanguage(Lang::English);
    Column({Row(kOrbitGarden, Gift)});
  };
  EXPECT_TRUE(shown("LockAreaImg") && !shown("GiftPlayBtn"));
  ASSERT_TRUE(shown("ThemeTitleText") && shown("ThemeDescText"));
  EXPECT_EQ(driver->TextOf("Cells/LevelItemImg[0]/ThemeTitleText"), "A blade's theme");
  EXPECT_EQ(driver->TextOf("Cells/LevelItemImg[0]/ThemeDescText"), "In a pack in the store");
  inEveryLanguage("gift-song-in-store");

  IGiftModel& gifts = Get<IGiftModel>();
  const GiftPtr pack = *gifts.LevelToGiftDic.Find(kOrbitGarden);
  ASSERT_TRUE(gifts.GiftDic.Find(pack->id));
  gifts.RemoveGiftsNumber(pack);
  driver->Seconds(0.1);
  EXPECT_EQ(driver->TextOf("Cells/LevelItemImg[0]/ThemeDescText"), "Its pack is not on sale now");
  EXPECT_TRUE(shown("ThemeTitleText") && !shown("GiftPlayBtn"));
  inEveryLanguage("gift-song-not-sold");
}

TEST_F(SongCellsTest, HolidayHatsSitOnTheWaysInAndCoversDimOnlyForAPlayingPreview) {
  Get<IConfigModel>().OpenChristmas = true;
  Usr().IsNewAdsFeatureUser = false;
  states[2] = PreviewState::Previewing;
  silent = {4};
  const auto cells = Column({Row(1, Default), Row(2, Default), Row(5, CoinOrAd, 1200), Row(8, Vip), Row(4, Default)});
  Picture("cells-holidays");
  const auto shown = [&](int cell, const char* name) {
    return driver->IsVisible(fmt::format("Cells/LevelItemImg[{}]/{}", cell, name));
  };
  EXPECT_TRUE(shown(0, "christmasHeadCommon") && !shown(0, "christmasHead"));
  EXPECT_TRUE(shown(2, "christmasHeadCommon") && shown(2, "christmasHead"));
  // A song with nothing but its lock has no way in to wear a hat.
  EXPECT_FALSE(shown(3, "christmasHeadCommon"));

  // Each hat is worn by a shown way in: its middle above the button's top edge, over the left end, away from the
  // words in the middle and the red dot at the right.
  const auto hatOf = [&](int cell, const char* hat) { return cells[cell]->object.FindBelow(hat); };
  const auto expectWorn = [&](const Ref<Object>& hat, const char* button) {
    ASSERT_TRUE(hat && hat->Parent()) << button;
    Object& wearer = *hat->Parent();
    EXPECT_EQ(wearer.name, button);
    const Vec3 middle = wearer.ToLocal(Vec3(hat->Rectangle().WorldRect().Centre(), 0));
    const Rect edge = wearer.Rectangle().LocalRect();
    EXPECT_GT(middle.y, edge.Max().y) << button;
    EXPECT_LT(middle.x, edge.min.x + edge.size.x / 3) << button;
  };
  expectWorn(hatOf(0, "christmasHeadCommon"), "PlayBtn");
  expectWorn(hatOf(2, "christmasHeadCommon"), "COAAdPlayBtn");
  expectWorn(hatOf(2, "christmasHead"), "COABuyPlayBtn");

  const auto cover = [&](int cell) { return cells[cell]->object.GetBelow<Image>("CoverImg")->color; };
  EXPECT_EQ(cover(0), kWhite);
  EXPECT_NE(cover(1), kWhite);
  // Nothing answers for this song, as off the menu: its cover isn't left dimmed.
  EXPECT_EQ(cover(4), kWhite);

  // Out of the holidays, a refill takes the hats off.
  Get<IConfigModel>().OpenChristmas = false;
  cells[0]->ClearLastLevel();
  cells[0]->UpdateContent(Row(1, Default), nullptr);
  EXPECT_FALSE(shown(0, "christmasHeadCommon"));
}

TEST_F(SongCellsTest, ASongsDifficultyFollowsTheLanguageWithoutARefill) {
  const auto cells = Column({Row(1, Default)});
  const std::string term = cells[0]->DifficultyTerm();
  ASSERT_FALSE(term.empty());
  EXPECT_EQ(driver->TextOf("DifficultyText"), Translate(term));
  const std::string english = Translate(term);

  Locale::Get().SetLanguage(Lang::Chinese);
  driver->Seconds(0.1);
  EXPECT_EQ(driver->TextOf("DifficultyText"), Translate(term));
  EXPECT_NE(Translate(term), english);
  // A fill with the same song stops short of the texts: the difficulty keeps the new language all the same.
  cells[0]->UpdateContent(cells[0]->lastItem, nullptr);
  EXPECT_EQ(driver->TextOf("DifficultyText"), Translate(term));
  Locale::Get().SetLanguage(Lang::English);
  driver->Seconds(0.1);
  EXPECT_EQ(driver->TextOf("DifficultyText"), english);
}

// The menu's list, as far as its cells can tell.
class SongList : public Component, public IListSource {
 public:
  int CellCount() override { return static_cast<int>(rows.size()); }
  float CellSize(int index) override {
    return rows[index]->recommendList.empty() ? kSongCellHeight : kSongCellHeight + kSuggestionsHeight;
  }
  void FillCell(RecyclingList& list, int index) override {
    list.TakeCell<BaseLevelView>(PrefabsPaths::LevelItemImgForMenu).UpdateContent(rows[index], &list);
  }
  LevelRows rows;

  // On a page of its own, with a row for every song of the catalogue, not yet shown.
  static std::pair<Ref<RecyclingList>, Ref<SongList>> OfTheCatalogue() {
    const Ref<Object> stage =
        kit::Screen("Stage", {kit::Backdrop(), kit::Page("Page", {kit::List("Songs").Stretch({0, 0, 0, 0})})})
            .With<StageBootstrap>()
            .Instantiate();
    const Ref<RecyclingList> list = stage->GetBelow<RecyclingList>();
    const Ref<SongList> source = list->object.Add<SongList>();
    for (const LevelPtr& song : Context::Root()->Get<ILevelConfigModel>().SortedEntities)
      source->rows.push_back(RowOf(song));
    return {list, source};
  }
};

TEST_F(SongCellsTest, CellsOfARecyclingListShowTheirOwnRowsAsItScrolls) {
  const auto [list, source] = SongList::OfTheCatalogue();
  ASSERT_GT(source->rows.size(), 20u);
  source->rows[1]->recommendList = {RowOf(source->rows[5]->Content), RowOf(source->rows[6]->Content)};
  list->SetSource(*source);
  driver->Seconds(0.5);
  Picture("song-list-top");

  const auto check = [&] {
    for (int i = 0; i < list->Count(); ++i) {
      const Ref<Object> cell = list->CellAt(i);
      if (!cell) continue;
      EXPECT_EQ(cell->Get<BaseLevelView>()->Level, source->rows[i]->Content->level) << i;
      EXPECT_EQ(cell->GetBelow<Text>("TitleLabel")->GetText(), source->rows[i]->Content->title) << i;
    }
  };
  check();
  // The suggestions show under the second song.
  EXPECT_TRUE(list->CellAt(1)->Find("Container/GuessLike")->ActiveSelf());
  EXPECT_FALSE(list->CellAt(0)->Find("Container/GuessLike")->ActiveSelf());
  for (int row : {12, 20, 3}) {
    list->JumpTo(row);
    driver->Seconds(0.3);
    check();
  }
  Picture("song-list-scrolled");
}

// A list that fills while its page is hidden, as the menu's list does when it scrolls on behind another page, makes
// cells whose parts are not bound yet: each fills its row once the page shows, and the rows it reaches later too.
TEST_F(SongCellsTest, CellsMadeWhileTheListIsHiddenFillTheirRowsOnceItShows) {
  const auto [list, source] = SongList::OfTheCatalogue();
  ASSERT_GT(source->rows.size(), 20u);
  const Ref<Object> page = list->object.Parent();
  page->SetActive(false);
  list->SetSource(*source);
  list->JumpTo(12);
  driver->Seconds(0.3);
  page->SetActive(true);
  driver->Seconds(0.3);
  int filled = 0;
  for (const int row : {-1, 3}) {
    if (row >= 0) list->JumpTo(row);
    driver->Seconds(0.3);
    for (int i = 0; i < list->Count(); ++i) {
      const Ref<Object> cell = list->CellAt(i);
      if (!cell) continue;
      EXPECT_EQ(cell->GetBelow<Text>("TitleLabel")->GetText(), source->rows[i]->Content->title) << i;
      ++filled;
    }
  }
  EXPECT_GT(filled, 6);
}

// A song cell of the results made under a panel that is hidden binds its parts only once the panel shows: then it
// fills its row and offers the song's preview.
TEST_F(SongCellsTest, AResultsSongCellMadeUnderAHiddenPanelFillsItsRowOnceItShows) {
  const Ref<Object> stage =
      kit::Screen("Stage", {kit::Backdrop(), kit::Page("Page", {kit::Column("MoreSongs", {}).AlongTop(0)})})
          .With<StageBootstrap>()
          .Instantiate();
  const Ref<Object> panel = stage->FindBelow("MoreSongs");
  panel->SetActive(false);
  const Ref<Object> cell = Resources::Template(PrefabsPaths::LevelItemImgForResult)->Instantiate(panel);
  const LevelRow row = Row(2, Default);
  cell->Get<ISongCell>()->UpdateContent(row, nullptr);
  driver->Seconds(0.3);
  panel->SetActive(true);
  driver->Seconds(0.3);
  EXPECT_EQ(cell->GetBelow<Text>("TitleLabel")->GetText(), row->Content->title);
  EXPECT_TRUE(cell->FindBelow("PreviewBtn")->ActiveSelf());
}

// A cover comes a few frames after it is asked for, decoded on worker threads where the screen is watched, as a
// window is; one whose bundle is held comes sooner. A cell that the list recycled meanwhile shows the cover of its
// new song, even when the one it asked for before comes after it.
TEST_F(SongCellsTest, ACellRecycledWhileItsCoverIsOnTheWayShowsItsNewSongsCover) {
  struct Watched : platform::OffscreenDisplay {
    using OffscreenDisplay::OffscreenDisplay;
    bool IsWatched() const override { return true; }
  };
  host->Provide<platform::Display>(std::make_unique<Watched>(platform::PixelSize{540, 1200}));
  const auto [list, source] = SongList::OfTheCatalogue();
  ASSERT_GT(source->rows.size(), 30u);
  list->SetSource(*source);
  constexpr int kHeld = 8, kOnTheWay = 24;
  list->JumpTo(kHeld);
  driver->Seconds(1);
  const auto levelAt = [&](int row) { return source->rows[row]->Content->level; };
  const ThumbCacheModel& thumbs = Get<ThumbCacheModel>();
  ASSERT_TRUE(thumbs.Contains(levelAt(kHeld)));
  ASSERT_FALSE(thumbs.Contains(levelAt(kOnTheWay)));

  // Its cells ask for the covers of the songs far down, and are taken back at once for those of the held ones.
  list->JumpTo(kOnTheWay);
  list->JumpTo(kHeld);
  driver->Seconds(1);
  Picture("song-list-recycled-covers");
  int shown = 0;
  for (int i = 0; i < list->Count(); ++i) {
    const Ref<Object> cell = list->CellAt(i);
    if (!cell) continue;
    const SpritePtr& cover = cell->GetBelow<Image>("CoverImg")->sprite;
    ASSERT_TRUE(cover) << i;
    EXPECT_EQ(cover->name, AssetBundleModel::ThumbName(levelAt(i))) << i;
    ++shown;
  }
  EXPECT_GE(shown, 4);
}

TEST_F(SongCellsTest, ANewAdsPlayerUnlocksADearSongWithSeveralAdsCountedOneByOne) {
  Usr().IsNewAdsFeatureUser = true;
  const auto song = Get<ILevelConfigModel>().Find(3);
  song->unlock = Coin;
  song->unlockCoin = 1000;
  const int needed = Get<ILevelConfigModel>().NewAdUnlockMaxTime(3);
  ASSERT_GE(needed, 2);
  Column({Row(3, Coin, 1000)});
  const Heard played(Get<DynamicLevelPlaySignal>());
  const auto watch = [&] {
    driver->Tap("COAAdPlayBtn");
    driver->Seconds(6.5);
    if (driver->IsVisible("PlaceholderAd/CloseBtn")) driver->Tap("PlaceholderAd/CloseBtn");
    driver->WaitGone("PlaceholderAd", 3);
  };
  for (int watched = 1; watched < needed; ++watched) {
    watch();
    EXPECT_EQ(driver->TextOf("PlayADSliderText"), fmt::format("{}/{}", watched, needed));
    EXPECT_FALSE(Usr().IsUnLockLevel(3));
    EXPECT_EQ(played.Count(), 0);
  }
  watch();
  EXPECT_TRUE(Usr().IsUnLockLevel(3));
  EXPECT_EQ(played.Values(), std::vector{3});
  EXPECT_EQ(Get<IRunModel>().GetAdSongTime(3), 0);
}

TEST_F(SongCellsTest, ALoneAdButtonStandsAtTheRowsEndInLineWithTheOtherCellsWaysIn) {
  Usr().IsNewAdsFeatureUser = true;
  const auto pair = [&] {
    auto song = std::make_shared<marvolune::Level>(*Get<ILevelConfigModel>().Find(5));
    song->unlock = CoinOrAd;
    song->unlockCoin = 1200;
    song->forceADCoin = 1;
    Usr().usrLevelData[5] = {.level = 5};
    return RowOf(song);
  };
  const auto rect = [](const Ref<LevelDynamicView>& cell, const char* name) {
    return cell->object.FindBelow(name)->Rectangle().WorldRect();
  };
  for (const auto lang : {Lang::English, Lang::Arabic}) {
    SCOPED_TRACE(lang == Lang::Arabic ? "ar" : "en");
    Locale::Get().SetLanguage(lang);
    const auto cells = Column({Row(2, Default), Row(3, Coin, 1000), pair()});
    const bool fromRight = lang == Lang::Arabic;
    // The edge at the row's end, across from the cover.
    const auto end = [&](const Rect& r) { return fromRight ? r.min.x : r.Max().x; };
    const Rect play = rect(cells[0], "PlayBtn");
    ASSERT_TRUE(driver->IsVisible("Cells/LevelItemImg[1]/COAAdPlayBtn"));
    ASSERT_FALSE(driver->IsVisible("Cells/LevelItemImg[1]/COABuyPlayBtn"));
    EXPECT_NEAR(end(rect(cells[1], "COAAdPlayBtn")), end(play), 1);
    // Beside the price, the ad's button comes first, and the price ends the row; so again once the lone one's cell
    // is filled with the pair's song.
    for (const Ref<LevelDynamicView>& cell : {cells[2], cells[1]}) {
      if (cell == cells[1]) {
        cell->UpdateContent(pair(), nullptr);
        driver->Seconds(0.2);
      }
      const Rect ad = rect(cell, "COAAdPlayBtn"), price = rect(cell, "COABuyPlayBtn");
      EXPECT_NEAR(end(price), end(play), 1);
      EXPECT_TRUE(fromRight ? ad.min.x > price.Max().x : ad.Max().x < price.min.x);
    }
    Object::FindInScene("Stage")->DestroyNow();
  }
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(SongCellsTest, ARecycledCellShowsOnlyItsNewSong) {
  Usr().IsNewAdsFeatureUser = true;
  const auto song = Get<ILevelConfigModel>().Find(3);
  song->unlock = Coin;
  song->unlockCoin = 1000;
  const auto cells = Column({Row(3, Coin, 1000)});
  const Ref<LevelDynamicView> cell = cells[0];
  // Two ads, and a third for a song of 1,000 coins in the second test group; none watched yet.
  const int needed = Get<ILevelConfigModel>().NewAdUnlockMaxTime(3);
  EXPECT_EQ(driver->TextOf("PlayADSliderText"), fmt::format("0/{}", needed));
  EXPECT_TRUE(driver->IsVisible("COAAdPlayBtn") && !driver->IsVisible("BuyPlayBtn"));

  Usr().BpLevel = {3};
  cell->ClearLastLevel();
  cell->UpdateContent(Row(3, Coin, 1000), nullptr);
  EXPECT_TRUE(driver->IsVisible("ExpImg"));
  cell->UpdateContent(Row(4, Default), nullptr);
  driver->Seconds(0.3);
  EXPECT_FALSE(driver->IsVisible("ExpImg"));
  EXPECT_EQ(driver->TextOf("TitleText"), Get<ILevelConfigModel>().Find(4)->title);
  EXPECT_EQ(cell->Level, 4);
}

class SongBoxTest : public SongViewsTest {
 protected:
  void SetUp() override {
    BootToStyles();
    Object::FindInScene("RecommendPop")->DestroyNow();
    stage = kit::Screen("Stage", {kit::Backdrop()}).With<StageBootstrap>().Instantiate();
  }

  void Open() {
    Get<PopSignal>().Open(PrefabsPaths::SongBoxPop, stage->Get<Canvas>(), PopCaching::DontCache);
    driver->Seconds(0.6);
  }
  void Open(MusicStyle style) {
    Get<PopSignal>().Open(PrefabsPaths::SongBoxPop, stage->Get<Canvas>(), SongBoxExtendDataModel{style},
                          PopCaching::DontCache);
    driver->Seconds(0.6);
  }

  Ref<Object> stage;
};

TEST_F(SongViewsTest, TheStylesAndTheSongBoxFitATablet) {
  options.size = {768, 1024};
  BootToStyles();
  Picture("style-tablet");
  Object::FindInScene("RecommendPop")->DestroyNow();
  const Ref<Object> stage = kit::Screen("Stage", {kit::Backdrop()}).With<StageBootstrap>().Instantiate();
  Locale::Get().SetLanguage(Lang::Arabic);
  Get<PopSignal>().Open(PrefabsPaths::SongBoxPop, stage->Get<Canvas>(), SongBoxExtendDataModel{MusicStyle::hipop},
                        PopCaching::DontCache);
  driver->Seconds(1);
  Picture("song-box-detail-tablet-ar");
  EXPECT_TRUE(driver->IsVisible("ShowPanel/ShowBuyBtn"));
  EXPECT_EQ(Get<IStoreModel>().CurSongBoxStyle, MusicStyle::hipop);
  driver->Tap("ShowCloseBtn");
  driver->Seconds(0.3);
  Locale::Get().SetLanguage(Lang::Chinese);
  driver->Seconds(0.2);
  Picture("song-box-tablet-zh");
}

// Asked in Arabic, the pack's price still reads "$4.99", its sign at the left of its number.
TEST_F(SongBoxTest, ThePriceOfDiamondsKeepsItsSignBeforeItsNumberInArabic) {
  Locale::Get().SetLanguage(Lang::Arabic);
  const Ref<NoEnoughDiamondUI> panel = NoEnoughDiamondTemplate().Instantiate(stage)->Get<NoEnoughDiamondUI>();
  panel->Show(true);
  panel->SetPrice("$4.99");
  driver->Seconds(0.2);
  const Ref<Text> cost = panel->object.GetBelow<Text>("CostText");
  const std::string shown = cost->GetText();
  const size_t sign = shown.find('$');
  ASSERT_NE(sign, std::string::npos);
  const auto x = [&](size_t offset) { return cost->Layout().CaretAt(static_cast<int>(offset)).min.x; };
  EXPECT_LT(x(sign), x(sign + 1));
  EXPECT_LT(x(sign + 1), x(shown.find('.', sign)));
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(SongBoxTest, AFirstBoxDrawsFromItsColdSongsAndRevealsItAfterTheChest) {
  Get<IDataModel>().SetUsrDiamond(100);
  Open();
  Picture("song-box");
  const IStoreModel& store = Get<IStoreModel>();
  const SongBoxStyleData& electro = *store.SongBoxDataDic.Find(MusicStyle::elec);

  driver->Tap("SongBoxItem[0]/BuyBtn");
  driver->WaitReady("ShowPanel/ShowBuyBtn", 2);
  driver->Seconds(0.5);
  Picture("song-box-detail");
  driver->Tap("ShowBuyBtn");
  driver->Wait("SongBoxRewardPop", 2);
  EXPECT_TRUE(driver->IsVisible("SkipBtn"));
  EXPECT_FALSE(driver->IsVisible("ResultPanel"));

  const int drawn = electro.coldSongList.front();
  EXPECT_TRUE(Usr().IsUnLockLevel(drawn));
  EXPECT_EQ(Get<IDataModel>().UsrDiamond(), 100 - electro.price);
  EXPECT_EQ(Usr().BuySongBoxCount, 1);
  driver->Seconds(1);
  Picture("song-box-chest");
  driver->Tap("SkipBtn");
  driver->WaitReady("ResultPanel/CloseBtn", 1.5);
  driver->Seconds(0.5);
  EXPECT_EQ(driver->TextOf("SongNameText"), Get<ILevelConfigModel>().Find(drawn)->title);
  Picture("song-box-reward");

  // Twenty diamonds are too few for another box: the pack is offered, and bought here.
  driver->Tap("AganBtn");
  EXPECT_TRUE(driver->IsVisible("P2/FirstView"));
  EXPECT_EQ(Get<IDataModel>().UsrDiamond(), 100 - electro.price);
  driver->Seconds(0.4);
  Picture("song-box-no-diamonds");
  driver->Tap("JumpToStoreYesBtn");
  driver->WaitReady("SandboxBilling/BuyBtn", 2);
  EXPECT_TRUE(driver->IsVisible("LoadingPanelPop"));
  driver->Tap("SandboxBilling/BuyBtn");
  driver->WaitGone("SandboxBilling", 3);
  const DiamondProduct& pack = *Get<IStoreModel>().DiamondDic.Find("DIAMONDS_300_Android");
  EXPECT_EQ(Get<IDataModel>().UsrDiamond(), 100 - electro.price + pack.num + pack.rewardNum);
  EXPECT_EQ(Usr().UsrPurchasedConsumableDic.Get("DIAMONDS_300_Android"), 1);
  EXPECT_FALSE(driver->IsVisible("P2"));

  // Closing brings the song box back, on the box just drawn from.
  driver->Tap("ResultPanel/CloseBtn");
  driver->WaitReady("ShowPanel/ShowCloseBtn", 2);
  EXPECT_FALSE(Object::FindInScene("SongBoxRewardPop"));
  // The chest goes with it: left behind, its camera would go on drawing into a picture that nothing shows.
  EXPECT_FALSE(Object::FindInScene("LoadTreasure"));
}

TEST_F(SongBoxTest, ALongListOfRemainingSongsStepsOnByItsNextButtonAndStartsOverAtEachDraw) {
  Get<IDataModel>().SetUsrDiamond(500);
  IStoreModel& store = Get<IStoreModel>();
  SongBoxStyleData& electro = *store.SongBoxDataDic.Find(MusicStyle::elec);
  electro.songList = {13, 14, 23, 24, 25, 26, 27, 28, 29, 30};
  electro.coldSongList = {13};
  Open();
  driver->Tap("SongBoxItem[0]/BuyBtn");
  driver->WaitReady("ShowPanel/ShowBuyBtn", 2);
  driver->Tap("ShowBuyBtn");
  driver->Wait("SongBoxRewardPop", 2);
  driver->Tap("SkipBtn");
  driver->WaitReady("ResultPanel/CloseBtn", 1.5);
  driver->Seconds(0.3);
  Picture("song-box-reward-long");

  const Ref<ScrollView> list = Object::FindInScene("SongScroll")->Get<ScrollView>();
  ASSERT_GT(list->Range(), 0);
  EXPECT_FLOAT_EQ(list->Position(), 0);
  driver->Tap("NextBtn");
  driver->Seconds(0.3);
  const float first = list->Position();
  EXPECT_GT(first, 0);
  for (int i = 0; i < 10 && driver->IsVisible("NextBtn"); ++i) {
    driver->Tap("NextBtn");
    driver->Seconds(0.3);
  }
  // At the end it goes no further, and has nothing more to offer.
  EXPECT_NEAR(list->Position(), list->Range(), 1);
  EXPECT_FALSE(driver->IsVisible("NextBtn"));

  driver->Tap("AganBtn");
  driver->Seconds(0.1);
  EXPECT_FLOAT_EQ(list->Position(), 0);
  EXPECT_EQ(Usr().BuySongBoxCount, 2);
}

// A diamond pack paid for by a screen that was gone before its payment was told waits for the next screen that sells
// diamonds. The reward popup grants it as it opens, once its parts are there to show the new count.
TEST_F(SongBoxTest, TheRewardPopupGrantsADiamondPackThatWaitedAsItOpens) {
  Get<IDataModel>().SetUsrDiamond(500);
  {
    Owner gone;
    Checkout checkout{gone};
    checkout.Open([](const PaidOrder&) { return false; });
    ASSERT_TRUE(checkout.Buy(ProductConfig::IdOf(ProductConfig::GetDiamond300Key)));
    driver->WaitReady("SandboxBilling/BuyBtn", 2);
    driver->Tap("SandboxBilling/BuyBtn");
    driver->WaitGone("SandboxBilling", 3);
  }
  ASSERT_EQ(Get<IDataModel>().UsrDiamond(), 500);
  const SongBoxStyleData& electro = *Get<IStoreModel>().SongBoxDataDic.Find(MusicStyle::elec);
  const DiamondProduct& pack = *Get<IStoreModel>().DiamondDic.Find("DIAMONDS_300_Android");
  Open();
  driver->Tap("SongBoxItem[0]/BuyBtn");
  driver->WaitReady("ShowPanel/ShowBuyBtn", 2);
  driver->Tap("ShowBuyBtn");
  driver->Wait("SongBoxRewardPop", 2);
  const int now = 500 - electro.price + pack.num + pack.rewardNum;
  EXPECT_EQ(Get<IDataModel>().UsrDiamond(), now);
  EXPECT_EQ(Usr().UsrPurchasedConsumableDic.Get("DIAMONDS_300_Android"), 1);
  EXPECT_EQ(driver->TextOf("SongBoxRewardPop/DiamondText"), Grouped(now));
}

TEST_F(SongBoxTest, ThePopupsOwnDiscsStayHiddenOutsideAStoreReview) {
  Open();
  EXPECT_FALSE(driver->IsVisible("SongBoxPop/AdDiscs"));
}

TEST_F(SongBoxTest, APlayingSongOfABoxScrollsItsLongTitleUntilPaused) {
  const LevelPtr song = Get<ILevelConfigModel>().Find(13);
  song->title = "A title far too long for its row in the box's list of songs";
  Open(MusicStyle::elec);
  const Ref<Object> row = Object::FindInScene("ShowPanel")->GetBelow<MusicCell>()->object;
  const Ref<Text> name = row->GetBelow<Text>("SongNameText");
  const auto moving = [&] {
    const Ref<SongTextMove> marquee = name->object.Get<SongTextMove>();
    return marquee && marquee->isStartMove;
  };
  EXPECT_FALSE(moving());
  driver->Tap("ShowPanel/MusicCell[0]/PlayBtn");
  EXPECT_TRUE(moving());
  driver->Seconds(0.5);
  Picture("song-box-marquee");
  driver->Tap("ShowPanel/MusicCell[0]/PauseBtn");
  EXPECT_FALSE(moving());
}

// The chest is drawn into the part of the screen that it reaches as it opens, and shown there: nothing of it touches
// the picture's edges at any moment of its opening, and little more than what it reaches is drawn. A window that
// changes its size while the chest shows has it fitted to the new one.
TEST_F(SongBoxTest, TheChestIsDrawnIntoThePartOfTheScreenThatItReaches) {
  Get<IDataModel>().SetUsrDiamond(500);
  Open();
  driver->Tap("SongBoxItem[0]/BuyBtn");
  driver->WaitReady("ShowPanel/ShowBuyBtn", 2);
  driver->Tap("ShowBuyBtn");
  driver->Wait("SongBoxRewardPop", 2);
  const Ref<LoadTreasure> chest = LoadTreasure::Instance();
  const auto expectInside = [&](Vec2 screen) {
    const std::string size = fmt::format("{}x{}", screen.x, screen.y);
    const Rect part = chest->PictureOnScreen();
    EXPECT_EQ(part, chest->Reach(screen)) << size;
    EXPECT_EQ(chest->Picture()->Size(), part.size) << size;
    EXPECT_LT(part.size.x * part.size.y, screen.x * screen.y * 0.4f) << size;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(part.min, Vec2(0))) && glm::all(glm::lessThanEqual(part.Max(), screen)))
        << size;

    chest->Play({});
    glm::ivec2 low(std::numeric_limits<int>::max()), high(-1);
    int touching = 0;
    constexpr int kFramesApart = 3;
    for (double shown = 0; shown <= TreasureTimeline::kDuration + 0.1; shown += kFramesApart * kFrameSeconds) {
      const Bitmap drawn = CaptureTexture(*chest->Picture());
      for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
          if (drawn.At(x, y).a == 0) continue;
          low = glm::min(low, {x, y});
          high = glm::max(high, {x, y});
          touching += x == 0 || y == 0 || x == drawn.width - 1 || y == drawn.height - 1;
        }
      }
      Frames(kFramesApart);
    }
    EXPECT_EQ(touching, 0) << size;
    // The margin, what the boxes around the parts hold past their rounded corners, and the widest moments of the shake,
    // which frames that far apart may miss.
    constexpr int kSlack = static_cast<int>(LoadTreasure::kReachMargin) + 16;
    EXPECT_LE(low.x, kSlack) << size;
    EXPECT_LE(low.y, kSlack) << size;
    EXPECT_GE(high.x, part.size.x - 1 - kSlack) << size;
    EXPECT_GE(high.y, part.size.y - 1 - kSlack) << size;

    const Rect shownAt = Object::FindInScene("DisplayImg")->Rectangle().WorldRect();
    EXPECT_LT(glm::distance(shownAt.min, part.min) + glm::distance(shownAt.size, part.size), 0.01f) << size;
  };
  expectInside({540, 960});

  host->screenWidth = 768;
  host->screenHeight = 1024;
  Frames(2);
  expectInside({768, 1024});
}

TEST_F(SongBoxTest, TheChestCallsBackOnceForItsLastPlayEvenAfterSlowFrames) {
  const Ref<LoadTreasure> chest = LoadTreasure::Instance();
  chest->ShowOn(nullptr, nullptr);
  int first = 0, second = 0;
  chest->Skip();  // not playing: nothing to skip
  chest->Play([&] { ++first; });
  chest->Play([&] { ++second; });
  // Frames a third of a second long step over the last twentieth of a second.
  Frames(6, 1.0 / 3);
  EXPECT_EQ(second, 0);
  chest->Skip();
  Frames(4, 1.0 / 3);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  Frames(10, 1.0 / 3);
  EXPECT_EQ(second, 1);

  LoadTreasure::Close();
  Frames(1);
  EXPECT_NE(LoadTreasure::Instance(), chest);
}

TEST_F(SongBoxTest, DailySongsRedrawOnceForFreeAndThenOnlyByAd) {
  Get<IConfigModel>().RefreshBpLevelTimes = 3;
  Get<PopSignal>().Open(DailySongsPopView::kPath, stage->Get<Canvas>(), PopCaching::DontCache);
  driver->Seconds(0.8);
  Picture("daily-songs");
  const std::vector<int> first = Usr().BpLevel;
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(driver->TextOf("LeftRefreshCountText"), "3");
  EXPECT_TRUE(driver->IsVisible("FreeRefreshImg") && !driver->IsVisible("AdRefreshImg"));
  EXPECT_EQ(Object::FindInScene("Content")->ChildCount(), 5);
  // A gap above each cell and below the last, and all five in sight at once.
  const RectTransform& content = Object::FindInScene("Content")->Rectangle();
  const float cell = content.object.Child(0).Rectangle().Size().y;
  EXPECT_NEAR(content.Size().y, 5 * cell + 6 * 13, 0.5);
  EXPECT_NEAR(content.object.Parent()->Rectangle().Size().y, content.Size().y, 0.5);
  const float unit = content.object.Child(0).Rectangle().WorldRect().size.y / cell;
  EXPECT_NEAR(content.WorldRect().Max().y - content.object.Child(0).Rectangle().WorldRect().Max().y, 13 * unit, 0.5);

  // The tip is a bubble as tall as its words, inside the screen.
  driver->Tap("TipsBtn");
  driver->Seconds(0.1);
  const Text& tip = *Object::FindInScene("TipsText")->Get<Text>();
  EXPECT_FALSE(tip.Fit().cut);
  EXPECT_GT(tip.Fit().lineCount, 1);
  const Rect bubble = Object::FindInScene("TipsImg")->Rectangle().WorldRect();
  EXPECT_GT(bubble.size.y, tip.Fit().ink.size.y);
  const Rect ink = tip.Fit().ink;
  EXPECT_TRUE(bubble.min.x <= ink.min.x && bubble.min.y <= ink.min.y && ink.Max().x <= bubble.Max().x &&
              ink.Max().y <= bubble.Max().y);
  EXPECT_GE(bubble.min.x, 0);
  EXPECT_LE(bubble.Max().x, ScreenSize().x);

  driver->Tap("RefreshBtn");
  driver->Seconds(0.2);
  EXPECT_EQ(Usr().BpLevelRefreshedTimes, 1);
  EXPECT_EQ(driver->TextOf("LeftRefreshCountText"), "2");
  EXPECT_TRUE(driver->IsVisible("AdRefreshImg") && !driver->IsVisible("FreeRefreshImg"));
  for (int level : Usr().BpLevel) EXPECT_FALSE(std::ranges::count(first, level)) << level;
  // Every cell was made for this popup and shows today's bonus.
  for (const Ref<LevelDynamicView>& cell : Object::FindInScene("Content")->GetAllBelow<LevelDynamicView>()) {
    EXPECT_EQ(cell->ceilGenerateFrom, CeilGenerateFrom::DailySongs);
  }
  EXPECT_TRUE(driver->IsVisible("DailyCell/LevelItemImg/ExpImg"));

  // The next two wait for their ads; then there are none left.
  for (const char* left : {"1", "0"}) {
    driver->Tap("RefreshBtn");
    EXPECT_EQ(driver->TextOf("LeftRefreshCountText"), left == std::string("1") ? "2" : "1");
    driver->Seconds(6.5);
    if (driver->IsVisible("PlaceholderAd/CloseBtn")) driver->Tap("PlaceholderAd/CloseBtn");
    driver->WaitGone("PlaceholderAd", 3);
    EXPECT_EQ(driver->TextOf("LeftRefreshCountText"), left);
  }
  EXPECT_EQ(Usr().BpLevelRefreshedTimes, 3);
  EXPECT_FALSE(Object::FindInScene("RefreshBtn")->Get<Button>()->Interactable());

  Get<DismissDailySongsPopSignal>().Dispatch();
  driver->Seconds(0.1);
  EXPECT_FALSE(Object::FindInScene("DailySongsPop"));

  // However often the day's songs are drawn, each is one the player can play or open from its cell: none waits
  // for the gift packs, the season pass, the slot machine or the story.
  std::set<Unlock> drawn;
  for (int day = 0; day < 40; ++day) {
    Usr().BpDisplayedLevel.clear();
    for (const LevelRow& row : Get<ILevelFtrModel>().FtrBpLevel(true)) {
      ASSERT_TRUE(row && row->Content);
      const marvolune::Level& song = *row->Content;
      drawn.insert(song.unlock);
      EXPECT_TRUE(Usr().IsUnLockLevel(song.level) || CellOffersWayIn(song.unlock)) << song.level;
    }
  }
  EXPECT_GE(drawn.size(), 3u) << "the draws range over several ways in";
}

TEST_F(SongBoxTest, ABeginnerChoiceBeyondTheLimitLetsGoOfTheOldest) {
  Node column = kit::Column("Choice", {}, {.gap = kit::space::kXs});
  for (int i = 0; i < 4; ++i) column.Add(BeginnerLevelItemTemplate());
  column.Instantiate(stage);
  Context::Above(*stage)->Get<OpenBgnChooseSignal>().Dispatch(false);
  driver->Seconds(0.3);
  const std::vector<int> songs = Get<IDataModel>().Normal().songList;
  ASSERT_EQ(Get<IDataModel>().Normal().chooseCount, 2);

  for (int item : {0, 1, 2}) driver->Tap(fmt::format("SongItem[{}]/SongImg", item));
  EXPECT_EQ(Get<IDataModel>().BgnChooseNormalList, (std::vector{songs[1], songs[2]}));
  EXPECT_TRUE(driver->IsVisible("SongItem[0]/BlackCover"));
  EXPECT_FALSE(driver->IsVisible("SongItem[2]/BlackCover"));
  Picture("beginner-choice");
  // Tapping a chosen song lets go of it alone.
  driver->Tap("SongItem[1]/SongImg");
  EXPECT_EQ(Get<IDataModel>().BgnChooseNormalList, (std::vector{songs[2]}));
  EXPECT_EQ(driver->TextOf("SongItem[3]/LevelText"), Get<ILevelConfigModel>().Find(songs[3])->title);
}

}  // namespace
}  // namespace marvolune
