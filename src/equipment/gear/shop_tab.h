#pragma once

#include <map>
#include <memory>
#include <string>

#include "binder/runtime/binder.h"
#include "catalogue/records/level.h"
#include "engine/inject/view.h"
#include "engine/locale/lang.h"
#include "engine/scene/node.h"
#include "equipment/gear/tab_content.h"
#include "equipment/shop/shop_core.h"
#include "equipment/shop/shop_grid.h"
#include "equipment/shop/shop_policy.h"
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
class IConfigModel;
class IDataModel;
class IRedDotModel;
struct AdProgress;
struct BpMenuMoveSignal;
struct CoinFlySignal;
struct EquipPopCloseSignal;
struct DispatchRedDotSignal;
struct PopSignal;
struct RedeemRewardSignal;
struct ItemData;
struct SyncUsrDataSignal;
struct UsrCoinUpdateSignal;
struct WeaponStoreWeaponSignal;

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

  BINDER_INJECT void Init();
  void TabShow() override;
  void TabClose() override;
  // A page gone while it showed lets the small previews draw again.
  void OnDestroy() override;

  // The large preview.
  void ShowItem(const ItemData& item, std::shared_ptr<RenderTexture> texture, bool owned);
  void ShowPanels(const UnlockPanels& panels, const ItemData& item, const AdProgress& progress);
  // The gift area's words for the item's offer: its name on the button while `inTime`, else in the words that it is
  // over, and under the words that the item is limited, which move to make room for it.
  void SetGift(bool inTime, const std::string& term);
  void SetButtonsInteractable(bool interactable);
  // The hand draws the newly equipped weapon, on the weapon page; the model is the one in the preview.
  void PlayTakeOut(Ref<Object> model, const ItemData& item);
  // Where the finger may turn the preview: anywhere above the grid, in screen pixels from the bottom.
  float GridTop() const;

  ShopHost host = ShopHost::WeaponTab;  // set by the template
  std::string currentShowID;            // the item in the large preview, which the buttons act on
  ShopGrid grid{*this};                 // its presses are the mediator's

 private:
  void HidePanels();
  void ShowFreePanel(const ItemData& item, const UnlockPanels& panels);
  void Press(Signal<std::string>& signal) { signal.Dispatch(currentShowID); }

  std::map<Unlock, Ref<Object>> _panels;

  BIND_VIEW("GridList") Ref<ScrollView> _gridList;
  BIND_VIEW("Cells") Ref<Object> _gridContent;
  BIND_VIEW("GridPrefab") Ref<Object> _gridItem;
  BIND_VIEW("ShowPanel") Ref<Object> _showPanel;
  BIND_VIEW("TitleText") Ref<LocalizedText> _showText;
  BIND_VIEW("DescriptionText") Ref<LocalizedText> _showDescriptionText;
  BIND_VIEW("ShowImage") Ref<Image> _showImage;
  BIND_VIEW("BtnArea") Ref<Object> _btnArea;
  BIND_VIEW("EquipBtn") Ref<Button> _equipBtn;
  BIND_VIEW("EquippedImg") Ref<Object> _equippedImg;
  BIND_VIEW("CoinBtn") Ref<Button> _coinBtn;
  BIND_VIEW("CoinBtnLeft") Ref<Button> _coinBtnLeft;
  BIND_VIEW("ADBtn") Ref<Button> _adBtn;
  BIND_VIEW("PlayADText") Ref<LocalizedText> _adCaption;
  BIND_VIEW("Fill") Ref<Image> _adFill;
  BIND_VIEW("PlayADSliderText") Ref<Text> _adProgressText;
  BIND_VIEW("RedeemBtn") Ref<Button> _redeemBtn;
  BIND_VIEW("LimitInfo") Ref<LocalizedText> _limitInfo;
  BIND_VIEW("Time") Ref<Object> _timePanel;
  BIND_VIEW("LimitedText") Ref<Object> _limitedText;
  BIND_VIEW("GiftTimeOutText") Ref<LocalizedText> _giftTimeOut;
  BIND_VIEW("LevelReward") Ref<LocalizedText> _levelReward;
  BIND_VIEW("FreeBtn") Ref<Button> _freeBtn;
  BIND_VIEW("FreeText") Ref<LocalizedText> _freeText;
  BIND_VIEW("BPbtn") Ref<Button> _passBtn;
  BIND_VIEW("BPFreebtn") Ref<Button> _freePassBtn;
  BIND_VIEW("BpLimitedOffer") Ref<Object> _passLimited;
  BIND_VIEWS("GiftBtn", "SlotMachineBtn", "RollingMachineBtn", "BeginnerPackBtn")
  std::vector<Ref<Button>> _otherButtons;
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
  void Select(std::string id);
  Routine ApplySelection(std::string id);
  void LoadPictures();
  void Equip(const std::string& id);
  void Granted(const std::string& id);
  void PressPanel(const std::string& id);
  void BattlePass(const std::string& id);
  void BattlePassFree(const std::string& id);
  void PopFollowPortal();
  void OnRedeemSuccessAndClose(const std::string& id, PassRewardType kind);
  void TakeOutWeapon(const std::string& id);
  void RedDot(int requestId, int place, bool show);
  void DailyCoin(Ref<Object> cell);
  Routine JumpTo(std::string id);

  Inject<IDataModel> dataModel;
  Inject<IBpModel> bpModel;
  Inject<IConfigModel> configModel;
  Inject<BpMenuMoveSignal> bpMenuMove;
  Inject<EquipPopCloseSignal> equipPopClose;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UsrCoinUpdateSignal> coinUpdate;
  Inject<WeaponStoreWeaponSignal> jumpToWeapon;
  Inject<IRedDotModel> redDotModel;
  Inject<DispatchRedDotSignal> redDots;
  Inject<CoinFlySignal> coinFly;
  Inject<PopSignal> popSignal;
  Inject<RedeemRewardSignal> redeemReward;

  std::unique_ptr<ShopCore> _core;
  bool _selecting = false;        // a selection is being applied; presses on cells wait for it
  bool _dailyCoinPlaced = false;  // on the head-decoration page, once in its life: at the first word of the day's coins
  std::string _dailyCoinItem;     // the cell that shows them, until they are taken
  Lang _builtLanguage{};          // the language the grid was built in: the weapons listed differ between languages
  // The item came from the follow portal or a code, whose popup showed it already: the next equip plays no take-out.
  bool _backFromPop = false;
};

// "Prefabs/pop/EquipmentPop"'s weapon and decoration pages.
Node ShopTabTemplate(ShopHost host);

}  // namespace marvolune
