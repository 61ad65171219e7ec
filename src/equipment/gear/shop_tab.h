#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "catalogue/records/level.h"
#include "data/config/theme.h"
#include "engine/inject/view.h"
#include "engine/locale/lang.h"
#include "engine/scene/node.h"
#include "equipment/gear/tab_content.h"
#include "equipment/shop/item_offer.h"
#include "equipment/shop/offer_maps.h"
#include "equipment/shop/shop_core.h"
#include "equipment/shop/shop_details.h"
#include "equipment/shop/shop_grid.h"
#include "equipment/shop/shop_policy.h"
#include "equipment/shop/shop_slide.h"
#include "equipment/shop/unlock_panels.h"

namespace engine {
class Button;
class Image;
class LocalizedText;
class RenderTexture;
class ScrollView;
struct Sprite;
class Text;
}  // namespace engine

namespace marvolune {

class IBpModel;
class TakeOut;
class IDataModel;
class IGiftModel;
class IRedDotModel;
class IRunModel;
class IUsrDataModel;
struct AdProgress;
struct BpMenuMoveSignal;
struct CoinFlySignal;
struct ReCheckGiftInStoreSignal;
struct ReflashEquipDecSignal;
struct EquipPopCloseSignal;
struct GearChance;
struct DispatchRedDotSignal;
struct RedeemRewardSignal;
struct ItemData;
struct SyncUsrDataSignal;
struct UsrCoinUpdateSignal;
struct WeaponStoreWeaponSignal;
struct WeaponStoreRefreshSignal;
struct ReflashEquipDecSignal;
struct StorePopCloseSignal;

// The gift area of one layout of a shop page: the offer's button with its name on it.
class ShopTabGift : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("GiftBtn") Ref<Object> giftBtn;
  BIND_VIEW("GiftBtn/GiftNameText") Ref<LocalizedText> giftName;
};

// One layout's copy of the parts beside a shop page's preview: the shops' shared parts, and the page's own. The panels
// whose names differ between the layouts are the view's, which hands them over as it binds the rest.
class ShopTabDetails : public ShopDetails {
 public:
  BINDER_INJECT void BindParts() override;

  std::map<Unlock, Ref<Object>> panels;  // each kind's, as the tables of the unlock ways name them
  ShopTabGift gift;
  Ref<Object> giftTimeOut, freeBtn, passBtn, freePassBtn;
  Ref<LocalizedText> giftTimeOutText;
  // Only the menu has the line that tells where an item was to be had, and the follow panel's words.
  Ref<Object> limitInfo;
  // Over the name of an offer that is over, the words that it can't be had any more, as the time panel's say them.
  Ref<Object> giftTimeOutWords;
  Ref<LocalizedText> limitInfoText, freeText;
  std::map<Unlock, ShopSlide> panelSlides;
  ShopSlide titleSlide, descriptionSlide, equipSlide, equippedSlide, themeSlide, timeSlide, limitInfoSlide;

  BIND_VIEW("Theme") Ref<Image> themeIcon;
  BIND_VIEW("LevelReward") Ref<LocalizedText> levelReward;
  BIND_VIEW("Time") Ref<Object> time;
  BIND_VIEW("Time/LimitedText") Ref<Object> limitedText;
  BIND_VIEW("Time/LimitedText/GiftNameText") Ref<LocalizedText> limitedName;
};

// A shop page of the Gear screen, for weapons or for head decorations: a two-row grid that scrolls sideways, the
// selected item's large preview with its title and description, and beside it the equip controls of an owned item
// or the panel of the way it is unlocked. The view shows and reports; the mediator decides.
class ShopTabView : public View, public ITabContent {
 public:
  Signal<std::string> equipSignal, buyCoinSignal, buyADSignal, redeemSignal, panelSignal;
  // The pass's paid row and free row, for a reward of the running season.
  Signal<std::string> battlePassSignal, battlePassFreeSignal;
  Signal<> postShowSignal, closeSignal;
  // The free button of an item that following our pages unlocks.
  Signal<> followPortalSignal;
  // The gift button of an item that an offer sells.
  Signal<> giftBuySignal;

  BINDER_INJECT void Init();
  void TabShow() override;
  void TabClose() override;
  // A page gone while it showed lets the small previews draw again.
  void OnDestroy() override;

  // The layout of a run, or of the menu: it shows its own panel and grounds and hides the other's. A tab is shown in
  // a run only where the run's screens hold it.
  void UseLayout(bool inGame);
  bool InGame() const { return _inGame; }

