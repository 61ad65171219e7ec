/*
 * Pays the rewards configured for a level, once for each pair of level and end state. Both public
 * actions hand their own list and state to DellLevelAction, which finds the level's entry, asks
 * the save whether it was already paid, queues the popup, grants the items and then marks the
 * save. A payment also raises levelActionPaid in the shared run record, which tells the caller
 * afterwards that something was granted.
 */
#include "run/level_rewards.h"

#include <algorithm>

#include "app/rules/reward_rules.h"
#include "app/state/data_model.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "engine/core/log.h"
#include "run/run_record.h"
#include "run/run_screen.h"

namespace marvolune {

LevelRewards::LevelRewards(Owner& parent, RunRecord& run, RunScreen& screen)
    : Owner(parent), _run(run), _screen(screen) {}

void LevelRewards::FullCombolAction(int level) {
  Log("qwv  fullcombol {}", level);
  DellLevelAction(configModel->levelActionConfig.FCLevelActions, level, EndLevelState::FullCombol);
}

void LevelRewards::PassLevelAction(int level) {
  Log("qwv  PassLevel {}", level);
  DellLevelAction(configModel->levelActionConfig.PassLevelActions, level, EndLevelState::PassLevel);
}

void LevelRewards::DellLevelAction(const std::vector<LevelAction>& actions, int level, EndLevelState state) {
  const auto action = std::ranges::find(actions, level, &LevelAction::Level);
  if (action == actions.end()) return;
  // The mark is kept by level and state together, so a full combo and a pass of the same level are
  // paid separately.
  if (usrDataModel->HasDoLevelAction(level, state)) {
    Log("qwv  Has Do {}", level);
    return;
  }
  // Queued before the grant, so that what the player already owns is left out.
  PopReward(action->storyRewardList);
  for (const StoryRewardData& reward : action->storyRewardList) {
    for (const std::string& id : reward.rewardList) dataModel->GetReward(reward.rewardType, id, false, true);
  }
  // Marked before the dispatch, so that whoever handles the sync already finds the payment in the
  // user data.
  usrDataModel->SetDoLevelAction(level, state);
  syncUsrData->Dispatch();
  _run.levelActionPaid = true;
}

void LevelRewards::PopReward(const std::vector<StoryRewardData>& rewards) {
  RewardQueue queue;
  for (const StoryRewardData& reward : rewards) {
    for (auto& cell : ToRewardDataList(reward)) queue.push_back(std::move(cell));
  }
  dataModel->PopRewardPop(queue, _screen.GetCanvas());
}

// Popup only: nothing is granted or marked as paid here.
void LevelRewards::PopScProp(int count) {
  dataModel->PopRewardPop(RewardQueue{RewardCellExtraDataModel(PassRewardType::ScProp, count)}, _screen.GetCanvas());
}

}  // namespace marvolune
