#include "services/purchases/arrived_goods.h"

#include "app/state/level_config_model.h"
#include "catalogue/records/level.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"

namespace marvolune {
namespace {

// The kinds that a payment gives and the reward popup has a cell for: amounts, a song by its number, an item or a
// gift pack by its id, and the right to play without ads.
bool Showable(const ArrivedReward& reward) {
  switch (reward.type) {
    case PassRewardType::Coin:
    case PassRewardType::Diamond:
    case PassRewardType::ScProp: return reward.nums > 0;
    case PassRewardType::Level: return true;
    case PassRewardType::Weapon:
    case PassRewardType::Decoration:
    case PassRewardType::Gift:
    case PassRewardType::Others: return !reward.objName.empty();
    default: return false;
  }
}

}  // namespace

void ArrivedGoods::Add(RewardCellExtraDataModel reward) {
  // A song is kept by its number, and found again when it is shown.
  if (reward.type == PassRewardType::Level) {
    if (reward.level) usrDataModel->ArrivedRewards.push_back({PassRewardType::Level, reward.level->level, {}});
    return;
  }
  usrDataModel->ArrivedRewards.push_back({reward.type, reward.nums, std::move(reward.objName)});
}

void ArrivedGoods::Add(const RewardQueue& rewards) {
  for (const RewardCellExtraDataModel& reward : rewards) Add(reward);
}

void ArrivedGoods::AddVip() { usrDataModel->ArrivedVip = true; }

bool ArrivedGoods::Waiting() const { return !usrDataModel->ArrivedRewards.empty() || usrDataModel->ArrivedVip; }

RewardQueue ArrivedGoods::TakeRewards() {
  RewardQueue shown;
  const std::vector<ArrivedReward> waiting = std::exchange(usrDataModel->ArrivedRewards, {});
  if (waiting.empty()) return shown;
  for (const ArrivedReward& reward : waiting) {
    if (!Showable(reward)) continue;
    if (reward.type == PassRewardType::Level) {
      // One that the catalogue no longer has is not shown.
      if (LevelPtr song = levelConfig->Find(reward.nums)) shown.emplace_back(std::move(song));
    } else if (reward.objName.empty()) {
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