  // The large preview, and the item's words in the current layout.
  void ShowItem(const ItemData& item, std::shared_ptr<RenderTexture> texture, bool owned);
  // The picture that shows the large preview, which is drawn at its size.
  const Object& PreviewPicture() const;
  void ShowPanels(const UnlockPanels& panels, const ItemData& item, const AdProgress& progress);
  // The gift area's words for the item's offer, in both layouts: its name on the button while `inTime`, else in the
  // words that it is over, and under the words that the item is limited, which move to make room for it. The button
  // shows only while it `opens` an offer.
  void SetGift(const ItemOfferWords& words, bool opens);
  // The theme's icon in both layouts, shown while the theme has a sprite.
  void SetThemeIcon(Theme theme);
  // The words that the item can't be had any more, in the current layout, brought into view.
  void ShowLimited();

  // The selection's slides: everything beside the preview goes out of sight, then what the item shows comes in.
  void SlideOut();
  void SlideIn(bool limitInfo);
  // The grid comes up from below the page.
  void SlideGridUp();
  void SetButtonsInteractable(bool interactable);
  // The hand draws the newly equipped weapon, on the weapon page; the model is the one in the preview.
  void PlayTakeOut(Ref<Object> model, const ItemData& item);
  // Where the finger may turn the preview: anywhere above the grid, in screen pixels from the bottom.
  float GridTop() const;

  ShopHost host = ShopHost::WeaponTab;  // set by the template
  std::string currentShowID;            // the item in the large preview, which the buttons act on
  ShopGrid grid{*this};                 // its presses are the mediator's

 private:
  using Layout = ShopTabDetails;
  void BindLayout(Layout& layout, Ref<Object> panel, size_t which);
  void HookLayout(const Layout& layout);
  Layout& Current() { return _inGame ? _game : _menu; }
  void ShowFreePanel(const ItemData& item, const UnlockPanels& panels);
  void Press(Signal<std::string>& signal) { signal.Dispatch(currentShowID); }

  bool _inGame = false;
  Layout _menu, _game;
  ShopSlide _gridSlide;

  BIND_VIEW("GridList") Ref<Object> _gridList;
  BIND_VIEW("Grid") Ref<ScrollView> _grid;
  BIND_VIEW("Cells") Ref<Object> _gridContent;
  BIND_VIEW("GridPrefab") Ref<Object> _gridItem;
  BIND_VIEW("GridBg") Ref<Object> _gridBg;
  BIND_VIEW("InGameGridBg") Ref<Object> _inGameGridBg;
  BIND_VIEW("ShowPanel") Ref<Object> _menuPanel;
  BIND_VIEW("ShowPanelInGame") Ref<Object> _gamePanel;
  BIND_VIEW("ShowImage") Ref<Image> _showImage;
  // Only the weapons' page draws a weapon out in its preview; the head decorations' has no take-out.
  BIND_OPTIONAL_VIEW("ShowImage/TakeOut") Ref<TakeOut> _takeOut;
  // The parts of the two layouts whose names differ, the menu's first: in a run, the pass, the lucky draws and the
  // pack only tell how their item is won, and the free panel is its button.
  BIND_VIEWS("ShowPanel/Gift", "ShowPanelInGame/GiftInGame") std::vector<Ref<Object>> _gifts;
  // In a run the words that the offer is over are the gift area's own "GiftNameText", after the button's.
  BIND_VIEWS("ShowPanel/Gift/GiftTimeOutText", "ShowPanelInGame/GiftInGame/GiftNameText[1]")
  std::vector<Ref<LocalizedText>> _giftTimeOuts;
  BIND_VIEWS("ShowPanel/RedeemBtn", "ShowPanelInGame/RedeemBtnInGame") std::vector<Ref<Object>> _redeems;
  BIND_VIEWS("ShowPanel/FreeArea", "ShowPanelInGame/FreeBtnInGame") std::vector<Ref<Object>> _freePanels;
  BIND_VIEWS("ShowPanel/FreeArea/FreeBtn", "ShowPanelInGame/FreeBtnInGame") std::vector<Ref<Object>> _freeBtns;
  BIND_VIEWS("ShowPanel/BattlePassArea/BPbtn", "ShowPanelInGame/BattlePassArea/BPUnlockHint")
  std::vector<Ref<Object>> _passBtns;
  BIND_VIEWS("ShowPanel/BattlePassArea/BPFreebtn", "ShowPanelInGame/BattlePassArea/BPFreeUnlockHint")
  std::vector<Ref<Object>> _freePassBtns;
  BIND_VIEWS("ShowPanel/SlotMachineBtn", "ShowPanelInGame/SlotMachineArea") std::vector<Ref<Object>> _slotMachines;
  BIND_VIEWS("ShowPanel/RollingMachineBtn", "ShowPanelInGame/RollingMachineArea")
  std::vector<Ref<Object>> _rollingMachines;
  BIND_VIEWS("ShowPanel/BeginnerPackBtn", "ShowPanelInGame/BeginnerPack") std::vector<Ref<Object>> _beginnerPacks;
  BIND_VIEW("ShowPanel/FreeArea/FreeText") Ref<LocalizedText> _freeText;
  BIND_VIEW("ShowPanel/LimitInfo") Ref<LocalizedText> _limitInfo;
  BIND_VIEWS("ShowPanel/Gift/TimeOutWords", "ShowPanelInGame/GiftInGame/TimeOutWords")
  std::vector<Ref<Object>> _giftTimeOutWords;
};

