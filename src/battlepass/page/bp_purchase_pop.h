#pragma once

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "popups/framework/pop_view.h"
#include "services/purchases/checkout.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace marvolune {

class IBpModel;
class IIAPModel;
struct CloseLoadingPanelPopSignal;
struct IAPProcessPurchasedSignal;
struct IAPPurchaseFailedSignal;
struct PopSignal;
struct SwitchListPageSignal;

// The current season's pass, in its three offers: the pass, the pass with twenty levels, and everything with no ads.
class BpPurchasePopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::BpPurchasePop;
  static constexpr int kOffers = 3;

  Signal<int> buySignal;  // the offer's place

  BINDER_INJECT void Init() override;
  void ShowOffer(int offer, const std::string& price);
  void ShowSeason(const std::string& titleTerm);

 private:
  ON_CLICK("CloseBtn") void OnClose() { Close(); }
  BIND_VIEWS("Offer0", "Offer1", "Offer2") std::vector<Ref<Object>> _offers;
  BIND_VIEW("SeasonText") Ref<Text> _seasonText;
};

// Buys through a checkout; the pass's own checkout grants it, wherever the game is when the store answers.
class BpPurchasePopMediator : public Mediator<BpPurchasePopView> {
  void OnRegister() override;
  void Buy(int offer);
  void CloseLoadingPanel();

  Checkout _checkout{*this};
  std::vector<std::string> _productIds;
  Inject<IBpModel> bpModel;
  Inject<IIAPModel> iapModel;
  Inject<IAPProcessPurchasedSignal> purchased;
  Inject<IAPPurchaseFailedSignal> purchaseFailed;
  Inject<CloseLoadingPanelPopSignal> closeLoadingPanel;
  Inject<PopSignal> popSignal;
  Inject<SwitchListPageSignal> switchListPage;
};

// The celebration of a pass bought.
class GetBattlePassAnimPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::GetBattlePassAnimPop;
  BINDER_INJECT void Init() override;

 private:
  ON_CLICK("Close") void OnClose() { Close(); }
};

// It takes away the loading panel that the purchase left up.
class GetBattlePassAnimPopMediator : public Mediator<GetBattlePassAnimPopView> {
  void OnRegister() override;

  Inject<CloseLoadingPanelPopSignal> closeLoadingPanel;
};

Node BpPurchasePopTemplate();
Node GetBattlePassAnimPopTemplate();

}  // namespace marvolune
