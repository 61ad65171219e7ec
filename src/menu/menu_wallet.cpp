/*
 * Copies balances, energy and VIP state from the models to the menu's header. Signals trigger the
 * updates, but most values are read afresh from the models; only the energy countdown comes with
 * its signal.
 */
#include "menu/menu_wallet.h"

#include "app/state/data_model.h"
#include "data/save/save_signals.h"
#include "menu/view/menu_view.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"
#include "store/power_model.h"

namespace marvolune {

void MenuWallet::Start(Ref<MenuView> view) {
  _view = std::move(view);
  Listen(*coinUpdate, &MenuWallet::LoadCoin);
  Listen(*powerUpdate, &MenuWallet::UpdatePowerCount);
  Listen(*powerRestoring, &MenuWallet::UpdatePowerData);
  Listen(*purchased, &MenuWallet::IapProcessPurchased);
  _view->UpdateVipUI(iapModel->IsVip());
  // The signals report later changes, so the header is filled once by hand. The countdown waits
  // for the first powerRestoring signal.
  LoadCoin();
  UpdatePowerCount();
}

void MenuWallet::LoadCoin() {
  _view->UpdateCoin(dataModel->UsrCoin());
  _view->UpdateDiamond(dataModel->UsrDiamond());
}

void MenuWallet::UpdatePowerCount() { _view->UpdatePower(powerModel->CurPower(), powerModel->MaxPower()); }

void MenuWallet::UpdatePowerData(bool restoring, TimeSpan left) {
  UpdatePowerCount();
  // A VIP spends no energy, so nothing comes back.
  if (iapModel->IsVip()) return _view->UpdatePowerTimeShow(false);
  // A remainder below zero shows as 0, and the digits are set before the timer appears.
  _view->UpdatePowerTime(std::max(0, left.Minutes()), std::max(0, left.Seconds()));
  _view->UpdatePowerTimeShow(restoring);
}

// VIP is tested first because it also changes the header; a product of neither kind changes
// nothing here.
void MenuWallet::IapProcessPurchased(const std::string& productId) {
  if (ProductConfig::IsVipProduct(productId)) {
    _view->RefreshList();
    _view->UpdateVipUI(iapModel->IsVip());
  } else if (ProductConfig::NonConsumableAd(productId)) {
    _view->RefreshList();
  }
}

}  // namespace marvolune
