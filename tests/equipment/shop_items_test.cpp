#include "equipment/shop/shop_items.h"

#include <gmock/gmock.h>

#include "app/state/data_model.h"
#include "data/config/flavor.h"
#include "data/save/usr_data_model.h"
#include "equipment/shop/daily_coin.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"
#include "store/assembly_model.h"
#include "store/store_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using testing::ElementsAre;

std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<ItemData>>& items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item->id);
  return ids;
}

class ShopItemsTest : public GameTest {
 protected:
  ShopItemsTest() { BootRoot(); }

  static IUsrDataModel& Save() { return Get<IUsrDataModel>(); }
};

// A shop equips only what the player owns, and the choice is kept across a restart.
TEST_F(ShopItemsTest, WeaponsAreEquippedOnlyOnceOwned) {
  Get<IStoreModel>().Init(R"({"adSongBox": {}, "weapons": [
      {"id": "plain", "index": 0, "unlock": 0, "visible": true},
      {"id": "bought", "index": 1, "unlock": 2, "coins": 10, "visible": true},
      {"id": "hidden", "index": 2, "unlock": 2, "coins": 10}]})");
  const auto weapons = WeaponItems(Get<IStoreModel>(), Save(), Get<IDataModel>());
  EXPECT_THAT(IdsOf(weapons->Listed()), ElementsAre("plain", "bought"));
  EXPECT_EQ(weapons->Equipped(), "plain");

  EXPECT_FALSE(weapons->Equip("bought"));
  EXPECT_FALSE(weapons->Equip("unknown"));
  EXPECT_EQ(weapons->Equipped(), "plain");

  Get<IDataModel>().GetReward(PassRewardType::Weapon, "bought", true, true);
  EXPECT_TRUE(weapons->Owned("bought"));
  EXPECT_TRUE(weapons->Equip("bought"));
  Kill();
  BootRoot();
  EXPECT_EQ(Save().CurrentWeapon, "bought");
}

// The bare head is an item like the others: choosing it takes the decoration off and is saved.
TEST_F(ShopItemsTest, TheBareHeadIsEquippedAsAnyDecoration) {
  Get<IAssemblyModel>().Init(FromJson<DecorationConfigModel>(R"({"decoration": [
      {"name": "Null", "active": true}, {"name": "cap", "active": true, "unlock": 2, "coins": 1},
      {"name": "crown", "active": true, "unlock": 12}]})"));
  const auto decorations = DecorationItems(Get<IAssemblyModel>(), Save(), Get<IDataModel>());
  EXPECT_THAT(IdsOf(decorations->Listed()), ElementsAre("Null", "cap", "crown"));
  EXPECT_TRUE(decorations->Owned("Null"));
  EXPECT_FALSE(decorations->Owned("crown"));

  Get<IDataModel>().GetReward(PassRewardType::Decoration, "cap", true, true);
  EXPECT_TRUE(decorations->Equip("cap"));
  EXPECT_EQ(decorations->Equipped(), "cap");
  EXPECT_TRUE(decorations->Equip(DecorationData::kNone));
  EXPECT_FALSE(decorations->Equip("crown"));
  Kill();
  BootRoot();
  EXPECT_EQ(Save().CurDecoration, DecorationData::kNone);
}

// The day's coins go on what is still to be won, never on what every player has; once all is won, on anything.
TEST_F(ShopItemsTest, TheDaysCoinsStandOnLockedItemsThatArentGivenToAll) {
  Get<IStoreModel>().Init(R"({"adSongBox": {}, "weapons": [
      {"id": "given", "index": 0, "unlock": 0, "visible": true},
      {"id": "sold", "index": 1, "unlock": 2, "coins": 10, "visible": true},
      {"id": "watched", "index": 2, "unlock": 3, "adTimes": 2, "visible": true}]})");
  const auto weapons = WeaponItems(Get<IStoreModel>(), Save(), Get<IDataModel>());
  EXPECT_THAT(DailyCoinCandidates(*weapons), ElementsAre("sold", "watched"));
  Get<IDataModel>().GetReward(PassRewardType::Weapon, "sold", true, true);
  EXPECT_THAT(DailyCoinCandidates(*weapons), ElementsAre("watched"));
  Get<IDataModel>().GetReward(PassRewardType::Weapon, "watched", true, true);
  EXPECT_THAT(DailyCoinCandidates(*weapons), ElementsAre("given", "sold", "watched"));
}

// For a VIP, whom most items are lent: a weapon stays to be won until the record marks it, and keeps the day's coins,
// while a lent decoration counts as had.
TEST_F(ShopItemsTest, ForAVipTheDaysCoinsStayOnLentWeaponsAndLeaveLentDecorations) {
  // An edition that sells VIP, to a player who holds it.
  struct VipOnSale {
    bool& hidden = FlavorConfig::Instance().CurFlavor().hideVip;
    bool was = std::exchange(hidden, false);
    ~VipOnSale() { hidden = was; }
  } onSale;
  Get<IIAPModel>().SubscriptionCache.push_back(ProductConfig::Vip);
  ASSERT_TRUE(Get<IDataModel>().IsVip());
  Get<IStoreModel>().Init(R"({"adSongBox": {}, "weapons": [
      {"id": "given", "index": 0, "unlock": 0, "visible": true},
      {"id": "sold", "index": 1, "unlock": 2, "coins": 10, "visible": true},
      {"id": "followed", "index": 2, "unlock": 12, "visible": true}]})");
  const auto weapons = WeaponItems(Get<IStoreModel>(), Save(), Get<IDataModel>());
  ASSERT_TRUE(weapons->Owned("sold"));
  EXPECT_THAT(DailyCoinCandidates(*weapons), ElementsAre("sold", "followed"));
  Get<IDataModel>().GetReward(PassRewardType::Weapon, "sold", true, true);
  EXPECT_THAT(DailyCoinCandidates(*weapons), ElementsAre("followed"));

  Get<IAssemblyModel>().Init(FromJson<DecorationConfigModel>(R"({"decoration": [
      {"name": "Null", "active": true}, {"name": "cap", "active": true, "unlock": 2, "coins": 1},
      {"name": "crown", "active": true, "unlock": 12}]})"));
  const auto decorations = DecorationItems(Get<IAssemblyModel>(), Save(), Get<IDataModel>());
  EXPECT_THAT(DailyCoinCandidates(*decorations), ElementsAre("crown"));
}

}  // namespace
}  // namespace marvolune
