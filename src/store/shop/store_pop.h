#pragma once

#include <map>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "data/config/config_records.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"
#include "services/purchases/checkout.h"
#include "store/shop/gift_sections.h"
#include "store/shop/store_grids.h"

namespace engine {
class Button;
class LayoutGroup;
class ScrollView;
class Text;
}  // namespace engine

namespace marvolune {

class IAdModel;
class IBpModel;
class IConfigModel;
class IDataModel;
class IGiftModel;
class IIAPModel;
class IPowerModel;
class IRedDotModel;
class IRunModel;
class ISessionModel;
class IStoreModel;
class IUsrDataModel;
struct AddNewGiftInStoreSignal;
struct AudioInjectSignal;
struct CloseStorePopSignal;
struct DispatchRedDotSignal;
struct FinishGiftInitSignal;
struct IAPProcessPurchasedSignal;
struct IAPPurchaseFailedSignal;
struct MenuStorePageSignal;
struct PlayAdSignal;
struct PopSignal;
struct ReCheckGiftInStoreSignal;
struct StorePopCloseSignal;
struct StorePopOpenSignal;
struct SyncUsrDataSignal;
struct UsrCoinUpdateSignal;
struct UsrDiamondUpdateSignal;
struct UsrGetCoinReportSignal;

// The store: the balances, currency for ads, and packs of coins, diamonds and sting props for money.
class StorePopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::StorePop;
  static constexpr float kFlySeconds = 1;

  Signal<std::string> buyItemSignal;
  Signal<std::string> playAdSignal;  // by placement
  Signal<> dailyFreeCoinSignal, adGetPropsSignal;
  Signal<> shownSignal, closeStorePopSignal;
  Signal<> noAdClickSignal, vipBtnClickSignal, purchaseBattlePassSignal;

  BINDER_INJECT void Init() override;
  void Show() override;
  void Close() override;

  void UpdateHeader(int power, int maxPower, int coins, int diamonds, int props, bool vip);
  void InitGrid(PackKind kind, const std::vector<StoreGridItem>& cells, bool firstBanner);
  // The grid's height for its cells, foot included, so that what follows it stands below.
  static void SetGridHeight(Object& grid, int cells);
  // An ad button with `left` ads today: a badge while some are left, else grey with the time to the next day.
  void SetAdButton(PackKind kind, int left);
  // The daily gift waits in place of the coin ad.
  void ShowFreeCoin(bool giftWaiting, const std::string& adText);
  void SetFreeCoinText(const std::string& text);
  void SetFreeDiamondText(const std::string& text);
  void SetFreePropText(const std::string& text);
  void UpdateLoadingPanel(bool show);
  void ShowPurchaseSuccess(PackKind kind, int amount);
  void ShowLock(bool locked);
  void ShowFly(PackKind kind);
  void JumpTo(OpenStoreFor section);
  // The rows that open the other offers: play without ads, with whether it is had, and VIP.
  void ShowNoAdRow(bool shown, bool purchased, bool christmasSale);
  // The general gift packs' heading: its holiday art during the holiday sale, its featured art otherwise.
  void ShowFeatured(bool christmasSale);
  void ShowVipRow(bool shown, bool joined);
  // The season's pass: its cell, made once from the season's template, stands third in the content.
  void PlaceSeasonCell(int seasonId);
  void ShowSeasonCell(bool shown, bool purchased, const std::string& description);
  void SetBattlePassPriceText(const std::string& price);
  // The content's height: what every section shown adds, the season's cell too.
  float ScrollViewHeight() const;
  // The older no-ads product was bought: its thanks stand in place of the shelves.
  void ShowNoAdSuccess();
  // The menu's page rather than a popup: no close button, and it stays when hidden.
  bool IsOnMenuTab() const { return onMenuTab; }

  // The gift packs' cards, by section: every card again, one more, or one taken away with what it added.
  void CreateGiftsPrefab(const std::vector<GiftPtr>& gifts, bool christmasSale);
  void CreatOneGiftsPrefab(const GiftPtr& entry, bool christmasSale);
  void CheckContainsGifts(const GiftPtr& entry);
  // The offers whose cards stand, in the order they were added.
  std::vector<int> GiftCardIds() const;

 private:
  void PostShow() override;
  void OnDestroy() override;
  void CollectPurchase();
  void HideSuccess();
  void InitOfferRows();
  void HideNoAdSuccess();
  void RefreshCountDowns();
  Ref<Object> AdButtonOf(PackKind kind) const;

  ON_CLICK("CloseBtn") void OnClose() { Close(); }
  void HookButton(const Ref<Object>& section, const char* name, void (StorePopView::*press)());
  void OnCoinAd();
  void OnDailyCoin();
  void OnDiamondAd();
  void OnPropAd() { adGetPropsSignal.Dispatch(); }
  void OnNoAd() { noAdClickSignal.Dispatch(); }
  void OnVip() { vipBtnClickSignal.Dispatch(); }
  void OnSeason() { purchaseBattlePassSignal.Dispatch(); }

