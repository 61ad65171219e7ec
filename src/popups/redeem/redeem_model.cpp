/*
 * Reads the redeem codes from a JSON config, judges whether one can be used now and hands out its
 * reward. A code counts as used once it is in the saved dictionary, which GetRedeemState reads and
 * SetRewarded writes.
 */
#include "popups/redeem/redeem_model.h"

#include "app/clock/time_tool.h"
#include "app/rules/reward_rules.h"
#include "app/state/data_model.h"
#include "app/util/player_prefs.h"
#include "data/save/usr_data_model.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"

namespace marvolune {

void RedeemModel::Init(const std::string& config) {
  // Cleared before the empty check, so an empty config leaves no codes from an earlier one. If a
  // code is listed twice, the later entry wins.
  RedeemDic.clear();
  _reciveRedeem.clear();
  if (config.empty()) return;
  auto file = FromJson<RedeemConfigModel>(config);
  Version = std::move(file.version);
  _reciveRedeem = std::move(file.reciveRedeem);
  for (const Redeem& entry : file.redeem) RedeemDic[entry.code] = entry;
}

// The order decides the answer: a used code that has also expired reports HasReward, not TimeOut.
IRedeemModel::State RedeemModel::GetRedeemState(const Redeem* redeem) const {
  if (!redeem) return State::InvalidCode;
  if (!redeem->available) return State::CodeOffline;
  if (usrDataModel->RedeemDataDic.contains(redeem->code)) {
    Log("qwv has HasReward {}", redeem->code);
    return State::HasReward;
  }
  if (TimeTool::IsInTime(redeem->rangeTime)) return State::Success;
  Log("qwv TimeOut {}", redeem->code);
  return State::TimeOut;
}

bool RedeemModel::IsTargetUsr(const Redeem& redeem) const {
  // A player who is logged out has an empty account id, which must not match a blank entry.
  const auto isListed = [&](const std::string& id) { return !id.empty() && Has(redeem.targetUsrs, id); };
  // An empty target list means everyone; otherwise either of the player's two ids is enough.
  return redeem.targetUsrs.empty() || isListed(usrDataModel->UsrId) || isListed(usrDataModel->SyncUsrId);
}

std::vector<Redeem> RedeemModel::GetCanReciveList() const {
  std::vector<Redeem> open;
  for (const Redeem& entry : _reciveRedeem) {
    if (GetRedeemState(&entry) == State::Success && IsTargetUsr(entry)) open.push_back(entry);
  }
  return open;
}

// Checks neither state nor target player, so callers must pass only codes that may be redeemed.
void RedeemModel::ShowPopAndGetReward(const std::vector<Redeem>& reciveList) {
  if (reciveList.empty()) return;
  const RewardQueue queue = ToRewardDataQueue(reciveList);
  PlayerPrefs().SetString(RewardCauseKey::Level, "other");
  // First the mark, so that no save has the reward without it.
  SetHasRecive(reciveList);
  dataModel->GetRewards(queue);
  dataModel->PopRewardPop(queue);
}

void RedeemModel::SetHasRecive(const std::vector<Redeem>& redeemList) {
  for (const Redeem& entry : redeemList) SetRewarded(entry.code, true);
}

const char* RefusalTerm(IRedeemModel::State state) {
  switch (state) {
    case IRedeemModel::State::HasReward: return "RedeemPop/RedeemUsed";
    case IRedeemModel::State::CodeOffline: return "RedeemPop/RedeemNetErr";
    // Expired and unknown codes share this text.
    default: return "RedeemPop/RedeemCodeInvalid";
  }
}

void OwnAndEquipWeapon(IUsrDataModel& usr, const std::string& id) {
  // `Add` keeps an entry that is there already, such as one marked as not owned.
  usr.UsrOwnedWeapon.Add(id, true);
  usr.UsrOwnedWeapon.at(id) = true;
  usr.CurrentWeapon = id;
}

void RedeemModel::SetRewarded(const std::string& code, bool isRewarded) {
  if (isRewarded) {
    usrDataModel->RedeemDataDic.Add(code, true);
  } else {
    // Erased, not stored as false: GetRedeemState only asks whether the code is present, so a
    // false entry would still count as used.
    usrDataModel->RedeemDataDic.erase(code);
  }
}

}  // namespace marvolune
