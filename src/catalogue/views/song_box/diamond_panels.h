#pragma once

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"
#include "kit/theme.h"

namespace engine {
class Button;
class Text;
struct Font;
}  // namespace engine

namespace marvolune {

// The balances above the song box: energy, coins and diamonds. Its owner wires the buttons and asks it to redraw.
class HeadUI : public Component {
 public:
  // Between its pills.
  static constexpr float kGap = kit::space::kXs;
  // As wide as it may reach when its pills' least sizes need more than the popup's inside: a little short of the
  // popup's edges.
  static constexpr float kWidest = kit::size::kPopupWidth - 2 * kit::space::kXs;

  void UpdateUI();
  void UpdateCoin(int coin);
  void UpdateDiamond(int diamond);
  void UpdatePower(int power, int maxPower);

  BIND_VIEW("PowerBtn") Ref<Button> powerBtn;
  BIND_VIEW("CoinBtn") Ref<Button> coinBtn;
  BIND_VIEW("DiamondBtn") Ref<Button> diamondBtn;

 private:
  BINDER_INJECT void OnAwake() override;

  BIND_VIEW("PowerText") Ref<Text> powerText;
  BIND_VIEW("CoinText") Ref<Text> coinText;
  BIND_VIEW("DiamondText") Ref<Text> diamondText;
};

// Shown when the player lacks diamonds for a box: the pack on offer the first time, the way to the store afterwards.
class NoEnoughDiamondUI : public Component {
 public:
  // The preference that the player has once been offered the pack.
  static constexpr const char* kIsHasViewBuyDiamondKey = "PlayerPrefsKey/IsHasViewBuyDiamondKey";

  void Show(bool forceHasView);
  void Hide();
  void SetPrice(const std::string& price);
  void UpdateLoadingPanel(bool activate);

  BIND_VIEW("JumpToStoreYesBtn") Ref<Button> jumpToStoreYesBtn;
  BIND_VIEW("JumpToStoreNoBtn") Ref<Button> jumpToStoreNoBtn;

 private:
  BINDER_INJECT void OnAwake() override;

  BIND_VIEW("NorView") Ref<Object> NorView;
  BIND_VIEW("FirstView") Ref<Object> FirstView;
  BIND_VIEW("CostText") Ref<Text> CostText;
  BIND_VIEW("LoadingPanelPop") Ref<Object> LoadingPanelPop;
};

// The header of the song box popup.
Node HeadTemplate();
// Over its parent, hidden until shown.
Node NoEnoughDiamondTemplate();

}  // namespace marvolune
