/*
 * Carries out rewards. ByCount handles amounts and level numbers, ById handles goods named by
 * text, and Grant picks between them for a popup's cell. Balances and level unlocks go through the
 * facade, other goods to the models that hold them. Bundles such as all songs are expanded into
 * single grants. IsOwned answers from the same models without granting anything.
 */
#include "app/facade/reward_grants.h"

#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/level_config_model.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "data/save/usr_data_model.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "services/analytics/analytics_helper.h"
#include "services/purchases/iap_model.h"
#include "store/assembly_model.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

using Type = PassRewardType;

constexpr int kLevelsWithASeason = 20;
constexpr std::string_view kChristmasPowerId = "christmas_2023_power";

// A cause that was never stored is reported to analytics as "error".
std::string CauseOf(const char* key) { return PlayerPrefs().GetString(key, "error"); }

}  // namespace

void RewardGrants::ByCount(Type type, int count) {
  // Widened before adding, so a balance near the limit can't overflow: 2,147,483,600 + 100 reaches
  // the setter as 2,147,483,700, and is clamped there to 2,147,483,647.
  const auto plusCount = [count](int balance) { return int64_t{balance} + count; };
  switch (type) {
    case Type::Level:
      dataModel->UnlockLevel(count, false);
      return AnalyticsHelper::ReportLevelUnlock(count, CauseOf(RewardCauseKey::Level));
    case Type::Coin:
      // A negative count is logged but still applied. With 30 coins, -50 leaves 0, as the setter
      // clamps.
      if (count < 0) LogError("coin <0 -> {}", count);
      return dataModel->SetUsrCoin(plusCount(dataModel->UsrCoin()));
    case Type::Diamond:
      if (count < 0) LogError("diamond <0 -> {}", count);
      return dataModel->SetUsrDiamond(plusCount(dataModel->UsrDiamond()));
    case Type::ScProp:
      dataModel->SetUsrScProp(plusCount(dataModel->UsrScProp()));
      return AnalyticsHelper::ReportObtainSting(CauseOf(RewardCauseKey::ScProp), count);
    case Type::Power: return dataModel->SetUsrPower(plusCount(dataModel->UsrPower()));
    // The battle pass grants its own experience.
    case Type::BpExp: return LogError("qwv BpExp un finish");
    default: return;
  }
}

void RewardGrants::ById(Type type, const std::string& itemID, bool purchased) {
  switch (type) {
    case Type::Weapon: return storeModel->OnPurchasedWeapon(itemID, purchased);
    case Type::Decoration: return assemblyModel->OnPurchasedDecoration(itemID, purchased);
    case Type::Meme: return usrDataModel->AddMeme(itemID);
    // Text that is no number becomes -1, which GrantSeason turns away.
    case Type::BpSeasion: return GrantSeason(ParseInt(itemID).value_or(-1));
    case Type::Gift: return GrantGift(itemID);
    // Any id other than the one for no ads is taken as the name of a bundle.
    case Type::Others: return itemID == OtherRewardStr::NoAd ? dataModel->SetIsNoAllAD(true) : CheckGetAllGift(itemID);
    case Type::Level:
    case Type::Coin:
    case Type::ScProp:
    case Type::Power:
    case Type::BpExp:
    case Type::Diamond:
      // For these kinds the id holds the number itself: "500" with Coin adds 500 coins, and "12"
      // with Level unlocks level 12. Going through the facade also asks for a sync.
      if (const std::optional<int> count = ParseInt(itemID)) return dataModel->GetReward(type, *count, true);
      return LogError("The reward \"{}\" is no number", itemID);
    default: return;
  }
}

void RewardGrants::Grant(const RewardCellExtraDataModel& cell) {
  // Levels and memes are tested first because their cells carry the goods in fields of their own,
  // not in nums or objName. A level cell with no level set grants nothing.
  if (cell.type == Type::Level) {
    if (cell.level) ByCount(Type::Level, cell.level->level);
  } else if (cell.type == Type::Meme) {
    dataModel->GetRewardMemeList(cell.memeList);
  } else if (IsNumsResRewardType(cell.type)) {
    ByCount(cell.type, cell.nums);
  } else if (IsOnlyResRewardType(cell.type)) {
    // Goods from a cell are always passed on as purchased.
    ById(cell.type, cell.objName, true);
  }
}

