/*
 * Tests the battle pass model and the slot gift model against configurations built in code. The
 * fixture boots the app's root and prepares one pass; a test adds seasons, changes cells where it
 * needs to, and only then calls Init, which reads the configuration into the model. Progress and
 * claims go to the save, so they can be checked again after a restart, provided that Init is
 * called once more.
 */
#include <gmock/gmock.h>

#include <climits>

#include "app/clock/time_tool.h"
#include "app/state/bp_model.h"
#include "battlepass/bindings.h"
#include "battlepass/slot_gift_model.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = PassRewardType;

class BattlePassTest : public GameTest {
 protected:
  // Pass 7 has the levels 0 to 3, at 10 experience each, with 100 coins on the paid row and a prop on the free one.
  BattlePassTest() {
    BootRoot();
    BattlePass& pass = config.bps.emplace_back(BattlePass{.id = 7, .gpStoreId = {"plain", "plus"}});
    for (int level = 0; level < 4; ++level) {
      pass.passEntities.push_back(
          {.level = level,
           .exp = 10,
           .passRewardEntities = {{.id = 1, .passRewardType = Type::Coin, .value = "100", .consume = true},
                                  {.id = 2, .passRewardType = Type::ScProp, .value = "1"}}});
    }
  }

  // Its window is in seconds from now.
  void AddSeason(int id, int from, int to, int passId = 7) {
    const int64_t now = TimeTool::CurTotleSecond();
    config.seasons.push_back({.id = id, .rangeTime = {now + from, now + to}, .bpId = passId});
  }
  // Gives the cells of the fixture's configuration, not of the model, so changes have to come
  // before Init.
  std::vector<PassRewardEntity>& Cells(int level) { return config.bps[0].passEntities[level].passRewardEntities; }

  static IBpModel& Pass() { return Get<IBpModel>(); }
  static IUsrDataModel& Save() { return Get<IUsrDataModel>(); }
  // Asks for season 1. An id reads season, pass, row and reward, and the row counts from 1: the
  // free cell of level 0 is 1_7_1_2.
  static std::vector<std::string> Available() {
    std::vector<std::string> keys;
    for (const PassRewardEntity* reward : Pass().AvailablePassRewards(1)) keys.push_back(reward->combinedId);
    return keys;
  }

  BattlePassConfig config;
};

TEST_F(BattlePassTest, TheLastOpenSeasonWithAPassIsCurrent) {
  AddSeason(1, -9, 9);
  // Its window ends at the present second, which still counts as open.
  AddSeason(2, -9, 0);
  // Season 3 has not begun, and the second entry with the same id does not take its place though
  // its window is open. Season 4 is open but names pass 99, which is not configured. That leaves
  // season 2 as the last.
  AddSeason(3, 1, 9);
  AddSeason(3, -9, 9);
  AddSeason(4, -9, 9, 99);
  Pass().Init(config);
  EXPECT_EQ(Pass().CurSeason.id, 2);
  EXPECT_EQ(Pass().DefaultBattlePassProductId(), "plain");
  EXPECT_TRUE(Pass().BpProduct("plus"));
  EXPECT_FALSE(Pass().BpProduct("other"));
  EXPECT_THAT(Pass().AvailablePassRewards(4), IsEmpty());

  // Of two entries for season 2 the first counts: its empty window closes the season, where the
  // second would have kept it open. Season 1 is then the last one left.
  Get<IConfigModel>().bpConfigModel = {{2, {}}, {2, {0, INT64_MAX}}};
  Pass().Init(config);
  EXPECT_EQ(Pass().CurSeason.id, 1);
}

// A season the configuration adds before its art exists would throw when its page is made: it never becomes current.
TEST_F(BattlePassTest, ASeasonWithoutItsArtIsLeftOut) {
  AddSeason(1, -9, 9);
  // One past the last season that has art, and below it an id of 0, under the first: neither may
  // replace season 1.
  AddSeason(PrefabsPaths::BpSeasons + 1, -9, 9);
  AddSeason(0, -9, 9);
  Pass().Init(config);
  EXPECT_EQ(Pass().CurSeason.id, 1);
  EXPECT_EQ(Pass().LastActiveSeason().id, 1);

  config.seasons.erase(config.seasons.begin());
  Pass().Init(config);
  EXPECT_FALSE(Pass().SeasonActive());
  EXPECT_EQ(Pass().LastActiveSeason().id, 0);
}

