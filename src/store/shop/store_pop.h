#pragma once

#include <map>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/config_records.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"
#include "services/purchases/arrived_goods.h"
#include "services/purchases/checkout.h"
#include "store/shop/gift_sections.h"
#include "store/shop/store_grids.h"

namespace engine {
class Button;
class LayoutGroup;
class LocalizedText;
class RectTransform;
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

// One pack's cell, bound as the cell is made.
class StorePackCell : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("BestValueTag") Ref<Object> bestValueTag;
  BIND_VIEW("HotTag") Ref<Object> hotTag;
  BIND_VIEW("LogoArea") Ref<Object> logoArea;
  BIND_VIEW("NumText") Ref<Text> num;
  BIND_VIEW("BonusSlot") Ref<Object> bonusSlot;
  BIND_VIEW("RewardNumText") Ref<Object> bonus;
  BIND_VIEW("RewardNumText/Text") Ref<Text> bonusText;
  // Only a diamond cell has the glow behind its number.
  BIND_OPTIONAL_VIEW("NumBG") Ref<Object> numBack;
  BIND_VIEW("BuyBtn") Ref<Button> buy;
  BIND_VIEW("BuyBtn/Price") Ref<Text> price;
};

// The season's pass cell, made from the season's own template once the season is known.
class StoreSeasonParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("PurchaseSeasonBtn") Ref<Button> buy;
  BIND_VIEW("BpPurchasedBtn") Ref<Object> purchased;
  BIND_VIEW("BattlePassPriceText") Ref<Text> price;
  BIND_VIEW("BattlePassStoreDescText") Ref<Text> description;
};

// One of the store's ad buttons: a badge with the ads left today, or grey with the time to the next day.
class StoreAdButton : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("RedPoint") Ref<Object> badge;
  BIND_VIEW("RedPoint/Text") Ref<Text> badgeText;
  BIND_VIEW("DoubleBtnHighLight") Ref<Object> highlight;
  BIND_VIEW("GrayButton") Ref<Object> grey;
  BIND_VIEW("CountDown") Ref<Object> countDown;
  BIND_VIEW("CountDown/Text") Ref<Text> countDownText;
};

