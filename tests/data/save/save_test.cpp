/*
 * Follows a player's progress to the disk and back: which members are read and stored, what
 * becomes of damaged, refused or sealed data, and what a new launch, day or week changes. A
 * typical test plants a save, boots, changes the live model and then reads the stored text again,
 * so that it sees the disk and not the memory. A planted save has to be there before the boot,
 * which is when it is read. Signals drive both storing and the daily check, and listeners on them
 * count the outcomes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "app/clock/time_tool.h"
#include "app/state/session_model.h"
#include "app/util/player_prefs.h"
#include "data/config/prefs_keys.h"
#include "data/save/calendar.h"
#include "data/save/save_services.h"
#include "data/save/save_signals.h"
#include "data/save/stored_members.h"
#include "data/save/usr_data_model.h"
#include "engine/locale/locale.h"
#include "platform/storage/files.h"
#include "platform/storage/key_store.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"
#include "support/time_zone.h"

namespace marvolune {
namespace {

using testing::ElementsAre;

class SaveTest : public GameTest {
 protected:
  // Looked up at each call, so that after a restart it is the new game's model.
  static IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }
  static void Check() { Get<CheckUsrDataSignal>().Dispatch(); }
  // Asks for a save and returns what is then on disk, which need not be what the model holds.
  // After a refused write, or while a SaveTogether hold lasts, it is still the former save, and
  // several tests rely on that.
  Json Store() {
    Get<SyncUsrDataSignal>().Dispatch();
    return Json::Parse(StoredSave());
  }
};

TEST_F(SaveTest, TheStoredFormatHolds) {
  // star is neither read nor written: 7 comes in as 0, and the 9 set further down goes out as 0.
  // enableUpdateLang is read but stored as 0. totalBestScore is 2^53 + 1, which a double can't
  // hold, so it stays exact only if it is kept as a 64-bit integer all the way.
  StoreSave(
      R"({"coin":50,"star":7,"enableUpdateLang":3,"curStory":{},"cutStingItemNum":2,"totalBestScore":9007199254740993,
      "usrLevelData":{"_keys":[4],"_values":[{"level":4,"unlock":true}]},"usrStorySaves":[{"chaption":"1-1"}]})");
  BootRoot();
  EXPECT_EQ(Usr().Coin, 50);
  EXPECT_EQ(Usr().Star, 0);
  EXPECT_EQ(Usr().EnableUpdateLang, 3);
  EXPECT_EQ(Usr().PropSCNum, 2);
  EXPECT_TRUE(Usr().IsUnLockLevel(4));
  // The planted save lacks this member and the next, so they get their starting values: -1 here,
  // and the current time for the pack.
  EXPECT_EQ(Usr().UsrStorySaves.at(0)->thisLevel, -1);
  EXPECT_EQ(Usr().BeginnerPackInitTime, TimeTool::CurTotleSecond());

  Usr().Star = 9;
  const Json stored = Store();
  // Compares the order as well as the names, so a member put in the middle fails here too.
  EXPECT_EQ(stored.Keys(), Split(kStoredSaveMembers, ' '));
  EXPECT_EQ(stored["star"].AsInt(-1), 0);
  EXPECT_EQ(stored["enableUpdateLang"].AsInt(-1), 0);
  EXPECT_EQ(stored["totalBestScore"].AsInt64(), 9007199254740993);
  EXPECT_EQ(stored["usrSettingModel"].Dump(), R"({"renderQuality":-1,"vibration":false,"ambientColorChangeable":true,)"
                                              R"("soundVolume":0.5,"musicVolume":0.5,"customSensitive":0.5})");
  // It was older than report levels.
  EXPECT_TRUE(stored["isReportLevelSet"].AsBool());
  EXPECT_EQ(stored["reportLevelUserProperty"].AsString(), "0");
}

TEST_F(SaveTest, ANewPlayersReportLevelIsDecidedOnce) {
  BootRoot();
  RunUntil([] { return Usr().IsReportLevelSet; });
  EXPECT_EQ(Usr().reportLevel, ReportLevel::Info);  // as the packaged remote configuration has it

  PlayerPrefs().SetInt("enable_debug", 1);
  // The level was settled with this save, so switching debug on afterwards doesn't change it.
  Restart();
  EXPECT_EQ(Usr().reportLevel, ReportLevel::Info);

  Kill();
  // A replaced save means a new decision. enable_debug is still set, as the preferences outlast
  // the save, and this time the level is there right after the boot.
  StoreSave("");
  BootRoot();
  EXPECT_EQ(Usr().reportLevel, ReportLevel::Verbose);
  EXPECT_EQ(Usr().ReportLevelUserProperty, "3");
}

TEST_F(SaveTest, WhatWasStoredSurvivesAKill) {
  BootRoot();
  Usr().Coin = 5;
  Store();
  // Not stored before the kill, so it is lost, and 5 comes back.
  Usr().Coin = 6;
  Kill();
  BootRoot();
  EXPECT_EQ(Usr().Coin, 5);
}

TEST_F(SaveTest, CredentialsAreNeverStoredInTheClear) {
  StoreSave(R"({"appleToken":"old plain token"})");
  BootRoot();
  Usr().GoogleToken = "fresh token";
  const Json stored = Store();
  // Both plain tokens have a space before the word token and the member names have none, so the
  // search finds either credential if it was left readable.
  EXPECT_THAT(StoredSave(), testing::Not(testing::HasSubstr(" token")));
  EXPECT_EQ(stored["facebookAccessToken"], Json(""));
  // Storing again with nothing changed gives the same save, so a sealed credential keeps its text
  // from one store to the next.
  EXPECT_EQ(Store(), stored);
  Restart();
  EXPECT_EQ(Usr().AppleToken, "old plain token");
  EXPECT_EQ(Usr().GoogleToken, "fresh token");
}

// The install's key is made at the first sign-in; a profile that refuses writes then must not leave a credential in
// the save that the next start can't open.
TEST_F(SaveTest, ACredentialStoredWhileTheKeyCantBeWrittenUnsealsAfterARestart) {
  BootRoot();
  Store();
  const std::filesystem::path key = profile / "install.key";
  ASSERT_FALSE(std::filesystem::exists(key)) << "no key before a sign-in";
  std::filesystem::create_directory(key);  // so that writing the key fails, even for the machine's administrator
  PlayerPrefs().SetMode("fail");
  Usr().GoogleToken = "fresh token";
  // Refused twice over: the key's file can't be made, as a directory stands in its place, and the
  // preferences take no writes. The store after both are mended has to leave a credential that the
  // next start can open.
  Store();
  std::filesystem::remove(key);
  PlayerPrefs().SetMode("ok");
  Store();
  Restart();
  EXPECT_EQ(Usr().GoogleToken, "fresh token");

  // Refused once more with the key in its file, it is stored as it is.
  PlayerPrefs().SetMode("fail");
  Usr().AppleToken = "apple token";
  Store();
  PlayerPrefs().SetMode("ok");
  Store();
  Restart();
  EXPECT_EQ(Usr().AppleToken, "apple token");
}

TEST_F(SaveTest, ASealedTextThatDoesntUnsealIsNoCredential) {
  platform::KeyStore otherInstall;
  // Sealed by a key store that isn't this install's, beside a plain token. The doubled braces are
  // how fmt writes single ones.
  StoreSave(fmt::format(R"({{"googleToken":"{}","appleToken":"old plain token"}})", otherInstall.Seal("their token")));
  BootRoot();
  EXPECT_EQ(Usr().GoogleToken, "") << "signed out, rather than signed in with a sealed text";
  EXPECT_EQ(Usr().AppleToken, "old plain token") << "a save older than sealing still reads";
  // The foreign text isn't carried along into the next save either.
  EXPECT_EQ(Store()["googleToken"], Json(""));
}

TEST_F(SaveTest, ADamagedSaveIsKeptAsideAndANewOneStarts) {
  const std::string damaged = R"({"coin":900,"usrLevelDa)";
  StoreSave(damaged);
  BootRoot();
  EXPECT_EQ(Store()["coin"], Json(0));
  // Kept byte for byte, cut-off end included, while the new save takes the usual place.
  EXPECT_EQ(platform::ReadFile(profile / "save.json.damaged"), damaged);
}

TEST_F(SaveTest, AFailedWriteIsReportedAndTheNextOneMendsIt) {
  BootRoot();
  Store();
  // Listening starts after the first store, so that its success isn't counted.
  const Heard errors(Get<SyncUsrDataErrorSignal>());
  const Heard successes(Get<SyncUsrDataSuccessSignal>());
  const Heard completions(Get<SyncUsrDataCompleteSignal>());
  Usr().Coin = 7;
  PlayerPrefs().SetMode("fail");
  EXPECT_EQ(Store()["coin"], Json(0));
  // Complete follows a failure too, so a listener that needs the outcome has to hear one of the
  // other two.
  EXPECT_THAT((std::array{errors.Count(), successes.Count(), completions.Count()}), ElementsAre(1, 0, 1));
  PlayerPrefs().SetMode("ok");
  EXPECT_EQ(Store()["coin"], Json(7));
  EXPECT_EQ(successes.Count(), 1);
}

TEST_F(SaveTest, AFailedStoreIsTriedAgainUntilItSucceeds) {
  BootRoot();
  Store();
  const Heard errors(Get<SyncUsrDataErrorSignal>());
  const Heard successes(Get<SyncUsrDataSuccessSignal>());
  constexpr double kRetry = SyncUsrDataService::kRetrySeconds;
  PlayerPrefs().SetMode("fail");
  Usr().Coin = 7;
  Store();
  Store();  // a second failure doesn't start a second round of retries
  RunFor(2 * kRetry + 1);
  // Two refused stores and the retries after one and two intervals make 4. A second round beside
  // the first would make 6.
  EXPECT_EQ(errors.Count(), 4);

  PlayerPrefs().SetMode("ok");
  // The third retry falls within this interval and succeeds, which ends the round: three more
  // intervals bring neither another success nor an error.
  RunFor(kRetry);
  EXPECT_EQ(Json::Parse(StoredSave())["coin"], Json(7));
  RunFor(3 * kRetry);
  EXPECT_EQ(successes.Count(), 1);
  EXPECT_EQ(errors.Count(), 4);
}

TEST_F(SaveTest, SavesAskedForTogetherReachTheDiskOnceAsTheLastHoldEnds) {
  BootRoot();
  Store();
  const Heard successes(Get<SyncUsrDataSuccessSignal>());
  {
    const SaveTogether outer(Get<ISyncUsrDataService>());
    Usr().Coin = 7;
    {
      const SaveTogether inner(Get<ISyncUsrDataService>());
      EXPECT_EQ(Store()["coin"], Json(0));
    }
    // The inner hold has ended with a save asked for, yet nothing is written, as the outer one
    // still stands. When that ends, the disk gets 8, the value at that moment, and not the 7 of
    // the first request.
    Usr().Coin = 8;
    EXPECT_EQ(Store()["coin"], Json(0));
    EXPECT_EQ(successes.Count(), 0);
  }
  // Read without Store, which would ask for a save of its own and hide whether the end of the hold
  // wrote one.
  EXPECT_EQ(Json::Parse(StoredSave())["coin"], Json(8));
  EXPECT_EQ(successes.Count(), 1);
  // A hold that nobody asked a save of stores nothing, and saves after it are at once again.
  { const SaveTogether idle(Get<ISyncUsrDataService>()); }
  EXPECT_EQ(successes.Count(), 1);
  Usr().Coin = 9;
  EXPECT_EQ(Store()["coin"], Json(9));
  // The preferences written meanwhile reach the file with the save, in one transaction.
  {
    const SaveTogether hold(Get<ISyncUsrDataService>());
    PlayerPrefs().SetInt("together", 1);
    Usr().Coin = 10;
    Get<SyncUsrDataSignal>().Dispatch();
    // A second Preferences on the same profile shows what is in the file, where PlayerPrefs would
    // answer with the value just set.
    EXPECT_FALSE(platform::Preferences(profile.path).HasKey("together"));
  }
  EXPECT_EQ(platform::Preferences(profile.path).GetInt("together"), 1);
  EXPECT_EQ(Json::Parse(StoredSave())["coin"], Json(10));
  // The outer hold, the save of 9 and this last hold make three.
  EXPECT_EQ(successes.Count(), 3);
}

TEST_F(SaveTest, LevelActionsAreKeptPerLevelAndEnding) {
  BootRoot();
  // Marking the same ending twice leaves one entry. Its key joins level and ending, as in
  // 12-PassLevel.
  for (int i = 0; i < 2; ++i) Usr().SetDoLevelAction(12, EndLevelState::PassLevel);
  EXPECT_TRUE(Usr().HasDoLevelAction(12, EndLevelState::PassLevel));
  EXPECT_FALSE(Usr().HasDoLevelAction(12, EndLevelState::Fail));
  EXPECT_EQ(Store()["levelActionDictionary"].Dump(), R"({"_keys":["12-PassLevel"],"_values":[true]})");
}

TEST_F(SaveTest, TheLanguageStaysUntilThePlayerChoosesAnother) {
  BootRoot();
  Locale::Get().SetLanguage(Lang::Thai);
  // The first call takes the locale's language and holds on to it, so the later change to German
  // has no effect until it is chosen.
  EXPECT_EQ(Usr().SetLang(), Lang::Thai);
  Locale::Get().SetLanguage(Lang::German);
  EXPECT_EQ(Usr().SetLang(), Lang::Thai);
  Usr().ChooseLanguage("German");
  EXPECT_EQ(Usr().SetLang(), Lang::German);
}

TEST_F(SaveTest, RecentPlaysFadeAndRecommend) {
  BootRoot();
  // Seven styles run from 0 to 6 and five difficulties from 0 to 4, so 7 and 5 are the first
  // values past the end. They are dropped before the lists are filled.
  for (const int bad : {-1, 7, 99}) Usr().RecordRecentStyle(static_cast<MusicStyle>(bad));
  Usr().RecordRecentDiff(static_cast<Difficulty>(5));
  EXPECT_TRUE(Usr().StyleTimes.empty() && Usr().DiffTimes.empty());

  // A short list is first filled up to seven entries, and then the play is counted: 25 + 1 = 26.
  Usr().StyleTimes = {25, 3};
  Usr().RecordRecentStyle(MusicStyle::elec);
  EXPECT_THAT(Usr().StyleTimes, ElementsAre(26, 3, 0, 0, 0, 0, 0));
  // This time the counts are halved, fractions dropped, before the play is added: 26 becomes 13
  // and then 14, and 3 becomes 1. Older plays weigh less that way.
  Usr().RecordRecentStyle(MusicStyle::elec);
  EXPECT_THAT(Usr().StyleTimes, ElementsAre(14, 1, 0, 0, 0, 0, 0));

  // hipop and popular share the highest count, 5, so either may be drawn. No difficulty was
  // recorded, so they all tie. A hundred draws make it all but certain that each one turns up.
  Usr().StyleTimes = {2, 5, 5, 1};
  std::set<MusicStyle> styles;
  std::set<Difficulty> difficulties;
  for (int i = 0; i < 100; ++i) {
    const auto taste = Usr().GameOverLevelRecommend();
    styles.insert(taste.style);
    difficulties.insert(taste.diff);
  }
  EXPECT_THAT(styles, ElementsAre(MusicStyle::hipop, MusicStyle::popular));
  EXPECT_EQ(difficulties.size(), kDifficultyCount);
}

TEST_F(SaveTest, SearchFiltersAreOnUntilSwitchedOff) {
  BootRoot();
  // A filter with nothing stored is on. 0 switches kpop off, and 2 does the same to Hard, so a
  // value other than 0 isn't enough to mean on.
  PlayerPrefs().SetInt("search_toggle_kpop", 0);
  PlayerPrefs().SetInt("search_toggle_Hard", 2);
  EXPECT_THAT(Usr().GetSearchTabs(),
              ElementsAre("anim", "popular", "hipop", "elec", "rock", "Easy", "Normal", "Expert", "Insane", "All"));
}

TEST_F(SaveTest, LaunchesAreCountedAndADayEndsAtFive) {
  const ScopedTimeZone zone("America/New_York");
  const DateTime install = DateTime::Of(2027, 3, 1, 22);
  options.date = install;
  BootRoot();
  Check();
  const std::string id = Json::Parse(StoredSave())["usrId"].AsString();
  EXPECT_EQ(id.size(), 36);
  // Nothing asks for a save after these changes, yet 40 is there after Restart: unlike Kill, it
  // lets the game store on its way out.
  Usr().DailyGetExp = 40;
  Usr().BpLevel = {1, 2};
  Usr().NoticePopDic = {{1, {.type = 1, .notPop = true}}, {2, {.type = 2, .notPop = true}}};

  // 22:00 plus 6.5 hours is 4:30 on the next date, which still belongs to the first day. One hour
  // later, at 5:30, the second day has begun.
  Restart(6.5);
  Check();
  EXPECT_EQ(Get<ISessionModel>().LaunchDeltaTimeSpan, TimeSpan::FromHours(6.5));
  EXPECT_THAT((std::array{Usr().PlayDay, Usr().TodayLaunchCount, Usr().DailyGetExp}), ElementsAre(1, 2, 40));

  Restart(1);
  Check();
  EXPECT_THAT((std::array{Usr().PlayDay, Usr().TodayLaunchCount, Usr().DailyGetExp}), ElementsAre(2, 1, 0));
  EXPECT_TRUE(Usr().BpLevel.empty());
  // The new day opens the notice of type 1 again and leaves the one of type 2 closed.
  EXPECT_FALSE(Usr().NoticePopDic[1].notPop);
  EXPECT_TRUE(Usr().NoticePopDic[2].notPop);
  EXPECT_EQ(Usr().LaunchCount, 3);
  EXPECT_EQ(Usr().InstallDate.Local(), install);
  EXPECT_EQ(Usr().UsrId, id);
}

TEST_F(SaveTest, CountsThatAlreadyStandAtTheirLimitStayThere) {
  // 2147483647 is INT_MAX already, and playDay doesn't fit an int, so it is read as INT_MAX. The
  // check counts a launch and may count a day, and neither sum may wrap round to a negative
  // number.
  StoreSave(R"({"launchCount": 2147483647, "playDay": 99999999999})");
  BootRoot();
  Check();
  EXPECT_EQ(Usr().LaunchCount, INT_MAX);
  EXPECT_EQ(Usr().PlayDay, INT_MAX);
  EXPECT_EQ(Json::Parse(StoredSave())["launchCount"].AsInt(), INT_MAX);
}

TEST_F(SaveTest, SharingRewardsComeBackOnThursdays) {
  const ScopedTimeZone zone("UTC");
  options.date = DateTime::Of(2027, 3, 1, 12);  // a Monday
  BootRoot();
  Check();
  PlayerPrefs().SetInt(PlayerPrefsKey::IsWeekShareReward_Data, 1);
  // Monday 12:00 plus 59 hours is Wednesday 23:00, with the reward still marked as taken. Two
  // hours more make it Thursday 01:00, and the mark is gone, so the week doesn't wait for five in
  // the morning as the day does.
  for (const auto& [hoursLater, taken] : {std::pair{59, 1}, {2, 0}}) {
    Restart(hoursLater);
    Check();
    EXPECT_EQ(PlayerPrefs().GetInt(PlayerPrefsKey::IsWeekShareReward_Data), taken);
  }
}

TEST_F(SaveTest, TheDebugSwitchForcesANewDayInDebugModeOnly) {
  StoreSave(R"({"aveHitRate":0.5,"cutCubeNums":90,"cutJiuCaiNums":10})");
  BootRoot();
  PlayerPrefs().SetInt(EditorDebugKey::ClearDaily, 1);
  // The first check counts day 1. The second would make it 2 if the switch worked outside debug
  // mode.
  for (int i = 0; i < 2; ++i) Check();
  EXPECT_EQ(Usr().PlayDay, 1);
  // Worked out from the members the save does have: 90 + 10 cut at a hit rate of 0.5 gives 200
  // passed.
  EXPECT_EQ(Usr().PassedCubeNums, 200);
  PlayerPrefs().SetInt("enable_debug", 1);
  Restart();
  Check();
  EXPECT_EQ(Usr().PlayDay, 2);
}

TEST(Calendar, ADayRollsOver) {
  const DateTime today = DateTime::Of(2027, 3, 2);
  // Hours from today's midnight: the last reset, and now.
  const std::tuple<double, double, bool> cases[] = {{-14, 6, true},  {5.5, 23, false}, {-14, 4, false}, {-14, 5, false},
                                                    {-20, 3, false}, {-28, 2, true},   {5, 6, true},    {12, 6, false}};
  // Five o'clock sharp isn't past five: at 5 the day holds, at 6 it rolls, and a reset made at 5
  // still belongs to the day before. Earlier than five, 23 hours since the reset (-20 to 3) don't
  // roll, but 30 hours (-28 to 2) do. With the clock set back, from 12 to 6, nothing rolls.
  for (const auto& [lastClear, now, rolls] : cases) {
    EXPECT_EQ(IsNewDay(today.AddHours(lastClear), today.AddHours(now), today), rolls) << lastClear << " " << now;
  }
}

TEST(Calendar, ThePassChangesItsSongsEachSunday) {
  const ScopedTimeZone zone("UTC");
  const DateTime wednesday = DateTime::Of(2027, 3, 3);
  const int64_t start = (wednesday.AddHours(-8) - DateTime::UnixEpoch()).WholeSeconds();
  std::string sets;
  // Each day is sampled at 21:36. Days -10, -3, 4 and 11 are Sundays, and the digit changes at
  // each of them, although start lies on a Tuesday at 16:00. The week that holds the start gives
  // 0, and the sets alternate from there in both directions.
  for (int day = -11; day <= 11; ++day) sets += std::to_string(PassSongSetAt(wednesday.AddDays(day + 0.9), start));
  EXPECT_EQ(sets, "01111111000000011111110");
}

}  // namespace
}  // namespace marvolune
