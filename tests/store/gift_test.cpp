/*
 * Boots the game at a chosen date and checks which gift offers are on sale, what buying one grants
 * and which offers are rejected. EconomyTest runs the packaged configuration, while GiftTest boots
 * only the root, gives the store two small weapons and adds offers of its own before the gift
 * model's Init reads them. OnSale reads the result back from the gift model as ids. Tests that
 * start the game more than once call Kill between the runs, and what one run saved can be read in
 * the next.
 */
#include <gmock/gmock.h>

#include "app/clock/time_tool.h"
#include "app/rules/theme_rules.h"
#include "app/state/bp_model.h"
#include "app/state/gift_model.h"
#include "app/state/level_config_model.h"
#include "battlepass/slot_gift_model.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/config/theme_model.h"
#include "data/save/usr_data_model.h"
#include "engine/scene/resources.h"
#include "platform/storage/files.h"
#include "services/purchases/product_config.h"
#include "store/assembly_model.h"
#include "store/power_model.h"
#include "store/store_model.h"
#include "story/story_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The packaged game, with its configuration mapped.
class EconomyTest : public GameTest {
 protected:
  void Start(DateTime date) {
    // The date is set before Boot, so that the offers are picked for that day from the first
    // frame.
    options.date = date;
    Boot();
    // Runs the game until the story list has entries, so that a test's checks begin with that data
    // loaded.
    RunUntil([] { return !Get<IStoryModel>().StoryDataList.empty(); });
  }

  static IUsrDataModel& Save() { return Get<IUsrDataModel>(); }
  static IStoreModel& Store() { return Get<IStoreModel>(); }
  static IGiftModel& Gifts() { return Get<IGiftModel>(); }
  // Keeps the order of the sale list, so ElementsAre on the result checks the sorting too. Tests
  // that don't care about order use the unordered matchers.
  static std::vector<int> OnSale() {
    std::vector<int> ids;
    for (const GiftPtr& offer : Gifts().Gifts) ids.push_back(offer->id);
    return ids;
  }
};

TEST_F(EconomyTest, ThePackagedConfigurationIsWhole) {
  Start(DateTime::Of(2027, 3, 6, 12));
  const IConfigModel& config = Get<IConfigModel>();
  const IBpModel& pass = Get<IBpModel>();
  // The pack sold all year and the weekend's: the holiday packs wait for their seasons.
  EXPECT_THAT(OnSale(), testing::UnorderedElementsAre(1, 2));
  EXPECT_EQ(pass.CurSeason.id, 2);
  EXPECT_THAT(pass.SeasonBpSongList(2, false), ElementsAre(24));
  EXPECT_THAT(pass.SeasonBpSongList(2, true), ElementsAre(25));
  EXPECT_EQ(Get<IPowerModel>().CurPower(), config.InitPower);
  EXPECT_EQ(Save().CurDecoration, DecorationData::kNone);
  EXPECT_TRUE(Store().OwnedWeapon(Save().CurrentWeapon));
  EXPECT_THAT(Save().drawThing.drawPool, testing::SizeIs(100));

  // The bake doesn't know the products.
  const auto expectSold = [](const auto& packs) {
    // Without this an empty list would pass, as the loop would have nothing to check.
    EXPECT_THAT(packs, testing::Not(IsEmpty()));
    for (const PackProduct& pack : packs) EXPECT_NE(ProductConfig::IdOf(pack.id), "") << pack.id;
  };
  expectSold(Store().Coins);
  expectSold(Store().Diamonds);
  expectSold(Store().Props);
  for (const BattlePass& each : pass.battlePassConfig.bps) {
    for (const auto& ids : {each.gpStoreId, each.appleStoreId}) {
      for (const std::string& id : ids) EXPECT_NE(ProductConfig::KeyOf(id), "") << id;
    }
  }

  // What a weapon's shop promises must be there to win.
  for (const WeaponPtr& weapon : Store().Weapons) {
    SCOPED_TRACE(weapon->id);
    const Unlock way = weapon->unlock;
    // Comparing two bools checks both directions: a weapon unlocked by a gift has an offer, and a
    // weapon with an offer is unlocked by a gift. The comparisons below work the same way.
    EXPECT_EQ(way == Unlock::Gift, weapon->giftEntry != nullptr);
    if (weapon->giftEntry) {
      EXPECT_EQ(weapon->giftActive, std::ranges::count(OnSale(), weapon->giftEntry->id) > 0);
    }
    EXPECT_EQ(way == Unlock::BeginnerPack, weapon->id == config.beginnerPack.normal.weaponId);
    EXPECT_EQ(way == Unlock::BattlePass || way == Unlock::BattlePassFree,
              pass.PassRewardSeasonActive(PassRewardType::Weapon, weapon->id));
    EXPECT_EQ(way == Unlock::SlotMachine,
              std::ranges::count(Get<ISlotGiftModel>().rewardGifts, weapon->id, &RewardGift::value) > 0);
  }
}

