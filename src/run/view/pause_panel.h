#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace marvolune {

class GameView;

// The pause button and what stands around it: the marks of a song unlocked for one play and of an ad owed at the
// end.
class PausePanel : public binder::ObjectParts {
 public:
  explicit PausePanel(GameView& view);
  BINDER_INJECT void BindParts() override;

  void ShowSetButton(bool active);
  void EnableSetButton(bool active);
  void ShowAdPlayOnly(bool active);
  void ShowAdWatchLater(bool active);

 private:
  ON_CLICK("SetBtn") void OpenSettings();

  GameView& _view;
  BIND_VIEW("SetBtn") Ref<Button> _setBtn;
  BIND_VIEW("AdPlayOnlyUi") Ref<Object> _adPlayOnlyUi;
  BIND_VIEW("AdWatchLaterUI") Ref<Object> _adWatchLaterUI;
};

Node SetButtonTemplate();
Node AdWatchLaterTemplate();

}  // namespace marvolune