// The store: the balances, currency for ads, and packs of coins, diamonds and sting props for money.
class StorePopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::StorePop;
  // The line between two gift cards of a section.
  static constexpr const char* kLinePath = PrefabsPaths::StorePopLine;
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
  void HideNoAdSuccess();
  void RefreshCountDowns();
  StoreAdButton& AdButtonOf(PackKind kind);

  ON_CLICK("CloseBtn") void OnClose() { Close(); }
  ON_CLICK("FreeCoin/NewPriceBtn") void OnCoinAd();
  ON_CLICK("FreeCoin/DailyFreeBtn") void OnDailyCoin();
  ON_CLICK("FreeDiamond/NewPriceBtn") void OnDiamondAd();
  ON_CLICK("DaliyISCProp/AdGetPropBtn") void OnPropAd() { adGetPropsSignal.Dispatch(); }
  ON_CLICK("BuyCoinSuccess/ReceiveButton", "BuyDiamondSuccess/ReceiveButton", "BuyPropSuccess/ReceiveButton")
  void OnCollect() { CollectPurchase(); }
  ON_CLICK("NoAd/NewPriceBtn") void OnNoAd() { noAdClickSignal.Dispatch(); }
  ON_CLICK("VipPrefab/GetVipBtn") void OnVip() { vipBtnClickSignal.Dispatch(); }
  ON_CLICK("BuyNoAdSuccess/CloseButton") void OnCloseNoAdSuccess() { HideNoAdSuccess(); }
  void OnSeason() { purchaseBattlePassSignal.Dispatch(); }

  BIND_VIEW("CloseBtn") Ref<Object> _closeBtn;
  // Names such as "CoinText" and "NewPriceBtn" repeat from section to section: each is scoped to its own.
  BIND_VIEW("HeadPanel/TiliAreaBtn") Ref<Object> _powerPill;
  BIND_VIEW("HeadPanel/CoinAreaBtn") Ref<Object> _coinPill;
  BIND_VIEW("HeadPanel/DiamondAreaBtn") Ref<Object> _diamondPill;
  BIND_VIEW("HeadPanel/PowerText") Ref<Text> _powerText;
  BIND_VIEW("HeadPanel/CoinText") Ref<Text> _coinText;
  BIND_VIEW("HeadPanel/DiamondText") Ref<Text> _diamondText;
  BIND_VIEW("HeadPanel/ItemAreaBtn") Ref<Object> _propPill;
  BIND_VIEW("HeadPanel/ItemText") Ref<Text> _itemText;
  BIND_VIEW("StoreColumn") Ref<LayoutGroup> _column;
  BIND_VIEW("MainScrollView") Ref<ScrollView> _scroll;
  BIND_VIEW("CoinGridPanel") Ref<Object> _coinGrid;
  BIND_VIEW("DiamondGridPanel") Ref<Object> _diamondGrid;
  BIND_VIEW("PropGridPanel") Ref<Object> _propGrid;
  BIND_VIEW("FirstBuyCoinPanel") Ref<Object> _firstCoinBanner;
  BIND_VIEW("FirstBuyPropPanel") Ref<Object> _firstPropBanner;
  BIND_VIEW("FreeCoin/NewPriceBtn") Ref<Object> _coinAdBtn;
  BIND_VIEW("FreeCoin/DailyFreeBtn") Ref<Object> _dailyCoinBtn;
  BIND_VIEW("FreeCoin/DailyFreeCoinFrame") Ref<Object> _dailyCoinFrame;
  BIND_VIEW("FreeCoin/TitleText") Ref<Text> _freeCoinTitle;
  BIND_VIEW("FreeCoin/NumberText") Ref<Text> _freeCoinNumber;
  BIND_VIEW("FreeDiamond/NewPriceBtn") Ref<Object> _diamondAdBtn;
  BIND_VIEW("FreeDiamond/NumberText") Ref<Text> _freeDiamondNumber;
  BIND_VIEW("DaliyISCProp/AdGetPropBtn") Ref<Object> _propAdBtn;
  BIND_VIEW("DaliyISCProp/NumberText") Ref<Text> _freePropNumber;
  BIND_VIEW("DaliyISCProp/NotEnoughCoinToast") Ref<Object> _notEnoughCoinToast;
  StoreAdButton _coinAd, _diamondAd, _propAd;
  BIND_VIEW("LoadingPanel") Ref<Object> _loading;
  BIND_VIEW("BuyCoinSuccess") Ref<Object> _coinSuccess;
  BIND_VIEW("BuyCoinSuccess/CoinText") Ref<Text> _coinSuccessText;
  BIND_VIEW("BuyDiamondSuccess") Ref<Object> _diamondSuccess;
  BIND_VIEW("BuyDiamondSuccess/DiamondText") Ref<Text> _diamondSuccessText;
  BIND_VIEW("BuyPropSuccess") Ref<Object> _propSuccess;
  BIND_VIEW("BuyPropSuccess/PropText") Ref<Text> _propSuccessText;
  BIND_VIEW("Lock") Ref<Object> _lock;
  BIND_VIEW("NoAd") Ref<Object> _noAd;
  BIND_VIEW("NoAd/NewPriceBtn") Ref<Object> _noAdPriceBtn;
  BIND_VIEW("NoAd/PurchasedBtn") Ref<Object> _noAdPurchasedBtn;
  BIND_VIEW("NoAd/ChristmasImg") Ref<Object> _noAdHoliday;
  BIND_VIEW("NoAd/Value") Ref<Object> _noAdValue;
  BIND_VIEW("FeaturedPrefab/ChristmasImg") Ref<Object> _featuredHoliday;
  BIND_VIEW("FeaturedPrefab/FeaturedImg") Ref<Object> _featuredArt;
  BIND_VIEW("VipPrefab") Ref<Object> _vip;
  BIND_VIEW("VipPrefab/GetVipBtn/Text") Ref<LocalizedText> _vipLabel;
  BIND_VIEW("BuyNoAdSuccess") Ref<Object> _noAdSuccess;
  Ref<Object> _seasonCell;
  StoreSeasonParts _season;
  BIND_VIEW("coinflyUIEffect") Ref<Object> _coinFly;
  // In the order of `GiftSections::Section`.
  BIND_VIEWS("GiftsContents", "SummerGiftsContents", "HalloweenGiftsContents", "ChrismasGiftsContents",
             "SpaceRhythmGiftsContents", "WorldCupGiftsContents")
  std::vector<Ref<Object>> _giftShelves;
  // Their headings, in the same order: the general packs' is the featured one, which the holiday sale retitles.
  BIND_VIEWS("FeaturedPrefab", "SummerGiftsContentsTitle", "HalloweenGiftsContentsTitle", "ChrismasGiftsContentsTitle",
             "SpaceRhythmGiftsContentsTitle", "WorldCupGiftsContentsTitle")
  std::vector<Ref<Object>> _giftHeadings;
  // The titles that a jump to a section brings to the top.
  BIND_VIEW("CoinsPrefab") Ref<RectTransform> _coinsTitle;
  BIND_VIEW("DiamondsPrefab") Ref<RectTransform> _diamondsTitle;
  BIND_VIEW("PropPrefab") Ref<RectTransform> _propsTitle;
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
  Inject<IRunModel> runModel;
};