class ShopTabMediator : public Mediator<ShopTabView> {
 public:
  ~ShopTabMediator() override;

 private:
  void OnRegister() override;
  void Update() override;

  void TabShow();
  void RebuildForLanguage();
  void Refresh();
  void MarkGrid();
  void ShowItem(const std::string& id);
  void Preview(const std::string& id);
  bool DrawPreview(const std::string& id);
  void ShowPanels(const std::string& id);
  void Select(std::string id);
  Routine ApplySelection(std::string id);
  void StartEndCountdown(const std::string& id);
  void WindowEnded(Theme theme);
  void LoadPictures();
  void Equip(const std::string& id, bool fromBuy, bool isFree);
  bool PutOn(const std::string& id, bool fromBuy, bool isFree);
  void ReselectHat(const std::string& id);
  void Granted(const std::string& id);
  void PressPanel(const std::string& id);
  void BattlePass(const std::string& id);
  void BattlePassFree(const std::string& id);
  void PopFollowPortal();
  void BuildOffers();
  void ShowGiftPop(const std::string& id);
  void ReCheckGift(GiftPtr offer);
  void OnRedeemSuccessAndClose(const std::string& id, PassRewardType kind);
  void TakeOutWeapon(const std::string& id);
  void RedDot(int requestId, int place, bool show);
  void DailyCoin(Ref<Object> cell);
  Routine JumpTo(std::string id);

  Inject<IDataModel> dataModel;
  Inject<IRunModel> runModel;
  Inject<IBpModel> bpModel;
  Inject<EquipPopCloseSignal> equipPopClose;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UsrCoinUpdateSignal> coinUpdate;
  Inject<WeaponStoreWeaponSignal> jumpToWeapon;
  Inject<IRedDotModel> redDotModel;
  Inject<GearChance> gearChance;
  Inject<DispatchRedDotSignal> redDots;
  Inject<CoinFlySignal> coinFly;
  Inject<RedeemRewardSignal> redeemReward;
  Inject<IGiftModel> giftModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<ReCheckGiftInStoreSignal> reCheckGift;
  Inject<WeaponStoreRefreshSignal> weaponStoreRefresh;
  Inject<ReflashEquipDecSignal> reflashEquipDec;
  Inject<StorePopCloseSignal> storePopClose;

  std::unique_ptr<ShopCore> _core;
  // The offers on sale, each of which opens by itself at the first press on its item since they were read: the
  // weapon page reads them at every showing, the head-decoration page once in its life.
  OfferMaps _offers;
  bool _selecting = false;   // a selection is being applied; presses on cells wait for it
  bool _closedOnce = false;  // the page has been left once, and shows again as it was left
  std::string _previewedId, _lastPreviewedId;
  bool _dailyCoinPlaced = false;  // on the head-decoration page, once in its life: at the first word of the day's coins
  std::string _dailyCoinItem;     // the cell that shows them, until they are taken
  Lang _builtLanguage{};          // the language the grid was built in: the weapons listed differ between languages
  // The item came from the follow portal or a code, whose popup showed it already: the next equip plays no take-out.
  bool _backFromPop = false;
};

// The weapon and decoration pages of the Gear page (`PrefabsPaths::EquipmentPop`).
Node ShopTabTemplate(ShopHost host);

}  // namespace marvolune
