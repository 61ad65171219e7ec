#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "catalogue/records/level.h"
#include "data/config/prefabs_paths.h"
#include "data/config/theme.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "equipment/shop/shop_details.h"
#include "equipment/shop/shop_grid.h"
#include "equipment/shop/shop_policy.h"
#include "equipment/shop/shop_slide.h"
#include "equipment/shop/unlock_panels.h"
#include "popups/framework/pop_view.h"

namespace engine {
class Button;
class Image;
class LocalizedText;
class RenderTexture;
class ScrollView;
class Text;
}  // namespace engine

namespace marvolune {

class TakeOut;
struct AdProgress;
struct ItemData;

// The gift area of one layout of a store: the offer's button with its name, the clock to the offer's start, and the
// words that the item is limited with the offer's name under them.
class ShopPopGift : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("GiftBtn") Ref<Object> giftBtn;
  BIND_VIEW("GiftBtn/GiftNameText") Ref<Text> giftName;
  // The weapon store shows the offer's theme in the run, the decoration store in the menu: the other layout has none.
  BIND_OPTIONAL_VIEW("ThemeIcon") Ref<Image> themeIcon;
  bool themed = false;  // a sprite was found for the offer's theme: the icon shows unless the clock stands there
  BIND_VIEW("Clock") Ref<Object> clock;
  BIND_VIEW("Clock/Text") Ref<Text> clockText;
  BIND_VIEW("LimitedText") Ref<Object> limitedText;
  BIND_VIEW("LimitedText/Limited") Ref<Object> limitedWords;
  BIND_VIEW("LimitedText/GiftNameText") Ref<Text> limitedName;
};

// One layout's copy of a store's detail panel: the shops' shared parts, and the stores' own. The parts whose names
// differ between the layouts are the view's, which hands them over before it binds the rest.
class ShopPopDetails : public ShopDetails {
 public:
  BINDER_INJECT void BindParts() override;

  Ref<Object> redeem, free, passBtn, freePassBtn, slotMachine, beginnerPack;
  Ref<LocalizedText> freeText;
  Ref<Object> rollingMachine;  // the decoration store's alone
  ShopPopGift gift;
  std::vector<ShopSlide> slides;

  BIND_VIEW("CoinBtnLeft/HalloweenIcon") Ref<Object> festivalIcon;
  BIND_VIEW("LimitInfo") Ref<Object> limitInfo;
  BIND_VIEW("LimitInfo/Text") Ref<LocalizedText> limitInfoText;
  // Only the weapon store's run layout names the song whose reward the item is.
  BIND_OPTIONAL_VIEW("LevelReward") Ref<Object> levelReward;
  BIND_OPTIONAL_VIEW("LevelReward") Ref<LocalizedText> levelRewardText;
};

// The run's two stores of weapons and head decorations, over the runner who wears what is selected. Each holds two
// copies of its detail panel: the menu's, a full-screen shop with a rendered preview, and the run's, which leaves the
// runner in view. Both share one grid. The view shows, slides and reports; its mediator decides.
class ShopPopView : public PopView {
 public:
  // How far the parts beside the preview slide, and in how long; the grid comes up from below.
  static constexpr float kSlide = ShopSlide::kAlong, kGridSlide = ShopSlide::kGridUp,
                         kSlideSeconds = ShopSlide::kSeconds;

  Signal<std::string> buyCoinSignal, buyADSignal, redeemSignal, battlePassSignal, battlePassFreeSignal,
      slotMachineSignal, beginnerPackSignal;
  Signal<std::string, bool, bool> equipSignal;  // the id, whether it was just bought, whether it came free
  Signal<> giftBuySignal, followPortalSignal, closeSignal, coinsPressed, energyPressed;

  BINDER_INJECT void Init() override;
  // Slides everything away, and a moment later is gone: a store is built anew each time it opens.
  void Close() override;

  // The layout of the run, or of the menu: it shows its own parts and hides the other's.
  void UseLayout(bool inGame);
  bool InGame() const { return _inGame; }

  void UpdatePower(int power, int maxPower);
  void UpdateCoin(int coins);

  // Coins fly from the cell into the coin count.
  void PlayCoinFly(Ref<Object> from);

  // The words beside the preview, and the preview itself where the layout has one.
  void ShowDescription(const ItemData& item);
  void ShowPreview(std::shared_ptr<RenderTexture> texture, bool owned);
  // The picture that shows the preview, which is drawn at its size.
  const Object& PreviewPicture() const;
  void SetPreviewTint(bool owned);
  void ShowPanels(const UnlockPanels& panels, const ItemData& item, const AdProgress& progress);
  void ShowEquipped(bool equipped);
  void ShowLimitInfo(std::optional<std::string> term);
  // The gift area: its button while the item is in an offer on sale, else the words that it is limited.
  void IsGiftLimited(bool inGift);
  void SetClockActive(bool active);
  void SetClockText(const std::string& text);
  void SetGiftName(const std::string& term);
  // The words under the offer's name while it is out of time: a weekend offer between its weekends says when it sells
  // again, any other that it is no longer available.
  void SetOfferOverWords(bool weekends);
  // The offer's theme beside its name, where the layout has a place for it, and only when the theme has a sprite.
  void SetGiftIcon(Theme theme);

  // Every part beside the preview, in or out; the close button and the grid come and go on their own.
  void SlideDetails(bool in);
  void MoveCloseBtn(bool in);
  void MoveGrid(bool in);
  void SetButtonsInteractable(bool interactable);

