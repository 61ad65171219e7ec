#include "services/purchases/arrived_goods.h"

#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"

namespace marvolune {
namespace {

// The kinds that a payment gives and the reward popup has a cell for: amounts, a gift pack by its offer's id, and
// the right to play without ads.
bool Showable(const ArrivedReward& reward) {
  switch (reward.type) {
    case PassRewardType::Coin:
    case PassRewardType::Diamond:
    case PassRewardType::ScProp: return reward.nums > 0;
    case PassRewardType::Gift:
    case PassRewardType::Others: return !reward.objName.empty();
    default: return false;
  }
}

}  // namespace

void ArrivedGoods::Add(RewardCellExtraDataModel reward) {
  usrDataModel->ArrivedRewards.push_back({reward.type, reward.nums, std::move(reward.objName)});
}

void ArrivedGoods::AddVip() { usrDataModel->ArrivedVip = true; }

bool ArrivedGoods::Waiting() const { return !usrDataModel->ArrivedRewards.empty() || usrDataModel->ArrivedVip; }

RewardQueue ArrivedGoods::TakeRewards() {
  RewardQueue shown;
  const std::vector<ArrivedReward> waiting = std::exchange(usrDataModel->ArrivedRewards, {});
  if (waiting.empty()) return shown;
  for (const ArrivedReward& reward : waiting) {
    if (!Showable(reward)) continue;
    if (reward.objName.empty()) {
      shown.emplace_back(reward.type, reward.nums);
    } else {
      shown.emplace_back(reward.type, reward.objName);
    }
  }
  Inject<SyncUsrDataSignal>()->Dispatch();
  return shown;
}

bool ArrivedGoods::TakeVip() {
  if (!std::exchange(usrDataModel->ArrivedVip, false)) return false;
  Inject<SyncUsrDataSignal>()->Dispatch();
  return true;
}

}  // namespace marvolune
