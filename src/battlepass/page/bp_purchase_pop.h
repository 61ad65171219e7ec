#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/prefabs_paths.h"
#include "popups/framework/pop_view.h"
#include "services/purchases/checkout.h"
#include "services/purchases/product_config.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace marvolune {

class IBpModel;
class IIAPModel;
struct CloseLoadingPanelPopSignal;
struct CloseStorePopSignal;
struct EquipPopCloseSignal;
struct IAPProcessPurchasedSignal;
struct IAPPurchaseFailedSignal;
struct PopSignal;
struct ProductMetaDataUpdateSignal;
struct SwitchListPageSignal;

// A season's own title panel, made for the season shown: its introduction and what its rows give in all.
class BpTitlePanel : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("BpIntroduce") Ref<Text> introduce;
  // The coins, the songs and the sting props.
  BIND_VIEWS("Coin", "Cd", "Sting") std::vector<Ref<Object>> counts;
  BIND_VIEWS("Coin/Text", "Cd/Text", "Sting/Text") std::vector<Ref<Text>> countTexts;
};

// The current season's pass, in its three offers: the pass, the pass with twenty levels, and everything with no ads.
class BpPurchasePopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::BpPurchasePop;
  // Its object's name, the last step of its path: an open one is found on its canvas by it.
  static constexpr std::string_view kName = kPath.Name().substr(kPath.Name().rfind('/') + 1);
  static constexpr int kOffers = 3;

  Signal<int> buySignal;  // the offer's place

  BINDER_INJECT void Init() override;
  void ShowOffer(int offer, const std::string& price);
  // The season's own title panel, with its introduction, on top of the offers.
  void SetTitlePanel(int seasonId, const std::string& titleTerm);
  // How many levels the boost still adds: fewer than twenty near the pass's end.
  void SetBoostTiers(int tiers);
  // What the season's rows give in all; a kind that the season lacks is hidden.
  void SetRewardNums(int coins, int songs, int stingProps);

 private:
  ON_CLICK("CloseBtn") void OnClose() { Close(); }
  BIND_VIEWS("Offer0", "Offer1", "Offer2") std::vector<Ref<Object>> _offers;
  BIND_VIEWS("Offer0/BuyBtn", "Offer1/BuyBtn", "Offer2/BuyBtn") std::vector<Ref<Button>> _buyBtns;
  BIND_VIEWS("Offer0/BuyBtn/Price", "Offer1/BuyBtn/Price", "Offer2/BuyBtn/Price") std::vector<Ref<Text>> _prices;
  // The two offers with the boost.
  BIND_VIEWS("Offer1/Tiers", "Offer2/Tiers") std::vector<Ref<Text>> _boostTiers;
  BIND_VIEW("Panel") Ref<Object> _panel;
  std::unique_ptr<BpTitlePanel> _titlePanel;
};

// Buys through a checkout; the pass's own checkout grants it, wherever the game is when the store answers.
class BpPurchasePopMediator : public Mediator<BpPurchasePopView> {
  void OnRegister() override;
  void Buy(int offer);
  void CloseLoadingPanel();
  // A price that the store tells of after the popup opened.
  void ProductDataUpdate(const std::string& productId, const ProductMetadata& metadata);
  void Purchased();

  Checkout _checkout{*this};
  std::vector<std::string> _productIds;
  Inject<IBpModel> bpModel;
  Inject<IIAPModel> iapModel;
  Inject<IAPProcessPurchasedSignal> purchased;
  Inject<IAPPurchaseFailedSignal> purchaseFailed;
  Inject<CloseLoadingPanelPopSignal> closeLoadingPanel;
  Inject<CloseStorePopSignal> closeStorePop;
  Inject<EquipPopCloseSignal> equipPopClose;
  Inject<ProductMetaDataUpdateSignal> productMetaData;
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
// `PrefabsPaths::BpTitlePanel(season)`: the season's name and what its rows give.
Node BpTitlePanelTemplate(int season);
Node GetBattlePassAnimPopTemplate();

}  // namespace marvolune
