/*
 * Checks which songs the catalogue models list and in what order, as settings, release times,
 * language and player records change. The fixture holds eight songs with ids 1 to 8. A test
 * adjusts the file, the hot list or the configuration, calls Map to hand them to the catalogue,
 * and then usually adds played records or flags and asks for rows. Lists are compared as plain
 * ids, with rows that aren't songs as negative numbers. The filter masks and the choice of a
 * beginner's song are tested without the fixture.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/clock/time_tool.h"
#include "app/rules/level_rules.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "catalogue/level_config_model.h"
#include "catalogue/level_ftr_model.h"
#include "catalogue/level_mgr_model.h"
#include "catalogue/search/search_part.h"
#include "catalogue/style_choice.h"
#include "data/config/config_model.h"
#include "data/config/config_records.h"
#include "data/save/usr_data_model.h"
#include "drive/driver.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"
#include "menu/language/global_parameters_model.h"
#include "menu/language/language_string.h"
#include "menu/tabs/tab_config_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using enum Difficulty;
using Ids = std::vector<int>;

// A special row is the negative of its type.
Ids IdsOf(const LevelRows& rows) {
  Ids ids;
  // A row without Content isn't a song, so its type stands in for the missing id.
  for (const LevelRow& row : rows) ids.push_back(row->Content ? row->Content->level : -int(row->dynamicItemType));
  return ids;
}
Ids IdsOf(const Levels& levels) { return IdsOf(RowsOf(levels)); }

// The values that IdsOf gives for special rows. Song ids start at 1, so the two can't be confused.
constexpr int kFeedback = -1, kSearchNone = -3, kChristmas = -4, kSongBox = -5;

class CatalogueTest : public GameTest {
 protected:
  CatalogueTest() {
    // Set before BootRoot, so the date is already fixed when the game starts.
    options.date = DateTime::Of(2027, 1, 4, 12);  // a Monday
    BootRoot();
    // Keeps the song box out of the rows that most tests compare. With 0, ListsEachKindOfTab gets
    // it as the first row.
    Config().SongBoxIndex = -1;
    Add("Ålesund", "Mira", {0}, Easy, Unlock::Default);        // 1
    Add("Brass", "Otto", {1}, Normal, Unlock::Default);        // 2
    Add("Cinder", "Mira & Otto", {3, 4}, Hard, Unlock::Coin);  // 3
    Add("Dune", "Pia", {0}, Expert, Unlock::Ad);               // 4
    Add("Ember", "Quin", {5}, Normal, Unlock::CoinOrAd);       // 5
    Add("Fjord", "Rue", {0}, Insane, Unlock::Story);           // 6
    Add("Gale", "Sol", {8}, Easy, Unlock::Redeem);             // 7
    Add("Haze", "Tam", {0}, Normal, Unlock::Ad);               // 8
  }

  void Add(std::string title, std::string artist, Ids genres, Difficulty difficulty, Unlock unlock) {
    // Read before the song is added, so ids follow the order of the calls and match the comments
    // in the constructor.
    const int id = std::ssize(file.entities) + 1;
    file.entities.push_back(std::make_shared<Level>(Level{
        .level = id, .title = title, .artist = artist, .difficulty = difficulty, .levelFtr = {{0, {0}}, {3, genres}}}));
    // Being among the entities isn't enough to be displayed: a song also needs an entry here, and
    // the order of these entries is the order of display.
    file.lists.push_back({.level = id, .unlock = unlock});
  }
  // Call it once the file, the hot list and the release settings are in place.
  void Map() { Catalogue().Init(file, hot); }
  Ids Rows(const LevelFtrCondition& condition) { return IdsOf(Get<ILevelFtrModel>().FtrLevel(condition)); }
  // Takes the record by value to mark it as unlocked and played. It replaces an earlier record of
  // the same song, so fields that aren't given fall back to their defaults.
  void Played(UsrLevelData record) {
    record.unlock = true;
    record.playtimes = 1;
    Usr().usrLevelData[record.level] = record;
  }

  static ILevelConfigModel& Catalogue() { return Get<ILevelConfigModel>(); }
  static IConfigModel& Config() { return Get<IConfigModel>(); }
  static IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }

  LevelConfig file;
  HotConfig hot;
};

TEST(LevelFilters, LaterRecordsWinAndOnlyValuesThatFitSetABit) {
  LogCapture log;
  Level level{.tag = Tag::New, .difficulty = Expert, .levelFtr = {{3, {1}}, {3, {0, 30, 31, 99}}, {2, {-1}}}};
  BuildFilters(level);
  const std::map<int, int> masks(level.levelFtrBitDictionary.begin(), level.levelFtrBitDictionary.end());
  // For key 3 the second record replaces {1}: 0 and 30 set their bits, while 31 and 99 don't fit.
  // For key 2 the -1 sets no bit, but the key stays with mask 0. Expert has the value 3 and gives
  // 1 << 3 = 8 under key 4.
  EXPECT_EQ(masks, (std::map<int, int>{{1, 4}, {2, 0}, {3, 1 + (1 << 30)}, {4, 8}, {5, 1}}));
  // The contents come back as written, including the -1 that set no bit.
  EXPECT_EQ(ContentsOf(level), Ids{-1});
  EXPECT_TRUE(log.Contains("31"));
}

TEST(BeginnerLevelTest, TheEarliestListedPlayableSongOfTheChosenStylesWins) {
  const RecommendMusic music{.beginLevelSortList = {30, 10, 20},
                             .recommendStyles = {{.style = MusicStyle::elec, .beginLevel = 10},
                                                 {.style = MusicStyle::hipop, .beginLevel = 20},
                                                 {.style = MusicStyle::popular, .beginLevel = 30},
                                                 {.style = MusicStyle::rock, .beginLevel = 40}}};
  // The sort list decides, not the order of the choice. Level 30 stands first in it but the
  // predicate refuses it, so 10 is next and then 20. Level 40 belongs to a style but isn't in the
  // sort list. When nothing fits, as for an unknown style or an empty choice, the fallback 7 is
  // returned.
  const auto choose = [&](const std::vector<int>& styles) {
    return ChooseBeginnerLevel(
        music, styles, [](int level) { return level != 30; }, 7);
  };
  EXPECT_EQ(choose({1, 0}), 10);
  EXPECT_EQ(choose({2, 1}), 20);
  EXPECT_EQ(choose({3, 99}), 7);
  EXPECT_EQ(choose({}), 7);
}

TEST_F(CatalogueTest, DisplaysWhatIsListedAndUnlocksTheFreeSongs) {
  file.lists = {{.level = 3, .unlock = Unlock::Coin, .unlockCoin = 1000}, {.level = 99}, {.level = 1}};
  Map();
  // The entry for 99 has no song and is dropped.
  EXPECT_EQ(IdsOf(Catalogue().SortedEntities), (Ids{3, 1}));
  // Genres 3 and 4 of the song both belong to rock, so it is entered twice.
  EXPECT_EQ(IdsOf(Catalogue().MusicStyleDic[MusicStyle::rock]), (Ids{3, 3}));
  EXPECT_TRUE(Usr().IsUnLockLevel(1));
  // Song 2 would be free, but it is no longer listed and so isn't unlocked.
  EXPECT_FALSE(Usr().IsUnLockLevel(2) || Usr().IsUnLockLevel(3));

  EXPECT_EQ(Catalogue().NewAdUnlockMaxTime(99), 1);
  Usr().UnlockADCountABTest = "groupB";
  EXPECT_EQ(Catalogue().NewAdUnlockMaxTime(3), 3);

  // Gives song 8 the id of song 1; a duplicate id makes Init throw.
  file.entities.back()->level = 1;
  EXPECT_THROW(Map(), std::invalid_argument);
}

TEST_F(CatalogueTest, HidesUnreleasedAndSecretSongsUntilTheyAreUnlocked) {
  const int64_t now = TimeTool::CurTotleSecond();
  // Songs 8 and 6 are still to come and stay hidden. A time equal to now counts as released, so 5
  // is shown.
  Config().ComingSongList = {{now + 900, {8}}, {now - 50, {4, 7}}, {now - 90, {3}}, {now + 60, {6, 99}}, {now, {5}}};
  Config().HideSongList = {1, 7, 99};
  Config().ResumeSongList = {2, 8};
  hot.Global = {7, 5, 99, 5, 2};
  Map();

  // Song 1 is on the hide list but free, and therefore unlocked and shown. Song 7 needs a code and
  // stays hidden.
  EXPECT_EQ(IdsOf(Catalogue().SortedEntities), (Ids{1, 2, 3, 4, 5}));
  EXPECT_EQ(IdsOf(Catalogue().DisplayLevelWithDifficultyDic[Easy]), Ids{1});
  // Of the hot ids, the hidden 7, the unknown 99 and the repeated 5 drop out. The other displayed
  // songs follow in their usual order.
  EXPECT_EQ(IdsOf(Catalogue().HotSongList), (Ids{5, 2, 1, 3, 4}));
  // Song 7 was released together with 4 but is hidden, so it isn't announced as new.
  EXPECT_EQ(Catalogue().NewLevelList, Ids{4});
  EXPECT_EQ(Config().ResumeSongList, Ids{2});
  // The nearest release still to come, 60 seconds ahead and not 900.
  EXPECT_EQ(Get<ITabConfigModel>().NextUpdateTime, now + 60);

  Heard unlocked(Get<UpdateBaseLevelUiSignal>());
  Get<ILevelMgrModel>().UnlockLevel(7, false);
  Get<ILevelMgrModel>().UnlockLevel(3, false);
  // Unlocking brings the hidden 7 into the list. Song 3 was there already, yet the signal is sent
  // for both.
  EXPECT_EQ(IdsOf(Catalogue().SortedEntities), (Ids{1, 2, 3, 4, 5, 7}));
  EXPECT_EQ(unlocked.Values(), (Ids{7, 3}));
}

TEST_F(CatalogueTest, MovesTheChosenStylesUpOnceBelowTheToppingSongs) {
  Config().ToppingSongs = 2;
  Usr().PlayerChooseStyle = {int(MusicStyle::popular), int(MusicStyle::elec), 77};
  Map();
  Catalogue().ReSetSortEntity();
  Usr().PlayerChooseStyle = {int(MusicStyle::rock)};
  Catalogue().ReSetSortEntity();
  // Songs 1 and 2 are the topping ones and stay. Then come 4, 5, 6 and 8 of the chosen styles, in
  // their old order, and last the rest; the unknown style 77 does nothing. The second call has no
  // effect, or the rock song 3 would have moved up.
  EXPECT_EQ(IdsOf(Catalogue().SortedEntities), (Ids{1, 2, 4, 5, 6, 8, 3, 7}));
}

TEST_F(CatalogueTest, AReviewSeesOnlyItsOwnList) {
  PlatformSetting::Get().InvertPlatform = true;
  Config().forCheck = true;
  Config().ForCheckSongList = {5, 99, 1};
  Config().SongBoxIndex = 0;
  Map();
  // The order is that of the review list. The unknown 99 is dropped, and the song box is left out
  // although it has an index.
  EXPECT_EQ(Rows({WithCondition::None}), (Ids{5, 1}));
}

TEST_F(CatalogueTest, ListsEachKindOfTab) {
  Config().OpenFeedback = Config().OpenRecommend = Config().OpenChristmas = true;
  // Both ask for the same place, and the expected rows have just the feedback there.
  Config().FeedbackIndex = Config().RecommendIndex = 3;
  Config().SongBoxIndex = 0;
  Config().ChristmasIndex = 9;
  Map();
  Played({.level = 1, .bestScore = 50, .star = 3});
  Played({.level = 2, .bestScore = 70, .star = 3, .isFavorite = true});
  Played({.level = 3, .bestCombo = 10, .isFullCombo = true});
  Played({.level = 4, .bestScore = 10, .star = 4});
  Played({.level = 6, .bestCombo = 90, .isFullCombo = true});
  Usr().BpLevel = {8, 1};

  using enum WithCondition;
  // An index of a special row counts the finished rows: feedback is at 3 and Christmas at 9, with
  // the song box at 0. Full combos are sorted by combo, 90 before 10; the others by stars and then
  // by score, so 4 comes first and 70 beats 50. Genres without a bit, -1 and 40, are ignored. Both
  // difficulty orders keep the catalogue's order among equals. New songs move to the front in
  // catalogue order, and 5 is absent from genre 0 because being new doesn't override the filter.
  const std::pair<LevelFtrCondition, Ids> tabs[] = {
      {{None}, {kSongBox, 1, 2, kFeedback, 3, 4, 5, 6, 7, kChristmas, 8}},
      {{DailySongs}, {kSongBox, 2, kFeedback, 3, 4, 1, 8, 5, 6, 7, kChristmas}},
      {{Locked, {}, true}, {5, 7, 8}},
      {{Locked, {}, false}, {1, 2, 3, 4, 6}},
      {{FullCombo}, {6, 3}},
      {{NotFullCombo}, {4, 2, 1}},
      {{Favorite}, {2}},
      {{Genre, {3, 5}, true}, {3, 5}},
      {{Genre, {3, 5}, false}, {}},
      {{Genre, {-1, 40, 1}, true}, {2}},
      {{Difficulty, {0, 1, 4}, true, FtrOrder::Asc}, {1, 7, 2, 5, 8, 6}},
      {{Difficulty, {0, 1, 4}, true, FtrOrder::Desc}, {6, 2, 5, 8, 1, 7}},
      // Each of these has a cache of its own.
      {{Genre, {0}, true, FtrOrder::None, true, {8, 5, 6}}, {6, 8, 1, 4}},
      {{Difficulty, {1}, true, FtrOrder::None, true, {8, 5, 6}}, {5, 8, 2}},
  };
  for (const auto& [condition, rows] : tabs) EXPECT_EQ(Rows(condition), rows) << ToJson(condition);

  // Upper and lower case don't matter, also beyond ASCII, and the artist is searched as well as
  // the title. Without a match, a special row is followed by the whole list.
  EXPECT_EQ(IdsOf(Get<ILevelFtrModel>().FtrLevel("OTTO")), (Ids{2, 3}));
  EXPECT_EQ(IdsOf(Get<ILevelFtrModel>().FtrLevel("åle")), Ids{1});
  EXPECT_EQ(IdsOf(Get<ILevelFtrModel>().FtrLevel("zz")), (Ids{kSearchNone, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(CatalogueTest, TabsAndHotSongsFollowTheLanguage) {
  Get<ITabConfigModel>().Init({{{Lang::English, {{.id = 0, .enable = true}, {.id = 1}, {.id = 2, .enable = true}}},
                                {Lang::Korean, {{.id = 7, .enable = true}}},
                                {Lang::English, {{.id = 3, .enable = true}}}}});
  Config().ComingSongList = {{1, {4}}};
  hot = {.Korean = {3}, .Global = {2}};
  Map();

  const struct {
    Lang lang;
    Ids tabs;
    int hottest;
  } cases[] = {{Lang::English, {0, 3, 2}, 2}, {Lang::Korean, {7}, 3}, {Lang::Malay, {0, 3, 2}, 2}};
  for (const auto& [lang, tabs, hottest] : cases) {
    const std::string name(LanguageOf(lang).name);
    // Stored before the signal is sent, so a listener that reads the player's language finds the
    // new one.
    Usr().ChooseLanguage(name);
    Get<SwitchLangSignal>().Dispatch(name);
    Ids shown;
    for (const auto& tab : Get<ITabConfigModel>().Tabs()) {
      shown.push_back(tab->id);
      EXPECT_EQ(tab->levelFtrCondition.newSongs, Ids{4});
    }
    EXPECT_EQ(shown, tabs) << name;
    EXPECT_EQ(Rows({WithCondition::Hot}).front(), hottest) << name;
  }
}

TEST_F(CatalogueTest, TranslationsTakeTheGlobalParameters) {
  auto& parameters = Get<IGlobalParametersModel>();
  parameters.BestScore = 120;
  parameters.bestCombo = 9;
  parameters.times = 3;
  parameters.OnEnable();
  // An unknown name is replaced by nothing, which leaves the empty brackets.
  EXPECT_EQ(Locale::Get().FillParameters("{bestScore} {bestCombo} {times} {OfficialLink} [{other}]"),
            "120 9 3 OfficialLink []");
  // A best score is a count like any other, grouped as the reader's language groups it.
  parameters.BestScore = 12500;
  // OnEnable isn't called again: the parameters are read when a text is filled, so later values
  // show up.
  parameters.bestCombo = 1040;
  Locale::Get().SetLanguage(Lang::German);
  EXPECT_EQ(Locale::Get().FillParameters("{bestScore} {bestCombo}"), "12.500 1.040");
  // Puts English back, so no German is left behind in the shared Locale.
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(CatalogueTest, DailySongsComeFromThePlanAndSurviveABadOne) {
  Map();
  const std::pair<Ids, Ids> plans[] = {
      {{1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6}},
      {{1, 1, 1, 1, 1, 2, 99, 4}, {2, 4}},
      {{1, 1}, {}},
  };
  Usr().BpLevelIdx = 1;
  // With index 1 the day starts at the sixth entry and takes up to five: 2 to 6 from the first
  // plan, with 7 left over. The unknown 99 is skipped without a replacement, and a plan that ends
  // too early gives an empty day.
  for (const auto& [plan, today] : plans) {
    Config().bpLevelModel.partTwo = plan;
    // Forgets the songs kept from the previous plan, so that the next plan is read.
    Usr().BpLevel.clear();
    EXPECT_EQ(IdsOf(Get<ILevelFtrModel>().FtrBpLevel(false)), today);
  }
}

TEST_F(CatalogueTest, RedrawnDailySongsRiseInDifficultyAndWereNotShownBefore) {
  // The day is the second group of five: 1, 2, 5, 3, 3. Without those songs, the story song 6 and
  // the code song 7, just 4 and 8 are left to draw, and 8 is the easier one.
  Config().bpLevelModel.partOne = {1, 1, 1, 1, 1, 1, 2, 5, 3, 3};
  Map();
  Get<ILevelFtrModel>().FtrBpLevel(false);
  const Ids before = Rows({WithCondition::DailySongs});
  // The locked songs of a code and of the story can't be opened from their cells, and are never drawn.
  EXPECT_EQ(IdsOf(Get<ILevelFtrModel>().FtrBpLevel(true)), (Ids{8, 4}));
  EXPECT_NE(Rows({WithCondition::DailySongs}), before);
}

TEST_F(CatalogueTest, SuggestsFourSongsThatAreNewToThePlayerOrNone) {
  Map();
  Played({.level = 1});
  // By the same artist; the first hot one of the genre; then the rest of the genre.
  const Ids first = IdsOf(Catalogue().GetRecommendLevel(1));
  // Song 3 shares the artist Mira and 4 is the first other song of the genre. The order of 6 and 8
  // isn't fixed, so both are accepted.
  EXPECT_THAT(first, testing::AnyOf(Ids{3, 4, 6, 8}, Ids{3, 4, 8, 6}));
  EXPECT_EQ(PlayerPrefs().GetInt(RecommendKey::Level), 1);

  for (const int level : {3, 4, 6, 8}) Played({.level = level});
  EXPECT_EQ(IdsOf(Catalogue().GetRecommendLevel(1)), Ids{});
  // With this flag set the earlier suggestion comes back, even for another song and although its
  // songs have been played since.
  PlayerPrefs().SetInt(RecommendKey::OnlySwitchTab, 1);
  EXPECT_EQ(IdsOf(Catalogue().GetRecommendLevel(2)), first);
  EXPECT_EQ(IdsOf(Catalogue().GetRecommendLevel(99)), Ids{});
}

TEST_F(CatalogueTest, TheNextSongIsNeverABeginnersOrAStorySong) {
  Config().recommendMusic.beginLevelSortList = {1};
  Map();
  const auto offers = [](MusicStyle style, marvolune::Difficulty difficulty, int self) {
    std::set<int> ids;
    // A single call shows one of the possible songs, so the results of many calls are gathered in
    // a set.
    for (int i = 0; i < 30; ++i) {
      if (const LevelPtr song = Catalogue().GetLevelByStyleAndDiff(style, difficulty, self, true))
        ids.insert(song->level);
    }
    return Ids(ids.begin(), ids.end());
  };
  // Of the elec songs, 1 is a beginner's and 6 a story song, which leaves 4 and 8. With no Insane
  // song left, both are offered; excluding 8 itself leaves 4, though it isn't Normal.
  EXPECT_EQ(offers(MusicStyle::elec, Normal, 0), Ids{8});
  EXPECT_EQ(offers(MusicStyle::elec, Insane, 0), (Ids{4, 8}));
  EXPECT_EQ(offers(MusicStyle::elec, Normal, 8), Ids{4});
  EXPECT_EQ(offers(MusicStyle::hipop, Normal, 2), Ids{});
  EXPECT_EQ(offers(MusicStyle::jpop, Easy, 0), Ids{});
}

TEST_F(CatalogueTest, OffersSongsToUnlockFromTheLastPlayedOnThenSongsToReplay) {
  // Parentheses matter here: this is 35 entries of song 8, not the two values 35 and 8.
  Config().bpLevelModel.partOne = Ids(35, 8);
  Map();
  Played({.level = 4});
  Usr().LastPlayLevel = 4;
  auto& manager = Get<ILevelMgrModel>();
  EXPECT_EQ(IdsOf(manager.SessionUnlockLevelList(2).rows), (Ids{5, 8}));
  // The search goes on after song 4 and wraps round to 3; 6 and 7 can't be opened this way. Then
  // the unlocked 1 and 2 follow for replay, without the song just played.
  EXPECT_EQ(IdsOf(manager.SessionUnlockLevelList(9).rows), (Ids{5, 8, 3, 1, 2}));
  Config().DailyExpLimit = 100;
  // With the experience limit set, the daily song 8 moves to the front.
  EXPECT_EQ(IdsOf(manager.SessionUnlockLevelList(4).rows), (Ids{8, 5, 3, 1}));

  LevelRows found;
  manager.SearchLevel(3, 99, 2, true, nullptr, found);
  // SearchLevel itself lets the story song 6 through, unlike the session list above.
  EXPECT_EQ(IdsOf(found), (Ids{5, 6}));
}

TEST_F(CatalogueTest, FreedomFromAdsUnlocksCoinSongsOnlyUnderTheNewerRules) {
  Map();
  const LevelFtrCondition locked{WithCondition::Locked, {}, true};
  Get<ILevelMgrModel>().CheckLevelUnlock();
  EXPECT_EQ(Rows(locked), (Ids{3, 4, 5, 6, 7, 8}));
  Usr().IsNoAllAD = true;
  // The flags alone change no song; this call applies them. Songs with an ad as a way to unlock
  // open first, the pure coin song 3 with the second flag, and the story and code songs stay
  // locked.
  Get<ILevelMgrModel>().CheckLevelUnlock();
  EXPECT_EQ(Rows(locked), (Ids{3, 6, 7}));
  Usr().IsNewAdsFeatureUser = true;
  Get<ILevelMgrModel>().CheckLevelUnlock();
  EXPECT_EQ(Rows(locked), (Ids{6, 7}));
}

TEST_F(CatalogueTest, RecountsTheStatisticsButKeepsTheDeaths) {
  file.entities[7]->edition = Edition::PracticeVer;
  Map();
  Usr().DifDataDictionary[int(Normal)] = {9, 9, 9, 4};
  Played({.level = 5, .star = 5, .isFullCombo = true});
  Played({.level = 8, .star = 5});
  Catalogue().InitDiffcultFcSongsDic();
  // The practice version 8 isn't counted, which leaves 2 and 5 as the total of two, with 5 giving
  // the two ones. The fourth value is kept from before.
  EXPECT_EQ(ToJson(Usr().DifDataDictionary[int(Normal)]), ToJson(DifData{2, 1, 1, 4}));
}

TEST_F(CatalogueTest, TheSearchPanelFiltersAndRemembersItsStylesAndDifficulties) {
  Map();
  Ids found;
  const auto open = [&] {
    const Ref<Object> screen = kit::Screen("Screen", {kit::Backdrop(), SearchPartTemplate().Width(700)}).Instantiate();
    const Ref<SearchPartMediator> search = screen->GetBelow<SearchPartMediator>("SearchPart");
    // The callback outlives this lambda's scope, so it holds the mediator by value. The list it
    // refers to belongs to the test.
    search->InitEvent([&found, search](const std::string& text) { found = IdsOf(search->GetSeachLevels(text)); });
    search->UpdateToggleState();
    found = IdsOf(search->GetSeachLevels(""));
    return screen;
  };
  const Ref<Object> screen = open();
  drive::Driver driver{*host};
  driver.WaitReady("elecToggle");
  EXPECT_EQ(found, (Ids{1, 2, 3, 4, 5, 6, 7, 8}));
  // The taps add up. The first two switch off a style and a difficulty, which stay off; the last
  // three replace one another, so allToggle brings back what was left after hardToggle.
  const std::pair<const char*, Ids> taps[] = {{"elecToggle", {2, 3, 5}},
                                              {"hardToggle", {2, 5}},
                                              {"lockedToggle", {5}},
                                              {"unfcToggle", {2}},
                                              {"allToggle", {2, 5}}};
  for (const auto& [toggle, songs] : taps) {
    driver.Tap(toggle);
    EXPECT_EQ(found, songs) << toggle;
  }
  driver.Tap("searchInput");
  driver.Type("QUI");
  EXPECT_EQ(found, Ids{5});

  // The frame lets the removal take effect before the panel is opened again.
  screen->Destroy();
  Frames(1);
  EXPECT_FALSE(open()->GetBelow<Toggle>("elecToggle")->IsOn());
  // The style and the difficulty are still off, but the typed text is gone, or just song 5 would
  // be found.
  EXPECT_EQ(found, (Ids{2, 5}));
}

}  // namespace
}  // namespace marvolune
