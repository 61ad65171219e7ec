#pragma once

#include <string>
#include <vector>

#include "data/config/data_assets.h"
#include "engine/core/ordered_map.h"
#include "engine/inject/inject.h"

namespace marvolune {

class IDataModel;
class IUsrDataModel;

// Knows the codes and the pushed rewards, and which of them the player has had.
class IRedeemModel {
 public:
  enum class State { Success = 0, InvalidCode = 2, CodeOffline, NotTarget, HasReward, TimeOut };

  virtual ~IRedeemModel() = default;

  // An empty text has no codes. Throws `JsonError` for an unreadable one.
  virtual void Init(const std::string& config) = 0;

  // Null for an unknown code, which `GetRedeemState` accepts.
  const Redeem* GetRedeem(const std::string& code) const { return RedeemDic.Find(code); }
  virtual State GetRedeemState(const Redeem* redeem) const = 0;
  bool IsCanRedeem(const std::string& code) const { return GetRedeemState(GetRedeem(code)) == State::Success; }

  // The pushed rewards that the player may collect now.
  virtual std::vector<Redeem> GetCanReciveList() const = 0;
  bool IsReciveReward() const { return !GetCanReciveList().empty(); }
  void ShowPopAndGetRewardGifts() { ShowPopAndGetReward(GetCanReciveList()); }

  // Marks the entries as received, grants them, saves, and shows the reward popup.
  virtual void ShowPopAndGetReward(const std::vector<Redeem>& reciveList) = 0;
  // These only mark, and don't save.
  virtual void SetHasRecive(const std::vector<Redeem>& redeemList) = 0;
  virtual void SetRewarded(const std::string& code, bool isRewarded) = 0;

  std::string Version;
  OrderedMap<std::string, Redeem> RedeemDic;
};

// The words that tell the player why a code was refused.
const char* RefusalTerm(IRedeemModel::State state);
// Gives the player a weapon that a code or a follow unlocked, and equips it; the caller saves.
void OwnAndEquipWeapon(IUsrDataModel& usr, const std::string& id);

class RedeemModel final : public IRedeemModel {
 public:
  void Init(const std::string& config) override;
  State GetRedeemState(const Redeem* redeem) const override;
  std::vector<Redeem> GetCanReciveList() const override;
  void ShowPopAndGetReward(const std::vector<Redeem>& reciveList) override;
  void SetHasRecive(const std::vector<Redeem>& redeemList) override;
  void SetRewarded(const std::string& code, bool isRewarded) override;

 private:
  bool IsTargetUsr(const Redeem& redeem) const;

  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrDataModel;

  std::vector<Redeem> _reciveRedeem;
};

}  // namespace marvolune