  // Where the finger may turn the preview: above the grid, in canvas units from the screen's bottom.
  float GridTop() const;
  Ref<TakeOut> TakeOutPart() const { return _takeOut; }  // the weapon store's menu preview has one
  Ref<Canvas> HostCanvas() const;

  ShopHost host = ShopHost::WeaponPop;  // set by the template
  std::string currentShowID;            // the item that the buttons act on
  ShopGrid grid{*this};                 // its presses are the mediator's, and the free coins fly first

 private:
  using Slide = ShopSlide;
  using Layout = ShopPopDetails;
  void BindLayout(Layout& layout, Ref<Object> panel, size_t which);
  void HookLayout(Layout& layout);
  static Slide MakeSlide(Ref<Object> object, Vec2 offset) { return ShopSlide::Of(std::move(object), offset); }
  static void Move(const Slide& slide, bool in) { slide.Move(in); }
  static void ShowTheme(ShopPopGift& gift);
  Layout& Current() { return _inGame ? _game : _menu; }
  void Press(Signal<std::string>& signal) { signal.Dispatch(currentShowID); }
  Routine FinishClose();
  ON_CLICK("CoinAreaBtn") void OnCoins() { coinsPressed.Dispatch(); }
  ON_CLICK("CoinAreaBtnInGame") void OnCoinsInGame() { coinsPressed.Dispatch(); }
  ON_CLICK("TiliAreaBtn") void OnEnergy() { energyPressed.Dispatch(); }

  bool _inGame = false, _closing = false;
  Layout _menu, _game;
  Slide _closeInGame, _gridSlide;

  BIND_VIEW("ShowPanel") Ref<Object> _menuPanel;
  BIND_VIEW("ShowPanelInGame") Ref<Object> _gamePanel;
  // Only the weapon store draws a weapon out in its menu preview; the decoration store has no take-out.
  BIND_OPTIONAL_VIEW("ShowPanel/TakeOut") Ref<TakeOut> _takeOut;
  BIND_VIEW("Grid") Ref<ScrollView> _grid;
  BIND_VIEW("Cells") Ref<Object> _gridContent;
  BIND_VIEW("GridPrefab") Ref<Object> _gridItem;
  BIND_VIEW("GridBg") Ref<Object> _gridBg;
  BIND_VIEW("InGameGridBg") Ref<Object> _inGameGridBg;
  BIND_VIEW("Bg") Ref<Object> _bg;
  BIND_VIEW("TiliAreaBtn") Ref<Object> _powerArea;
  BIND_VIEW("PowerText") Ref<Text> _powerText;
  BIND_VIEW("CoinAreaBtn") Ref<Object> _coinArea;
  BIND_VIEW("CoinAreaBtnInGame") Ref<Object> _coinAreaInGame;
  BIND_VIEW("CloseBtn") Ref<Button> _closeBtn;
  BIND_VIEW("CloseBtnInGame") Ref<Button> _closeBtnInGame;
  BIND_VIEW("coinflyUIEffect") Ref<Object> _coinFly;
  BIND_VIEW("WeaponShowImage") Ref<Image> _previewImage;
  BIND_VIEWS("CoinAreaBtn/CoinText", "CoinAreaBtnInGame/CoinText") std::vector<Ref<Text>> _coinTexts;
  // The parts of the two layouts whose names differ, the menu's first: in a run, the lucky draws, the pass and the
  // pack only tell.
  BIND_VIEWS("ShowPanel/Gift", "ShowPanelInGame/GiftInGame") std::vector<Ref<Object>> _gifts;
  BIND_VIEWS("ShowPanel/RedeemBtn", "ShowPanelInGame/RedeemBtnInGame") std::vector<Ref<Object>> _redeems;
  BIND_VIEWS("ShowPanel/FreeBtn", "ShowPanelInGame/FreeBtnInGame") std::vector<Ref<Object>> _frees;
  BIND_VIEWS("ShowPanel/FreeBtn/FreeText", "ShowPanelInGame/FreeBtnInGame/FreeText")
  std::vector<Ref<LocalizedText>> _freeTexts;
  BIND_VIEWS("ShowPanel/BattlePassArea/BPbtn", "ShowPanelInGame/BattlePassArea/BPUnlockHint")
  std::vector<Ref<Object>> _passBtns;
  BIND_VIEWS("ShowPanel/BattlePassArea/BPFreebtn", "ShowPanelInGame/BattlePassArea/BPFreeUnlockHint")
  std::vector<Ref<Object>> _freePassBtns;
  BIND_VIEWS("ShowPanel/SlotMachineBtn", "ShowPanelInGame/SlotMachineArea") std::vector<Ref<Object>> _slotMachines;
  BIND_VIEWS("ShowPanel/BeginnerPackBtn", "ShowPanelInGame/BeginnerPack") std::vector<Ref<Object>> _beginnerPacks;
  // The weapon store has no rolling machine.
  BIND_OPTIONAL_VIEW("ShowPanel/RollingMachineBtn") Ref<Object> _rollingMachine;
  BIND_OPTIONAL_VIEW("ShowPanelInGame/RollingMachineArea") Ref<Object> _rollingMachineInGame;
};

// The weapon store.
class WeaponStorePopView : public ShopPopView {
 public:
  static constexpr auto kPath = PrefabsPaths::WeaponStorePop;
};
// The head-decoration store.
class DecorationPopView : public ShopPopView {
 public:
  static constexpr auto kPath = PrefabsPaths::DecorationPop;
};

Node WeaponStorePopTemplate();
Node DecorationPopTemplate();

}  // namespace marvolune