// Each scene that the player may choose, other than the two that everyone has, is sold in a pack with its own popup.
TEST_F(EconomyTest, EveryChosenSceneHasItsPack) {
  Start(DateTime::Of(2026, 12, 24, 12));
  const std::vector<int>& scenes = Get<IThemeModel>().themeConfigModel.CurSceneSwitchList();
  EXPECT_THAT(scenes, testing::IsSupersetOf({1, 8}));
  for (const int scene : scenes) {
    if (IsDefaultTheme(Theme{scene})) continue;
    SCOPED_TRACE(scene);
    const auto& all = Gifts().FullGiftDic;
    // Looks through the full dictionary and not the sale list, so the pack needn't be on sale on
    // this date.
    const auto sold =
        std::ranges::find_if(all, [scene](const auto& entry) { return entry.second->theme == Theme{scene}; });
    // An assertion that stops the test, because the next line dereferences the iterator.
    ASSERT_NE(sold, all.end());
    EXPECT_NE(Resources::Load<Node>(GiftPaths::GetPopPath(sold->second->theme)), nullptr);
  }
}

// The holiday packs sell in their own season, as a live service would set them: December sells the Christmas pack
// and no summer or Halloween one.
TEST_F(EconomyTest, HolidayPacksSellInTheirSeasonOnly) {
  const struct {
    DateTime date;
    std::vector<int> onSale;
  } kDays[] = {
      {DateTime::Of(2026, 12, 24, 12), {1, 6}},     // Christmas Eve
      {DateTime::Of(2027, 3, 6, 12), {1, 2}},       // a Saturday in spring, with the weekend's pack
      {DateTime::Of(2027, 7, 5, 12), {1, 3}},       // summer
      {DateTime::Of(2027, 10, 18, 12), {1, 4, 5}},  // before Halloween
      {DateTime::Of(2027, 12, 20, 12), {1}},        // the next December: that Christmas pack was the last one's
  };
  for (const auto& day : kDays) {
    SCOPED_TRACE(day.date.ToString());
    Start(day.date);
    EXPECT_THAT(OnSale(), testing::UnorderedElementsAreArray(day.onSale));
    Kill();
  }
}

