#pragma once

#include <memory>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Text;
}

namespace marvolune {

class IDataModel;
class IIAPModel;
class IPowerModel;
class IRunModel;
class ITabContent;
struct CloseStoreSignal;
struct CoinFlySignal;
struct EquipPopCloseSignal;
struct EquipPopShowSignal;
struct PopSignal;
struct StorePopCloseSignal;
struct UsrCoinUpdateSignal;
struct WeaponChristmasViewSignal;

// One tab of the Gear page's row: its lit face while its page is shown, its dim one otherwise.
class EquipmentTab : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;
  BIND_VIEW("Active") Ref<Object> lit;
  BIND_VIEW("DisActive") Ref<Object> dim;
};

// The Gear page of the menu: the player's coins and energy, a tab for each page (weapons, head decorations, emotes,
// run scenes), and one page at a time. It is made once with the menu and never handed back to the popup cache; the
// menu shows and closes it as the player switches pages, and covers it with a lock until two runs are finished.
class EquipmentPopView : public PopView {
 public:
  Signal<> closePopSignal, coinsPressed, energyPressed;

  BINDER_INJECT void Init() override;
  void Show() override;
  void Close() override;
  void SelectPage(int index);
  void SetLocked(bool locked) { _lock->SetActive(locked); }
  void UpdateCoin(int coins);
  void UpdatePower(int power, int maxPower);
  // Coins fly from the object into the coin count.
  void PlayCoinFly(const Ref<Object>& from);

 private:
  ITabContent* Page(int index) const;
  ON_CLICK("CoinAreaBtn") void OnCoins() { coinsPressed.Dispatch(); }
  ON_CLICK("TiliAreaBtn") void OnEnergy() { energyPressed.Dispatch(); }

  std::vector<Ref<Object>> _pages;
  std::vector<std::unique_ptr<EquipmentTab>> _tabs;
  bool _closedOnce = false;
  int _activePage = -1;

  BIND_VIEW("Content") Ref<Object> _content;
  BIND_VIEW("Tabs") Ref<Object> _tabRow;
  BIND_VIEW("CoinText") Ref<Text> _coinText;
  BIND_VIEW("PowerText") Ref<Text> _powerText;
  BIND_VIEW("Lock") Ref<Object> _lock;
};

class EquipmentPopMediator : public Mediator<EquipmentPopView> {
  void OnRegister() override;
  void UpdateCoinAndPower();
  void ShowPage(bool locked);
  void ClosePop();
  void OpenCoins();
  void OpenEnergy();

  Inject<IDataModel> dataModel;
  Inject<IIAPModel> iapModel;
  Inject<IPowerModel> powerModel;
  Inject<IRunModel> runModel;
  Inject<UsrCoinUpdateSignal> coinUpdate;
  Inject<EquipPopShowSignal> showSignal;
  Inject<EquipPopCloseSignal> closeSignal;
  Inject<StorePopCloseSignal> storePopClose;
  Inject<CoinFlySignal> coinFly;
  Inject<PopSignal> popSignal;
  Inject<CloseStoreSignal> closeStore;
  Inject<WeaponChristmasViewSignal> christmasView;
};

Node EquipmentPopTemplate();

}  // namespace marvolune
