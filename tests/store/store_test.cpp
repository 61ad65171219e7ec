/*
 * Runs the store, decoration and power models on a booted root context, feeding them small JSON
 * texts or config values and reading back both the models and the player's save. The models write
 * ownership, the current choice and the power clock to that save, so some tests restart the game
 * and check what comes back. The power tests set the config before Init and repeat this after each
 * restart.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "app/clock/time_tool.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "store/assembly_model.h"
#include "store/power_model.h"
#include "store/store_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;

template <class Items>
std::vector<std::string> IdsOf(const Items& items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item->id);
  return ids;
}

class StoreTest : public GameTest {
 protected:
  StoreTest() { BootRoot(); }

  static IUsrDataModel& Save() { return Get<IUsrDataModel>(); }
  static IStoreModel& Store() { return Get<IStoreModel>(); }
};

// The list is ordered by index, not by place in the text, and leaves out weapons that aren't
// visible. The starting weapon needn't be visible: "unseen" is chosen, ahead of "plain", which is
// free as well.
TEST_F(StoreTest, WeaponsAreListedOwnedAndKept) {
  Store().Init(R"({"adSongBox": {}, "coins": [{"id": "a", "num": 1}, {"id": "a", "num": 2}], "weapons": [
      {"id": "late", "index": 9, "unlock": 2, "visible": true, "position": [1, 2], "localScale": [2, 3, 4]},
      {"id": "unseen", "unlock": 0},
      {"id": "rainbowflag", "index": 5, "unlock": 12, "visible": true},
      {"id": "plain", "index": 1, "unlock": 0, "visible": true}]})");
  EXPECT_THAT(IdsOf(Store().NonBlockWeapons()), ElementsAre("plain", "rainbowflag", "late"));
  EXPECT_EQ(Save().CurrentWeapon, "unseen");
  EXPECT_EQ(Store().Coins.size(), 2);
  // A repeated coin id stays twice in the list, but the lookup keeps the first entry.
  EXPECT_EQ(Store().CoinDic.at("a").num, 1);
  const WeaponData& late = *Store().WeaponDic.at("late");
  // A position of two numbers isn't taken as written; it reads as Vec3(1).
  EXPECT_EQ(late.position, Vec3(1));
  EXPECT_EQ(late.scale, Vec3(2, 3, 4));
  EXPECT_EQ(late.endCamOffset, Vec3(0));

  // Russian takes the rainbow flag out of the listed weapons, yet the not-owned list below still
  // names it.
  Save().ChooseLanguage("Russian");
  EXPECT_THAT(IdsOf(Store().NonBlockWeapons()), ElementsAre("plain", "late"));

  Store().OnPurchasedWeapon("rainbowflag", false);
  Store().OnPurchasedWeapon("late", true);
  Store().SwitchWeapon("late");
  EXPECT_THAT(IdsOf(Store().GetNotOwnedWeaponList()), ElementsAre("rainbowflag"));
  Kill();
  BootRoot();
  EXPECT_TRUE(Store().OwnedWeapon("late"));
  EXPECT_EQ(Save().CurrentWeapon, "late");
}

// The first Init fills every part, so the second proves that empty text clears them and leaves
// nothing from before.
TEST_F(StoreTest, AnEmptyStoreWorksAndABrokenOneIsRefused) {
  Store().Init(R"({"adSongBox": {"songList": [1]}, "coins": [{"id": "a"}], "weapons": [{"id": "a", "visible": true}],
      "songBox": [{"style": 0, "songList": [1]}]})");
  Store().Init("");
  EXPECT_THAT(Store().Weapons, testing::IsEmpty());
  EXPECT_THAT(Store().Coins, testing::IsEmpty());
  EXPECT_FALSE(Store().IsCanAdSongBox());
  EXPECT_FALSE(Store().IsCanBuySongBox(MusicStyle::elec));
  EXPECT_EQ(Store().GetOneSongBoxLevel(MusicStyle::elec, true), -1);
  EXPECT_EQ(Store().GetLevelStyle(1), MusicStyle::Null);
  // Empty text is a valid empty store, but an empty object is not. Repeated weapon ids are
  // refused, unlike repeated coin ids.
  for (const char* text : {"{", "{}", R"({"adSongBox": {}, "weapons": [{"id": "a"}, {"id": "a"}]})"})
    EXPECT_ANY_THROW(Store().Init(text)) << text;
}

TEST_F(StoreTest, ABoxDrawsOnlyWhatThePlayerLacks) {
  using enum MusicStyle;
  Store().Init(R"({"adSongBox": {"style": 1, "songList": [3, 9]}, "songBox": [
      {"style": 0, "price": 50, "songList": [1, 2, 3], "coldSongList": [2]}, {"style": 0, "price": 1}]})");
  // Fifty draws make it all but certain that each of up to three levels turns up, if they are
  // equally likely.
  const auto draws = [](bool isFirst) {
    std::set<int> levels;
    for (int i = 0; i < 50; ++i) levels.insert(Store().GetOneSongBoxLevel(elec, isFirst));
    return levels;
  };
  // A first draw takes from coldSongList while it holds a locked level; once 2 is unlocked, it
  // falls back to the rest of the box, 1 and 3.
  EXPECT_THAT(draws(true), ElementsAre(2));
  EXPECT_THAT(draws(false), ElementsAre(1, 2, 3));
  Save().usrLevelData[2].unlock = true;
  EXPECT_THAT(draws(true), ElementsAre(1, 3));

  // Of two boxes with the same style the first counts: 49 diamonds would cover the second's price
  // of 1, but not 50.
  Save().Diamond = 49;
  EXPECT_FALSE(Store().IsCanBuySongBox(elec));
  Save().Diamond = 50;
  EXPECT_TRUE(Store().IsCanBuySongBox(elec));
  Save().usrLevelData[1].unlock = Save().usrLevelData[3].unlock = true;
  EXPECT_FALSE(Store().IsCanBuySongBox(elec));
  // Level 3 is now unlocked, but the ad box still has 9 to give.
  EXPECT_TRUE(Store().IsCanAdSongBox());

  // Level 3 is in both boxes, and the song box decides its style. A style without a box gives an
  // entry marked Null, not a null pointer.
  EXPECT_EQ(Store().GetLevelStyle(3), elec);
  EXPECT_EQ(Store().GetLevelStyle(9), rock);
  EXPECT_EQ(Store().GetStyleData(kpop)->style, Null);
}

// The price is 200 doubled once per purchase, up to the limit: three bought with a limit of 2 give
// 200 * 4 = 800. At 24 doublings it would pass the int range, so it stays at INT_MAX.
TEST(StingPropPriceTest, DoublesUpToItsLimit) {
  const std::array<int, 3> cases[] = {{0, 5, 200}, {3, 5, 1600}, {3, 2, 800}, {24, 99, INT_MAX}, {5000, 5000, INT_MAX}};
  for (const auto& [bought, limit, price] : cases) EXPECT_EQ(ValueCalculater::GetCSCoinPrice(bought, limit), price);
}

TEST_F(StoreTest, OnlyActiveDecorationsCount) {
  IAssemblyModel& decorations = Get<IAssemblyModel>();
  decorations.Init(FromJson<DecorationConfigModel>(R"({"decoration": [
      {"name": "off"}, {"name": "cap", "active": true, "unlock": 2, "coins": 1}, {"name": "bare", "active": true},
      {"name": "cap", "active": true, "unlock": 2, "coins": 2}]})"));
  EXPECT_THAT(IdsOf(decorations.DecorationList), ElementsAre("cap", "bare"));
  // For a repeated name the list keeps the first entry and the lookup the last, so the two
  // disagree on the coins.
  EXPECT_EQ(decorations.DecorationList[0]->coins, 1);
  EXPECT_EQ(decorations.DecorationDic.at("cap")->coins, 2);
  // "bare" gives no unlock, so it is owned from the start and worn.
  EXPECT_EQ(Save().CurDecoration, "bare");
  EXPECT_TRUE(Save().UsrOwnedDecorationDic.Get("bare"));
  EXPECT_FALSE(decorations.OwnedDecoration("off"));
  EXPECT_THAT(IdsOf(decorations.GetNotOwnedDecList()), ElementsAre("cap"));
  decorations.OnPurchasedDecoration("cap", true);
  EXPECT_TRUE(decorations.OwnedDecoration("cap"));
}

class PowerTest : public StoreTest {
 protected:
  // Init comes last because it works from the values set above it. Power starts full, and a run
  // costs one point.
  static void Start(int maxPower, float minutesAPoint) {
    IConfigModel& config = Get<IConfigModel>();
    config.InitPower = config.MaxPower = maxPower;
    config.GetPowerTime = minutesAPoint;
    config.LevelPower = 1;
    Power().Init();
  }
  static IPowerModel& Power() { return Get<IPowerModel>(); }
};

// Ten runs from 9 leave -1, so power may go below zero. After 3.5 hours at a point an hour, three
// points bring it to 2, and the half hour already waited counts towards the next, which leaves 30
// minutes.
TEST_F(PowerTest, TimeAwayIsMadeUpAndTheClockKeepsItsPhase) {
  Start(9, 60);
  for (int run = 0; run < 10; ++run) Power().ConsumePower();
  EXPECT_EQ(Power().CurPower(), -1);

  Restart(3.5);
  Start(9, 60);
  EXPECT_EQ(Power().CurPower(), 2);
  EXPECT_NEAR((Save().PowerRestoreTime.Local() - TimeTool::CurTime()).TotalMinutes(), 30, 0.1);

  // A hundred hours would give far more than is missing; the gain stops at the maximum.
  Restart(100);
  Start(9, 60);
  EXPECT_EQ(Power().CurPower(), 9);
}

TEST_F(PowerTest, SpendingRightAfterTheFillingTickKeepsOneCountdown) {
  // A tenth of a minute is six seconds a point, so the wait of up to seven covers one refill.
  Start(5, 0.1f);
  Heard ticks(Get<PowerRestoringSignal>());
  Power().ConsumePower();
  RunUntil([] { return Power().CurPower() == 5; }, 7);
  EXPECT_FALSE(ticks.Values().back());

  ticks.all.clear();
  Power().ConsumePower();
  RunFor(3.5);
  // One tick comes at once and one after each full second, four in 3.5 seconds; a second countdown
  // running alongside would add more.
  EXPECT_THAT(ticks.Values(), ElementsAre(true, true, true, true));

  // Above the maximum nothing is restored: 7 less 1 is still over 5, so the running countdown ends
  // without another tick.
  Power().SetCurPower(7);
  Power().ConsumePower();
  RunFor(10);
  EXPECT_EQ(ticks.Count(), 4);
  EXPECT_EQ(Power().CurPower(), 6);
}

// With a configured time of zero, points still come one by one: from 0, five points fit in the six
// seconds.
TEST_F(PowerTest, APointTakesAtLeastASecond) {
  Start(5, 0);
  Power().SetCurPower(1);
  Power().ConsumePower();
  EXPECT_LE(Power().CurPower(), 1);
  RunFor(6);
  EXPECT_EQ(Power().CurPower(), 5);
}

}  // namespace
}  // namespace marvolune
