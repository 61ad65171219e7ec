#pragma once

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Button;
}

namespace marvolune {

// The hint after a run that the player now has diamonds enough for a song box. Its owner wires the buttons.
class EnoughDiamondUI : public Component {
 public:
  void Show() { object.SetActive(true); }
  void Hide() { object.SetActive(false); }
  // The hint names no number.
  void SetNum(int) {}

  BIND_VIEW("JumpToStoreYesBtn") Ref<Button> jumpToStoreYesBtn;
  BIND_VIEW("JumpToStoreNoBtn") Ref<Button> jumpToStoreNoBtn;

 private:
  BINDER_INJECT void OnAwake() override;
};

// For the result screen: "SongBoxEnoughDiamond", over the page it stands on.
Node EnoughDiamondTemplate();

}  // namespace marvolune