  BIND_VIEW("CloseBtn") Ref<Object> _closeBtn;
  // Names such as "CoinText" and "NewPriceBtn" repeat from section to section: each is looked up in its own.
  BIND_VIEW("HeadPanel") Ref<Object> _head;
  BIND_VIEW("StoreColumn") Ref<LayoutGroup> _column;
  BIND_VIEW("MainScrollView") Ref<ScrollView> _scroll;
  BIND_VIEW("CoinGridPanel") Ref<Object> _coinGrid;
  BIND_VIEW("DiamondGridPanel") Ref<Object> _diamondGrid;
  BIND_VIEW("PropGridPanel") Ref<Object> _propGrid;
  BIND_VIEW("FirstBuyCoinPanel") Ref<Object> _firstCoinBanner;
  BIND_VIEW("FirstBuyPropPanel") Ref<Object> _firstPropBanner;
  BIND_VIEW("FreeCoin") Ref<Object> _freeCoin;
  BIND_VIEW("FreeDiamond") Ref<Object> _freeDiamond;
  BIND_VIEW("DaliyISCProp") Ref<Object> _propAd;
  BIND_VIEW("LoadingPanel") Ref<Object> _loading;
  BIND_VIEW("BuyCoinSuccess") Ref<Object> _coinSuccess;
  BIND_VIEW("BuyDiamondSuccess") Ref<Object> _diamondSuccess;
  BIND_VIEW("BuyPropSuccess") Ref<Object> _propSuccess;
  BIND_VIEW("Lock") Ref<Object> _lock;
  BIND_VIEW("NoAd") Ref<Object> _noAd;
  BIND_VIEW("FeaturedPrefab") Ref<Object> _featured;
  BIND_VIEW("VipPrefab") Ref<Object> _vip;
  BIND_VIEW("BuyNoAdSuccess") Ref<Object> _noAdSuccess;
  Ref<Object> _seasonCell;
  BIND_VIEW("coinflyUIEffect") Ref<Object> _coinFly;
  // In the order of `GiftSections::Section`.
  BIND_VIEWS("GiftsContents", "SummerGiftsContents", "HalloweenGiftsContents", "ChrismasGiftsContents",
             "SpaceRhythmGiftsContents", "WorldCupGiftsContents")
  std::vector<Ref<Object>> _giftShelves;
  BIND_VIEW("diamondflyUIEffect") Ref<Object> _diamondFly;
  Ref<Object> SectionObject(GiftSections::Section section) const;
  void ResizeSection(GiftSections::Section section);

  struct PlacedCard {
    Ref<Object> card, spacer, separator;
    GiftSections::Section section;
  };
  GiftSections _giftSections;
  std::map<int, PlacedCard> _giftCards;
  std::vector<int> _giftOrder;
  RoutineHandle _countDowns, _hideCoinFly, _hideDiamondFly, _jump;
  bool onMenuTab = false;
  OptionalInject<IRunModel> runModel;
};

class StorePopMediator : public Mediator<StorePopView> {
 public:
  static constexpr double kTimeOutSeconds = 30;
  static constexpr double kRetrySeconds = 1;

  // The refresh pass: every section from the models.
  void UpdateUI();

 private:
  void OnRegister() override;
  void OnRemove() override;
  void Hook();
  void Unhook(bool announce);
  void MenuPage(bool shown, OpenStoreFor section);
  void GetIAPInfo();
  void UpdateUIValues();
  void ReInitStore();
  void UpdateOfferRows();
  void OpenNoADPop();
  void ShowVipPop();
  void PurchaseBattlePass();
  void UpdateSeasonCell();
  bool GrantOffers(const PaidOrder& order);

  void BuyItem(const std::string& key);
  bool Grant(const PaidOrder& order);
  void LoadingTimeOut();

  void PlayAd(const std::string& placement);
  void GetDailyCoin();
  void AdRewardCutStingItem();
  void AdRewarded(PackKind kind);
  void RedDot(int reqId, int recvId, bool show);
  void SetAdButtons();
  // The coins land with their sound.
  void AfterCoinGet();
  Ref<Canvas> PopCanvas() const;

  Checkout _checkout{*this};
  // The menu's page grants, as the menu loads, the packs that a screen sold in an earlier launch and never granted.
  Checkout _earlier{*this};
  RoutineHandle _timeOut, _retry;
  bool _hooked = false;
  bool _giftWaiting = false;

  OptionalInject<IAdModel> adModel;
  OptionalInject<IBpModel> bpModel;
  Inject<IConfigModel> configModel;
  OptionalInject<IGiftModel> giftModel;
  OptionalInject<AddNewGiftInStoreSignal> addNewGift;
  OptionalInject<FinishGiftInitSignal> giftsReady;
  OptionalInject<ReCheckGiftInStoreSignal> giftGone;
  Inject<IDataModel> dataModel;
  OptionalInject<IIAPModel> iapModel;
  OptionalInject<IPowerModel> powerModel;
  OptionalInject<IRedDotModel> redDotModel;
  OptionalInject<IRunModel> runModel;
  OptionalInject<ISessionModel> sessionModel;
  Inject<IStoreModel> storeModel;
  Inject<IUsrDataModel> usrDataModel;
  OptionalInject<CloseStorePopSignal> closeStorePop;
  OptionalInject<DispatchRedDotSignal> redDotAnswer;
  OptionalInject<IAPProcessPurchasedSignal> purchased;
  OptionalInject<IAPPurchaseFailedSignal> purchaseFailed;
  OptionalInject<MenuStorePageSignal> storePage;
  OptionalInject<PlayAdSignal> playAd;
  Inject<PopSignal> popSignal;
  OptionalInject<StorePopCloseSignal> storePopClose;
  OptionalInject<StorePopOpenSignal> storePopOpen;
  OptionalInject<SyncUsrDataSignal> syncUsrData;
  OptionalInject<UsrCoinUpdateSignal> coinUpdate;
  OptionalInject<UsrDiamondUpdateSignal> diamondUpdate;
  OptionalInject<UsrGetCoinReportSignal> coinReport;
};

Node StorePopTemplate();
Node StorePopLineTemplate();
// One pack of a grid.
Node StoreGridCellTemplate(PackKind kind);

}  // namespace marvolune