TEST_F(EconomyTest, ABoughtPackIsGrantedAndNeverOfferedAgain) {
  // A Tuesday outside the holiday seasons, so the weekend's pack is absent and offer 1 stands
  // alone.
  Start(DateTime::Of(2031, 3, 4, 12));
  ASSERT_THAT(OnSale(), ElementsAre(1));
  const GiftPtr offer = Gifts().Gifts[0];
  // The offer is changed in place before it is granted, so that one purchase also covers a second
  // weapon and a decoration.
  offer->weapon2 = "Volt";
  offer->decoration = "Halo";
  Gifts().GetGiftById(1, true);
  Gifts().RemoteGift();
  EXPECT_THAT(OnSale(), IsEmpty());
  // The result is an index into the sale list, and -1 when the list is empty.
  EXPECT_EQ(Gifts().FindMaxGifts(), -1);

  Kill();
  // The same day an hour later: the checks below read what the purchase left in the save, while
  // the offer pointer held from the first run supplies the expected values.
  Start(DateTime::Of(2031, 3, 4, 13));
  EXPECT_THAT(OnSale(), IsEmpty());
  // The offer's first weapon is the one equipped; the second is merely owned.
  EXPECT_EQ(Save().CurrentWeapon, offer->weapon);
  EXPECT_TRUE(Store().OwnedWeapon(offer->weapon) && Store().OwnedWeapon("Volt"));
  EXPECT_TRUE(Get<IAssemblyModel>().OwnedDecoration("Halo"));
  EXPECT_TRUE(Save().IsUnLockLevel(offer->level.at(0)));
  // Exact equality also requires that the save held no coins before the purchase.
  EXPECT_EQ(Save().Coin, offer->coins);
  EXPECT_EQ(Save().Diamond, offer->diamonds);
}

// With offers of the test's own, and no splash.
class GiftTest : public EconomyTest {
 protected:
  void Start(DateTime date = DateTime::Of(2027, 3, 1, 12)) {  // a Monday
    options.date = date;
    BootRoot();
    Store().Init(R"({"adSongBox": {}, "weapons": [{"id": "a", "unlock": 7}, {"id": "b", "unlock": 7}]})");
    // Offers made below contain this song, and an offer with an unknown song is dropped.
    Get<ILevelConfigModel>().MapEntities.Add(kSong, std::make_shared<Level>());
  }

  static constexpr int kSong = 1;

  // Its window is in seconds from now, and its id is its position plus 1.
  static GiftEntry& Offer(int from, int to, Theme theme = Theme::Summer) {
    auto& offers = Get<IConfigModel>().Gifts;
    const int64_t now = TimeTool::CurTotleSecond();
    // The entry lives on the heap, so the returned reference stays valid when later offers make
    // the vector grow.
    GiftEntry& offer = *offers.emplace_back(std::make_shared<GiftEntry>());
    offer.id = std::ssize(offers);
    offer.rangeTime = {now + from, now + to};
    offer.androidItemId = "SUMMER_99_Android";
    offer.weapon = "a";
    offer.level = {kSong};
    offer.theme = theme;
    return offer;
  }
};

TEST_F(GiftTest, TheSaleHasTheOpenOffersByWeight) {
  Start();
  Offer(-10, 5).weight = 1;
  Offer(-10, -5);
  // Its window has closed like offer 2's, yet it stays on sale, and its weight of 9 puts it ahead
  // of offer 1.
  Offer(-10, -5, Theme::Classic).weight = 9;
  Offer(-10, 5).weapon = "b";
  Save().UsrOwnedWeapon["b"] = true;
  Heard left(Get<ReCheckGiftInStoreSignal>());
  Gifts().Init();
  EXPECT_THAT(OnSale(), ElementsAre(3, 1));
  EXPECT_EQ(Gifts().FindMaxGifts(), 0);

  const WeaponData& weapon = *Store().WeaponDic.at("a");
  // Weapon a is in both offers on sale: it takes its entry from offer 3, the first in the list,
  // but its window from offer 1.
  EXPECT_EQ(weapon.giftEntry->id, 3);
  EXPECT_EQ(weapon.rangeTime, Gifts().FullGiftDic.at(1)->rangeTime);

  // Offer 1 ends at 5 seconds: after 4 it is still on sale, after 6 it is gone and the signal has
  // been heard once.
  RunFor(4);
  EXPECT_EQ(left.Count(), 0);
  RunFor(2);
  EXPECT_THAT(OnSale(), ElementsAre(3));
  EXPECT_EQ(left.Count(), 1);
}