class StorePopMediator : public Mediator<StorePopView> {
 public:
  static constexpr double kTimeOutSeconds = 30;
  static constexpr double kRetrySeconds = 1;

  // The refresh pass: every section from the models, made as the page first shows.
  void UpdateUI();

 private:
  void OnRegister() override;
  void OnRemove() override;
  void Hook();
  void Unhook(bool announce);
  void MenuPage(bool shown, OpenStoreFor section);
  // The refresh pass once the page has been shown; before, the records' part of it alone.
  void Refresh();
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
  bool _made = false;  // the grids and the season's cell
  bool _giftWaiting = false;

  Inject<IAdModel> adModel;
  Inject<IBpModel> bpModel;
  Inject<IConfigModel> configModel;
  Inject<IGiftModel> giftModel;
  Inject<AddNewGiftInStoreSignal> addNewGift;
  Inject<FinishGiftInitSignal> giftsReady;
  Inject<ReCheckGiftInStoreSignal> giftGone;
  Inject<IDataModel> dataModel;
  Inject<IIAPModel> iapModel;
  Inject<IPowerModel> powerModel;
  Inject<IRedDotModel> redDotModel;
  Inject<IRunModel> runModel;
  Inject<ISessionModel> sessionModel;
  Inject<IStoreModel> storeModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<ArrivedGoods> arrivedGoods;
  Inject<GoodsArrivedSignal> goodsArrived;
  Inject<CloseStorePopSignal> closeStorePop;
  Inject<DispatchRedDotSignal> redDotAnswer;
  Inject<IAPProcessPurchasedSignal> purchased;
  Inject<IAPPurchaseFailedSignal> purchaseFailed;
  Inject<MenuStorePageSignal> storePage;
  Inject<PlayAdSignal> playAd;
  Inject<PopSignal> popSignal;
  Inject<StorePopCloseSignal> storePopClose;
  Inject<StorePopOpenSignal> storePopOpen;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UsrCoinUpdateSignal> coinUpdate;
  Inject<UsrDiamondUpdateSignal> diamondUpdate;
  Inject<UsrGetCoinReportSignal> coinReport;
};

Node StorePopTemplate();
Node StorePopLineTemplate();
// One pack of a grid.
Node StoreGridCellTemplate(PackKind kind);

}  // namespace marvolune
