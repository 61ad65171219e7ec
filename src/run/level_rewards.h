#pragma once

#include <vector>

#include "data/save/usr_data_model.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IConfigModel;
class IDataModel;
class RunScreen;
struct LevelAction;
struct RunRecord;
struct StoryRewardData;
struct SyncUsrDataSignal;

// The rewards that a level grants once for good, for a full combo or for five stars, and the popup that shows what a
// run was given.
class LevelRewards : public Owner {
 public:
  LevelRewards(Owner& parent, RunRecord& run, RunScreen& screen);

  void FullCombolAction(int level);
  void PassLevelAction(int level);
  // Shows `count` sting props as given.
  void PopScProp(int count);

 private:
  void DellLevelAction(const std::vector<LevelAction>& actions, int level, EndLevelState state);
  void PopReward(const std::vector<StoryRewardData>& rewards);

  RunRecord& _run;
  RunScreen& _screen;

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
};

}  // namespace marvolune
