#pragma once

#include "data/config/data_assets.h"
#include "engine/inject/view.h"
#include "kit/prelude.h"

namespace marvolune {

struct ExecuteMenuViewJumpSignal;
struct PausePreviewAudioSignal;
struct PreviewAudioSignal;
struct SwitchTabSignal;
struct TabButtonClickSignal;

// Counts taps on the shown tab. Two within a second jump the list: to its top, or, while a song plays, by turns to
// the top and to that song.
class TabScrollView : public View {
 public:
  Signal<TabJumpType> ExecturejunmSignal;

  void IsPointerDoubleClick();
  void ExecuteJump();
  void ResetJumpType() { CurrentJumpFlag = TabJumpType::Top; }

  TabJumpType CurrentJumpFlag = TabJumpType::Top;
  bool IsPreviewing = true;
  int ClickNum = 0;
  float CheckTimeDelta = 1;  // seconds

 private:
  RoutineHandle _check;
};

class TabScrollViewMediator : public Mediator<TabScrollView> {
  void OnRegister() override;

  Inject<TabButtonClickSignal> tabButtonClickSignal;
  Inject<ExecuteMenuViewJumpSignal> ExecuteMenuJumpSignal;
  Inject<PreviewAudioSignal> previewAudioSignal;
  Inject<PausePreviewAudioSignal> pausePreviewAudioSignal;
  Inject<SwitchTabSignal> switchTabSignal;
};

}  // namespace marvolune
