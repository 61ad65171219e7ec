/*
 * Holds the rules of the beginner offer apart from its popup: which keys sell a tier, when a tier
 * may be bought, and what a paid one gives. The picks go out through `Details` with the purchase
 * and come back through `PicksOf` for `Grant`.
 */
#include "store/beginner_pack.h"

#include "app/state/data_model.h"
#include "app/util/player_prefs.h"
#include "data/save/usr_data_model.h"
#include "engine/core/lists.h"

namespace marvolune::BeginnerOffer {
namespace {

// Written by `Details` and read by `PicksOf`. Orders kept under another name would come back
// without their songs.
constexpr const char* kPicks = "levels";
constexpr const char* kUnlockCause = "store";

}  // namespace

const char* KeyOf(Tier tier) {
  return tier == Tier::Normal ? "BeginnerPack2_099_Android" : "BeginnerPack2_199_Android";
}

std::optional<Tier> TierOf(const std::string& key) {
  if (key == "BeginnerPack2_099_Android" || key == "BeginnerPack_099_iOS") return Tier::Normal;
  if (key == "BeginnerPack2_199_Android" || key == "BeginnerPack_199_iOS") return Tier::Deluxe;
  return std::nullopt;
}

// With a count of 3, neither 2 nor 4 picks will do. A count of 0 is ready with no picks.
bool Ready(const BeginnerPackContent& tier, const std::vector<int>& picks) {
  return std::ssize(picks) == tier.chooseCount;
}

Json Details(const std::vector<int>& picks) {
  Json levels = Json::Array();
  for (const int level : picks) levels.Add(level);
  Json details = Json::Object();
  details.Set(kPicks, levels);
  return details;
}

// Lenient on purpose of the grant: details of the wrong shape give an empty list and entries that
// aren't numbers are skipped, so the weapon and decoration can still be granted.
std::vector<int> PicksOf(const Json& details) {
  std::vector<int> picks;
  if (const Json* levels = details.IsObject() ? details.Find(kPicks) : nullptr; levels && levels->IsArray()) {
    for (const Json& level : levels->Items()) {
      if (level.IsNumber()) picks.push_back(level.AsInt());
    }
  }
  return picks;
}

RewardQueue Grant(IDataModel& data, IUsrDataModel& usr, const BeginnerPackContent& tier,
                  const std::vector<int>& picks) {
  RewardQueue shown;
  if (!tier.weaponId.empty()) {
    data.GetReward(PassRewardType::Weapon, tier.weaponId, false, true);
    shown.emplace_back(PassRewardType::Weapon, tier.weaponId);
  }
  if (!tier.decId.empty()) {
    data.GetReward(PassRewardType::Decoration, tier.decId, false, true);
    shown.emplace_back(PassRewardType::Decoration, tier.decId);
  }
  std::vector<int> unlocked;
  for (const int level : picks) {
    // A song that the catalogue no longer shows, or one picked twice, brings nothing.
    if (!data.SongEnable(level) || Has(unlocked, level)) continue;
    unlocked.push_back(level);
    PlayerPrefs().SetString(RewardCauseKey::Level, kUnlockCause);
    data.GetReward(PassRewardType::Level, level, false);
    shown.emplace_back(data.GetLevel(level));
  }
  // Set whatever the tier brought, so the offer ends even if no song could be unlocked.
  usr.IsPurchasedBeginner = true;
  if (!tier.weaponId.empty()) usr.CurrentWeapon = tier.weaponId;
  return shown;
}

}  // namespace marvolune::BeginnerOffer
