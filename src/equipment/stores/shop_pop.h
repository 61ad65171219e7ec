#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "catalogue/records/level.h"
#include "data/config/prefabs_paths.h"
#include "data/config/theme.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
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
  void SetPreviewTint(bool owned);
  void ShowPanels(const UnlockPanels& panels, const ItemData& item, const AdProgress& progress);
  void ShowEquipped(bool equipped);
  void ShowLimitInfo(std::optional<std::string> term);
  // The gift area: its button while the item is in an offer on sale, else the words that it is limited.
  void IsGiftLimited(bool inGift);
  void SetClockActive(bool active);
  void SetClockText(const std::string& text);
  void SetGiftName(const std::string& term);
  // The offer's theme beside its name, where the layout has a place for it, and only when the theme has a sprite.
  void SetGiftIcon(Theme theme);

  // Every part beside the preview, in or out; the close button and the grid come and go on their own.
  void SlideDetails(bool in);
  void MoveCloseBtn(bool in);
  void MoveGrid(bool in);
  void SetButtonsInteractable(bool interactable);

  // Where the finger may turn the preview: above the grid, in canvas units from the screen's bottom.
  float GridTop() const;
  Ref<TakeOut> TakeOutPart() const;  // the menu's preview has one
  Ref<Canvas> HostCanvas() const;

  ShopHost host = ShopHost::WeaponPop;  // set by the template
  std::string currentShowID;            // the item that the buttons act on
  ShopGrid grid{*this};                 // its presses are the mediator's, and the free coins fly first

 private:
  using Slide = ShopSlide;
  // One layout's copy of the detail panel, found under its own panel: the names repeat between the two.
  struct Layout {
    Ref<Object> panel, equipBtn, equippedImg, coinBtn, coinBtnLeft, adPanel, gift, giftBtn, clock, limitedText, redeem,
        free, battlePass, passBtn, freePassBtn, passLimited, slotMachine, beginnerPack, rollingMachine, levelReward,
        limitInfo;
    Ref<LocalizedText> title, description, adCaption, limitInfoText, levelRewardText, freeText;
    Ref<Text> coinNum, coinLeftNum, adProgressText, clockText, giftName, limitedName;
    Ref<Image> adFill, themeIcon;
    std::vector<Slide> slides;
  };
  Layout FindLayout(Ref<Object> panel, bool inGame);
  void HookLayout(Layout& layout);
  static Slide MakeSlide(Ref<Object> object, Vec2 offset) { return ShopSlide::Of(std::move(object), offset); }
  static void Move(const Slide& slide, bool in) { slide.Move(in); }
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