void RewardGrants::GrantSeason(int passId) {
  const auto pass = passId > 0 ? bpModel->GetBattlePassById(passId) : nullptr;
  if (!pass) return;
  const auto& products = PlatformSetting::PlatForm == PlatForms::Android ? pass->gpStoreId : pass->appleStoreId;
  // Checked before anything is granted, so a pass with no product for this platform adds no levels
  // either.
  if (products.empty()) return LogError("Battle pass {} has no product", passId);
  // Only the first product in the platform's list is marked as owned.
  iapModel->SetNonConsumableProduct(products.front());
  bpModel->AddLevel(passId, kLevelsWithASeason);
}

void RewardGrants::GrantGift(const std::string& itemID) {
  const int id = ParseInt(itemID).value_or(-1);
  const auto gift = giftModel->FullGiftDic.Get(id);
  // Text that is no number is looked up as -1. An id with no gift is logged and grants nothing.
  if (!gift) return Log("gift Null giftId:{} itemID:{}", id, itemID);
  giftModel->GetGiftById(id, true);
  giftModel->RemoveGiftsNumber(gift);
}

void RewardGrants::CheckGetAllGift(const std::string& gift) {
  if (gift.empty()) return;
  std::string granted;
  // Collects the ids for the log line at the end: levels 3 and 7 give "3,7,".
  const auto note = [&](const auto& id) { granted += fmt::format("{},", id); };
  if (gift == OtherRewardStr::All_Song) {
    for (const LevelPtr& song : Levels(catalogue->SortedEntities)) {
      // No sync per song, since the one after the branches covers them all.
      dataModel->UnlockLevel(song->level, false);
      note(song->level);
    }
  } else if (gift == OtherRewardStr::All_Weapon) {
    for (const auto& weapon : storeModel->Weapons) {
      dataModel->GetReward(Type::Weapon, weapon->id, true, true);
      note(weapon->id);
    }
  } else if (gift == OtherRewardStr::All_Hats) {
    for (const auto& decoration : assemblyModel->DecorationList) {
      dataModel->GetReward(Type::Decoration, decoration->id, true, true);
      note(decoration->id);
    }
  } else if (gift == OtherRewardStr::All_Gift) {
    for (const auto& [id, entry] : giftModel->FullGiftDic) {
      GrantGift(std::to_string(id));
      note(id);
    }
  }
  // Reached for an unknown bundle name as well, which then logs an empty list and syncs with
  // nothing granted.
  Log("{}: {}", gift, granted);
  dataModel->DoSyncSignal();
}

bool RewardGrants::IsOwned(Type type, const std::string& id) const {
  switch (type) {
    case Type::Level: {
      // An id that is no number counts as not owned, rather than as an error.
      const std::optional<int> level = ParseInt(id);
      return level && usrDataModel->IsUnLockLevel(*level);
    }
    case Type::Weapon: return storeModel->OwnedWeapon(id);
    case Type::Decoration: return assemblyModel->OwnedDecoration(id);
    case Type::Meme: return usrDataModel->UsrMemeOwned.Get(id);
    // Power is a balance and normally can't be owned. This one id stands for a gift, and counts as
    // owned once it has been collected.
    case Type::Power: return id == kChristmasPowerId && usrDataModel->Christmas2023PowerGainTimes > 0;
    case Type::Others:
      if (id != OtherRewardStr::NoAd || !usrDataModel->IsNoAllAD) return false;
      LogWarning("The player is free of ads already");
      return true;
    // Coins, diamonds and the other kinds not listed above are never owned, so they can be granted
    // again and again.
    default: return false;
  }
}

}  // namespace marvolune
