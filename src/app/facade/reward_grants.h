/*
 * Declares the class that turns a reward into changes of the player's goods. It keeps no state of
 * its own beyond the injected models, so the order of grants matters only through what those
 * models hold.
 */
#pragma once

#include <string>

#include "app/rules/reward_rules.h"
#include "engine/inject/inject.h"

namespace marvolune {

class IAssemblyModel;
class IBpModel;
class IDataModel;
class IGiftModel;
class IIAPModel;
class ILevelConfigModel;
class IStoreModel;
class IUsrDataModel;

// What each kind of reward does. Saving at the end is left to the facade.
class RewardGrants {
 public:
  // For Level, `count` is the number of the level to unlock, not how many.
  void ByCount(PassRewardType type, int count);
  void ById(PassRewardType type, const std::string& itemID, bool purchased);
  void Grant(const RewardCellExtraDataModel& cell);
  bool IsOwned(PassRewardType type, const std::string& id) const;

 private:
  void GrantSeason(int passId);
  void GrantGift(const std::string& itemID);
  void CheckGetAllGift(const std::string& gift);

  Inject<IAssemblyModel> assemblyModel;
  Inject<IBpModel> bpModel;
  // The facade that itself holds this object. Calls go back through it so that balances keep their
  // clamping and update signals.
  Inject<IDataModel> dataModel;
  Inject<IGiftModel> giftModel;
  Inject<IIAPModel> iapModel;
  Inject<ILevelConfigModel> catalogue;
  Inject<IStoreModel> storeModel;
  Inject<IUsrDataModel> usrDataModel;
};

}  // namespace marvolune
