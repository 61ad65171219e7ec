#include "store/beginner_pack.h"

#include <gmock/gmock.h>

#include "app/state/data_model.h"
#include "catalogue/records/level.h"
#include "data/save/usr_data_model.h"
#include "services/purchases/product_config.h"
#include "story/story_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using BeginnerOffer::Tier;

// The packaged game, its catalogue mapped.
class BeginnerPackTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    RunUntil([] { return !Get<IStoryModel>().StoryDataList.empty(); });
  }
  static IDataModel& Data() { return Get<IDataModel>(); }
  static IUsrDataModel& Save() { return Get<IUsrDataModel>(); }

  // What the reveal shows, in order: item ids, and songs by number.
  static std::vector<std::string> Shown(const RewardQueue& queue) {
    std::vector<std::string> shown;
    for (const RewardCellExtraDataModel& reward : queue) {
      shown.push_back(reward.level ? std::to_string(reward.level->level) : reward.objName);
    }
    return shown;
  }
};

TEST_F(BeginnerPackTest, ATierGivesItsWeaponEquippedItsHatAndThePickedSongsOnceAndEndsTheOffer) {
  Save().CurrentWeapon = "Classic";
  ASSERT_FALSE(Data().CheckOwnedLevel(34));
  BeginnerPackContent deluxe{.weaponId = "Dawn", .decId = "Visor", .chooseCount = 3, .songList = {33, 34, 35}};
  // A pick that the catalogue doesn't hold, or one made twice, brings nothing.
  const RewardQueue shown = BeginnerOffer::Grant(Data(), Save(), deluxe, {34, 9999, 33, 34});
  EXPECT_THAT(Shown(shown), testing::ElementsAre("Dawn", "Visor", "34", "33"));
  EXPECT_TRUE(Data().CheckOwned(PassRewardType::Weapon, "Dawn"));
  EXPECT_TRUE(Data().CheckOwned(PassRewardType::Decoration, "Visor"));
  EXPECT_TRUE(Data().CheckOwnedLevel(33));
  EXPECT_TRUE(Data().CheckOwnedLevel(34));
  EXPECT_EQ(Save().CurrentWeapon, "Dawn");
  EXPECT_TRUE(Save().IsPurchasedBeginner);
  EXPECT_FALSE(Data().IsBeginnerPackEnable());
}

TEST_F(BeginnerPackTest, ATierWithoutAWeaponLeavesTheCurrentOne) {
  Save().CurrentWeapon = "Classic";
  const RewardQueue shown = BeginnerOffer::Grant(Data(), Save(), {.chooseCount = 1, .songList = {35}}, {35});
  EXPECT_THAT(Shown(shown), testing::ElementsAre("35"));
  EXPECT_EQ(Save().CurrentWeapon, "Classic");
}

// The picks live in memory until the purchase; the checkout keeps them with it, for a grant after a restart.
TEST_F(BeginnerPackTest, ThePicksTravelWithThePurchaseAndEachTierSellsOnBothPlatformsKeys) {
  EXPECT_EQ(BeginnerOffer::PicksOf(BeginnerOffer::Details({36, 33})), (std::vector<int>{36, 33}));
  EXPECT_TRUE(BeginnerOffer::PicksOf(Json()).empty());
  for (const Tier tier : {Tier::Normal, Tier::Deluxe}) {
    const std::string key = BeginnerOffer::KeyOf(tier);
    EXPECT_FALSE(ProductConfig::IdOf(key).empty()) << key;
    EXPECT_EQ(BeginnerOffer::TierOf(key), tier);
  }
  EXPECT_EQ(BeginnerOffer::TierOf("BeginnerPack_199_iOS"), Tier::Deluxe);
  EXPECT_EQ(BeginnerOffer::TierOf("COINS_2000_Android"), std::nullopt);
}

}  // namespace
}  // namespace marvolune