TEST_F(BattlePassTest, BetweenSeasonsTheLastOneStandsIn) {
  Pass().Init({});
  EXPECT_EQ(Pass().NextLevel(), 0);
  EXPECT_TRUE(Save().UsrSeasonDataDic.empty());

  AddSeason(1, -9, -5);
  AddSeason(2, -4, -1);
  Pass().Init(config);
  EXPECT_FALSE(Pass().SeasonActive());
  EXPECT_EQ(Pass().LastActiveSeason().id, 2);
  // With no season running, the one that ended last stands in unless LastBp names another.
  Get<IConfigModel>().LastBp = 1;
  EXPECT_EQ(Pass().LastActiveSeason().id, 1);
}

TEST_F(BattlePassTest, ExperienceClimbsWithinTheDailyLimit) {
  AddSeason(1, -9, 9);
  Pass().Init(config);
  const auto state = [] {
    const auto [exp, needed, next] = Pass().GetExpData(1);
    return std::array{Pass().NextLevel(), exp, needed, next};
  };
  Pass().SetSeasonData(1, 25);
  // 25 experience at 10 a level makes two levels with 5 left over. Five more reach level 3, the
  // last, where the amount needed is INT_MAX, so that further experience piles up without another
  // level.
  EXPECT_THAT(state(), ElementsAre(2, 5, 10, 3));
  Pass().SetSeasonData(1, 5);
  EXPECT_THAT(state(), ElementsAre(3, 0, INT_MAX, 3));
  Pass().SetSeasonData(1, 40);
  // Asks for far more levels than there are; the level stays at 3.
  Pass().AddLevel(1, 20);
  EXPECT_THAT(state(), ElementsAre(3, 40, INT_MAX, 3));
  EXPECT_EQ(Pass().SeasonData(1)->level, 3);

  Get<IConfigModel>().DailyExpLimit = 50;
  // With a limit of 50, the unlocked run of 5 stars earns 30, and 6 stars earn nothing but still
  // find room. Three stars bring the total to 40, the next 5 stars are cut to the 10 that remain,
  // and the last run finds no room. The locked run at the start uses up nothing.
  const std::tuple<int, bool, int, bool> runs[] = {{5, false, 0, false}, {5, true, 30, true}, {6, true, 0, true},
                                                   {3, true, 10, true},  {5, true, 10, true}, {5, true, 0, false}};
  for (const auto& [stars, isUnlocked, exp, hadRoom] : runs) {
    const IBpModel::RunExp earned = Pass().AddExp(stars, isUnlocked);
    EXPECT_EQ(earned.exp, exp);
    EXPECT_EQ(earned.addLeftExp, hadRoom);
  }
}

TEST_F(BattlePassTest, ClaimsFollowTheLevelAndThePurchaseAndAreKept) {
  AddSeason(1, -9, 9);
  Pass().Init(config);
  Pass().SetSeasonData(1, 10);
  EXPECT_THAT(Available(), ElementsAre("1_7_1_2", "1_7_2_2"));
  Pass().SeasonData(1)->bpPurchased = true;
  Pass().RecvPassReward("1_7_1_2");
  // No such row exists; claiming it changes neither the list nor the save.
  Pass().RecvPassReward("1_7_9_9");
  EXPECT_THAT(Available(), ElementsAre("1_7_1_1", "1_7_2_1", "1_7_2_2"));
  // Claims every open reward up to and including this one, so the paid cells of rows 1 and 2 go
  // and the free cell of row 2 stays.
  Pass().RecvPassRewardRange("1_7_2_1");

  // The restart drops the model, so what is found afterwards was read back from the save. The 200
  // coins are the two paid cells, and the prop is the free cell of row 1.
  Kill();
  BootRoot();
  Pass().Init(config);
  EXPECT_THAT(Available(), ElementsAre("1_7_2_2"));
  EXPECT_EQ(Save().Coin, 200);
  EXPECT_EQ(Save().PropSCNum, 1);
}

