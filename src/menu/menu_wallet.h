#pragma once

#include "engine/core/date_time.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IDataModel;
class IIAPModel;
class IPowerModel;
class MenuView;
struct IAPProcessPurchasedSignal;
struct PowerRestoringSignal;
struct UsrCoinUpdateSignal;
struct UsrPowerUpdateSignal;

// Keeps the menu's header in step with the player's coins, diamonds and energy, and with a VIP subscription.
class MenuWallet : public Owner {
 public:
  explicit MenuWallet(Owner& parent) : Owner(parent) {}
  void Start(Ref<MenuView> view);

  void LoadCoin();
  void UpdatePowerCount();
  void UpdatePowerData(bool restoring, TimeSpan left);
  void IapProcessPurchased(const std::string& productId);

 private:
  Inject<IDataModel> dataModel;
  Inject<IIAPModel> iapModel;
  Inject<IPowerModel> powerModel;
  Inject<UsrCoinUpdateSignal> coinUpdate;
  Inject<UsrPowerUpdateSignal> powerUpdate;
  Inject<PowerRestoringSignal> powerRestoring;
  Inject<IAPProcessPurchasedSignal> purchased;

  Ref<MenuView> _view;
};

}  // namespace marvolune
