#pragma once

#include "binder/runtime/binder.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace marvolune {

class GameView;

// The pause button and what stands around it: the marks of a song unlocked for one play and of an ad owed at the
// end, the way home once the run is over, and the countdown back into a paused run.
class PausePanel : public Owner {
 public:
  PausePanel(GameView& view, Ref<Object> root);
  BINDER_INJECT void Init();

  void ShowSetButton(bool active);
  void EnableSetButton(bool active);
  void ShowAdPlayOnly(bool active);
  void ShowAdWatchLater(bool active);
  void ShowResume(bool active);
  void SetResumeCountdown(int seconds);

  Ref<Object> object;

 private:
  ON_CLICK("SetBtn") void OpenSettings();
  ON_CLICK("BackBtn") void BackToMenu();
  ON_CLICK("OpenFog") void FlipFog();

  GameView& _view;
  BIND_VIEW("SetBtn") Ref<Button> _setBtn;
  BIND_VIEW("AdPlayOnlyUi") Ref<Object> _adPlayOnlyUi;
  BIND_VIEW("AdWatchLaterUI") Ref<Object> _adWatchLaterUI;
  BIND_VIEW("ResumeBtn") Ref<Object> _resumeBtn;
  BIND_VIEW("CoolTimeText") Ref<Text> _coolTimeText;
  BIND_VIEW("OpenFog") Ref<Object> _openFog;
};

Node SetButtonTemplate();
Node AdWatchLaterTemplate();
Node BackButtonTemplate();
Node ResumeTemplate();
Node FogButtonTemplate();

}  // namespace marvolune