TEST_F(GiftTest, OnlyAnOfferNewlyOnSaleIsAnnounced) {
  Start();
  Offer(2, 6);
  Offer(2, 6, Theme::Normal);
  Offer(2, 6).weapon = "b";
  Offer(-2, 60);
  // Listens from before Init, so an announcement of offer 4, whose window is already open, would
  // be caught as well.
  Heard added(Get<AddNewGiftInStoreSignal>());
  Gifts().Init();
  EXPECT_TRUE(Gifts().UnStartGifts.contains(1));
  // Weapon b becomes owned while offer 3 is still waiting, so that offer must neither open nor be
  // announced at 2 seconds.
  Save().UsrOwnedWeapon["b"] = true;
  RunFor(4);
  EXPECT_THAT(added.Values(), ElementsAre(Gifts().FullGiftDic.at(1)));
  EXPECT_THAT(OnSale(), ElementsAre(2, 4, 1));
  // Now 7 seconds in, offer 1 has closed. Offer 2 had the same window but its Normal theme keeps
  // it on sale.
  RunFor(3);
  EXPECT_THAT(OnSale(), ElementsAre(2, 4));
}

TEST_F(GiftTest, AWeekendOfferEndsOnMonday) {
  // Days of March 2027: the 1st is a Monday, the 5th a Friday, the 6th and 7th the weekend. On
  // weekdays the offer waits for Saturday the 6th, and on all four days its end is the start of
  // Monday the 8th.
  for (const auto& [day, isOnSale] : {std::pair{1, false}, {5, false}, {6, true}, {7, true}}) {
    Start(DateTime::Of(2027, 3, day, 12));
    Offer(0, 0, Theme::Normal).weekendShow = true;
    Gifts().Init();
    EXPECT_EQ(Gifts().GiftDic.contains(1), isOnSale) << day;
    EXPECT_EQ(Save().UsrGiftPurchasedDict.at(1).endTime.Local(), DateTime::Of(2027, 3, 8)) << day;
    // An offer already on sale isn't waiting, so the lookup gives an empty DateTime.
    EXPECT_EQ(Gifts().UnStartGifts.Get(1), isOnSale ? DateTime() : DateTime::Of(2027, 3, 6)) << day;
    Kill();
  }
}

TEST_F(GiftTest, FaultyOffersAreDropped) {
  Start();
  Offer(-9, 9).weapon = "";
  Offer(-9, 9).weapon2 = "lost";
  Offer(-9, 9).decoration = "lost";
  Offer(-9, 9).androidItemId = "lost";
  // A Normal offer can outlast its window, but a window without an end still gets it dropped.
  Offer(-9, 9, Theme::Normal).rangeTime = {0};
  Offer(-9, 9).level = {};
  // One unknown song is enough to drop the offer, even beside a known one.
  Offer(-9, 9).level = {kSong, 404};
  Offer(-9, 9).level = {kSong, kSong, kSong, kSong};
  Offer(-9, 9).discount = 100;  // no old price to show
  // The tenth offer and the first sound one, so its id is 10.
  Offer(-9, 9);
  // A downloaded file may repeat an id: the first offer of it stands.
  GiftEntry& repeat = Offer(-9, 9);
  repeat.id = 10;
  // A different weapon shows which of the two offers with id 10 was kept.
  repeat.weapon = "b";
  Gifts().Init();
  EXPECT_THAT(OnSale(), ElementsAre(10));
  EXPECT_EQ(Gifts().FullGiftDic.size(), 1);
  EXPECT_EQ(Gifts().FullGiftDic.at(10)->weapon, "a");
  EXPECT_TRUE(log.Contains("offer 3 is dropped: unknown decoration"));
  EXPECT_TRUE(log.Contains("offer 10 is dropped: its id is repeated"));
}

}  // namespace
}  // namespace marvolune
