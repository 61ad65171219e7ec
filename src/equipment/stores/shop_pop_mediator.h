#pragma once

#include <memory>
#include <string>

#include "engine/inject/view.h"
#include "equipment/shop/offer_maps.h"
#include "equipment/shop/shop_core.h"
#include "equipment/stores/shop_pop.h"

namespace marvolune {

class IDataModel;
class IGiftModel;
class IIAPModel;
class IPowerModel;
class IRedDotModel;
class IRunModel;
class IStoreModel;
class IUsrDataModel;
struct BpMenuMoveSignal;
struct CloseStoreSignal;
struct DispatchRedDotSignal;
struct PopSignal;
struct ReCheckGiftInStoreSignal;
struct RedeemRewardSignal;
struct StorePopCloseSignal;
struct UsrCoinUpdateSignal;
struct WeaponStoreRefreshSignal;

// What the two stores do, for weapons or head decorations as the view's host says: selecting tries the item on
// the runner, the panel of its way of unlocking follows a moment later, and what is won is put on at once.
class ShopPopMediator : public Mediator<ShopPopView> {
 public:
  ~ShopPopMediator() override;

 private:
  void OnRegister() override;
  void Update() override;

  bool Weapons() const;
  void MarkGrid();
  Routine ScrollToEquipped();
  void Select(std::string id);
  Routine ApplySelection(std::string id);
  void ShowPanels(const std::string& id);
  void StartPreview(const std::string& id);
  void Equip(const std::string& id, bool fromBuy, bool isFree);
  void Granted(const std::string& id);
  void RefreshCoins();
  // The counts' pluses: the store at its coins, or the energy popup, over the store.
  void OpenCoins();
  void OpenEnergy();
  void ClosePop();

  // Gift offers.
  void BuildOffers();
  bool IsInGift(const std::string& id);
  void SetTheme(const std::string& id);
  void ShowGiftPop();
  void ReCheckGift(GiftPtr offer);
  void CountDown(int64_t seconds, std::string id);
  void OfferStarted(const std::string& id);
  // A limited weapon of the autumn festival outside its window: only its gift area shows, with the time to its start.
  bool OutsideFestivalWindow(const ItemData& item);

  // The day's free coins.
  void PickDailyCoin();
  void RedDot(int requestId, int place, bool show);
  void DailyCoin(Ref<Object> cell);
  void ShowDailyCoinOnRandomItem();

  // The other ways of unlocking.
  void BattlePass(const std::string& id);
  void BattlePassFree(const std::string& id);
  void Redeemed(const std::string& id, PassRewardType type);

  Inject<IRunModel> runModel;
  Inject<IStoreModel> storeModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IDataModel> dataModel;
  Inject<IGiftModel> giftModel;
  Inject<IPowerModel> powerModel;
  Inject<IIAPModel> iapModel;
  Inject<PopSignal> popSignal;
  Inject<IRedDotModel> redDotModel;
  Inject<UsrCoinUpdateSignal> coinUpdate;
  Inject<CloseStoreSignal> closeStore;
  Inject<StorePopCloseSignal> storePopClose;
  Inject<DispatchRedDotSignal> redDots;
  Inject<ReCheckGiftInStoreSignal> reCheckGift;
  Inject<RedeemRewardSignal> redeemReward;
  Inject<WeaponStoreRefreshSignal> weaponStoreRefresh;

  std::unique_ptr<ShopCore> _core;
  OfferMaps _offers;
  bool _applying = false;  // a selection's panels are on their way; presses on cells wait for it
  std::string _currentId, _lastPreviewId;
  bool _backFromPop = false;  // a redeem granted the weapon: no take-out for that equip
  std::string _dailyCoinId;
};

class WeaponStorePopMediator : public ShopPopMediator {};
class DecorationPopMediator : public ShopPopMediator {};

}  // namespace marvolune