TEST_F(BattlePassTest, FaultyCellsAreEmptyAndShiftNothing) {
  AddSeason(1, -9, 9);
  Cells(0).clear();
  Cells(1)[0].value = "lots";
  // Replaces both cells of level 2 with a single song. Level 0 has no cells left and the coins of
  // level 1 are unreadable, yet the ids of the remaining rows stay as they were.
  Cells(2) = {{.id = 1, .passRewardType = Type::Level, .value = "12", .consume = true}};
  Pass().Init(config);
  Pass().AddLevel(1, 3);
  Pass().SeasonData(1)->bpPurchased = true;
  EXPECT_THAT(Available(), ElementsAre("1_7_2_2", "1_7_3_1", "1_7_4_1", "1_7_4_2"));
  EXPECT_THAT(Pass().SeasonBpSongList(1, false), IsEmpty());
  EXPECT_EQ(Pass().BpSongsBelongWitchSeason(12), 1);
  EXPECT_EQ(Pass().PassRewardToUpData(Type::Level, "12"), SplitId("1_7_3_1"));
  // A part that is not a number reads as 0, and so does one that is absent.
  EXPECT_EQ(SplitId("12_x_7"), (PassId{12, 0, 7, 0}));

  const auto totals = Pass().CountBpRewardNums();
  // Only level 3 still has valid coins, level 2 has the song, and levels 1 and 3 have a prop each.
  EXPECT_THAT((std::array{totals.at(Type::Coin), totals.at(Type::Level), totals.at(Type::ScProp)}),
              ElementsAre(100, 1, 2));
}

TEST_F(BattlePassTest, ItsOwnContextSharesTheModelAndOutlastsTheScene) {
  Get<BpInjectSignal>().Dispatch();
  Scenes::Add("Empty", [] { return std::vector<Node>(); });
  Scenes::LoadNow("Empty");
  Frames(2);
  EXPECT_EQ(&Context::Above(*Object::FindInScene("bp"))->Get<IBpModel>(), &Pass());
}

TEST_F(BattlePassTest, ANewVersionOfTheSlotGiftsResetsTheDraws) {
  SlotGiftConfig gifts{.ver = "1",
                       .rewardGifts = {{Type::Coin, "5", 2, false, 77},
                                       {Type::Level, "one", 3, true},
                                       {Type::Weapon, "a", 1, true},
                                       {Type::Power, "5", -1}},
                       .giftsCandidateList = {{Type::Weapon, "b", 4}}};
  Get<IConfigModel>().drawThingConfig = {4, 12, 6, 18, 5};
  ISlotGiftModel& slots = Get<ISlotGiftModel>();
  DrawThing& record = Save().drawThing;
  slots.InitSlotGift(gifts);
  // The pool holds a gift's index once for each unit of weight: the coins twice, the weapon once.
  // The song with an unreadable value and the gift of negative weight add nothing.
  EXPECT_THAT(record.drawPool, ElementsAre(0, 0, 2));
  // Candidates are numbered on from the gifts, so after 0 to 3 the first is 4. The 77 given to the
  // coins is not used as an id here.
  EXPECT_EQ(slots.GetRewardById(4)->value, "b");
  EXPECT_EQ(record.curDecMinTimes, 6);
  EXPECT_THAT(record.curSongMaxTimes, testing::AllOf(testing::Ge(10), testing::Le(13)));
  // The only song has a faulty value, so none is left to win.
  EXPECT_TRUE(slots.AllLevelGet());
  EXPECT_FALSE(slots.AllConsumeGet());

  record.gotGiftList = {2};
  record.drawCount = record.waterLevel = 3;
  // The same version keeps the record: gift 2 counts as won, while weapon b is still to be had.
  slots.InitSlotGift(gifts);
  EXPECT_TRUE(slots.AllConsumeGet());
  EXPECT_FALSE(slots.AllWeaponGet());

  gifts.ver = "2";
  gifts.rewardGifts[1].value = "1";
  slots.InitSlotGift(gifts);
  EXPECT_THAT(record.gotGiftList, IsEmpty());
  EXPECT_EQ(record.waterLevel, 0);
  // The new version clears the gifts won and the water level but keeps the number of draws.
  EXPECT_EQ(record.drawCount, 3);
  EXPECT_FALSE(slots.AllLevelGet());
}

TEST_F(BattlePassTest, ASlotGiftTooHeavyForThePoolIsNeverDrawn) {
  // At one pool entry for each unit of weight, this would ask for over two billion entries. Such a
  // gift keeps its place and id, but its weight is set to 0.
  constexpr int kHeaviest = INT_MAX;
  const SlotGiftConfig gifts{.ver = "1",
                             .rewardGifts = {{Type::Coin, "5", 2}, {Type::Coin, "9", kHeaviest}},
                             .giftsCandidateList = {{Type::Weapon, "b", kHeaviest}}};
  Get<ISlotGiftModel>().InitSlotGift(gifts);
  EXPECT_THAT(Save().drawThing.drawPool, ElementsAre(0, 0));
  EXPECT_EQ(Get<ISlotGiftModel>().GetRewardById(1)->weight, 0);
  EXPECT_EQ(Get<ISlotGiftModel>().GetRewardById(2)->weight, 0);
}

}  // namespace
}  // namespace marvolune
