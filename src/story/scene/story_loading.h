#pragma once

#include <deque>
#include <vector>

#include "binder/runtime/binder.h"
#include "engine/inject/view.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

struct LoadSceneSignal;
struct SyncUsrDataSignal;

// Seconds of a tip on the loading screen, and before its close button offers the way home from a load that hangs.
inline constexpr double kStoryTipSeconds = 10;
inline constexpr float kStoryLoadingTimeOut = 8;

// The story's loading screen: a spinner, a tip at a time in a shuffled order that shows each once before any
// repeats, and after `timeOut` a close button. Shown again, it starts both anew.
class StorySceneLoadingView : public View {
 public:
  Signal<> backToMenuSignal;

  BINDER_INJECT void Init();

  float timeOut = kStoryLoadingTimeOut;  // seconds

 protected:
  void OnEnable() override { SetLoadingActive(); }

 private:
  void SetLoadingActive();
  Routine RotateTips();
  Routine TimeOut();

  ON_CLICK("LoadingCloseBtn") void OnClose() { backToMenuSignal.Dispatch(); }
  BIND_VIEW("Loding") Ref<Object> _loadingObj;
  BIND_VIEW("TextListPanel") Ref<Object> _textListPanel;
  BIND_VIEW("LoadingCloseBtn") Ref<Object> _closeObj;
  std::vector<Ref<Object>> _textList;
  std::vector<int> _indexList;
  std::deque<int> _indexQueue;
  RoutineHandle _tips, _timeOut;
};

class StorySceneLoadingMediator : public Mediator<StorySceneLoadingView> {
  void OnRegister() override;
  // Saves and goes home; the story scene's own way back sets the menu's page, this one doesn't.
  void BackToMenu();

  Inject<LoadSceneSignal> loadScene;
  Inject<SyncUsrDataSignal> syncUsrData;
};

// The tips that the loading screen turns through, each a term.
inline constexpr const char* kStoryTips[] = {"Story/Tip/Choices", "Story/Tip/Stars", "Story/Tip/Resume",
                                             "Story/Tip/Rewards"};
Node StoryLoadingTemplate();

}  // namespace marvolune
