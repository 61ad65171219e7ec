/*
 * Runs the story's loading screen and its way out. Each showing starts two routines, one that
 * turns the tips and one that brings up the close button. A tap on that button travels as a signal
 * from the view to the mediator, which asks for a save and the menu and then ends the script.
 */
#include "story/scene/story_loading.h"

#include "app/signals/app_signals.h"
#include "app/util/shuffle.h"
#include "data/save/save_signals.h"
#include "engine/script/script_runtime.h"
#include "kit/kit.h"

namespace marvolune {

namespace space = kit::space;
namespace type = kit::type;

void StorySceneLoadingView::Init() {
  BINDER_PROLOGUE();  // finds the spinner, the tips and the close button, and hooks the button
  _closeObj->SetActive(false);
  _textList.clear();
  _indexList.clear();
  for (const Ref<Object>& tip : _textListPanel->Children()) {
    _indexList.push_back(static_cast<int>(_textList.size()));
    _textList.push_back(tip);
  }
  // An `OnEnable` that came before the tips were gathered returned at once, so the first start is
  // made here.
  SetLoadingActive();
}

void StorySceneLoadingView::SetLoadingActive() {
  if (_textList.empty()) return;  // before Init, as when the object first wakes
  _closeObj->SetActive(false);
  _loadingObj->SetActive(true);
  _textListPanel->SetActive(true);
  // Both old routines stop before new ones start. Otherwise two would draw from the same queue,
  // and an earlier wait could bring the button up too soon.
  _tips.Stop();
  _timeOut.Stop();
  _tips = StartRoutine(RotateTips());
  _timeOut = StartRoutine(TimeOut());
}

Routine StorySceneLoadingView::RotateTips() {
  while (true) {
    // A new shuffle comes only once the queue is empty, so four tips at 10 seconds each fill a
    // round of 40. A restart leaves the queue alone, and the next showing goes on with the tips
    // that remain.
    if (_indexQueue.empty()) {
      const std::vector<int> order = Shuffle::ShuffleItem(_indexList);
      _indexQueue.assign(order.begin(), order.end());
    }
    const int shown = _indexQueue.front();
    _indexQueue.pop_front();
    for (size_t i = 0; i < _textList.size(); ++i) {
      if (_textList[i]) _textList[i]->SetActive(static_cast<int>(i) == shown);
    }
    co_await Seconds(kStoryTipSeconds);
  }
}

Routine StorySceneLoadingView::TimeOut() {
  // With the defaults, 8 seconds against 10, the button appears while the first tip still stands.
  co_await Seconds(timeOut);
  _closeObj->SetActive(true);
}

void StorySceneLoadingMediator::OnRegister() {
  // Connected before `Init` hooks the button, so that no tap goes unheard.
  Listen(view->backToMenuSignal, &StorySceneLoadingMediator::BackToMenu);
  view->Init();
}

void StorySceneLoadingMediator::BackToMenu() {
  // The save is asked for before the scene changes, and the script is torn down last.
  syncUsrData->Dispatch();
  loadScene->Dispatch("MenuScene");
  ScriptRuntime::Get().Teardown();
}

Node StoryLoadingTemplate() {
  std::vector<Node> tips;
  // Each tip starts hidden; `RotateTips` shows one at a time.
  for (const char* tip : kStoryTips) tips.push_back(kit::Body("Tip", Term(tip)).Inactive());
  Node panel = kit::Column("TextListPanel", std::move(tips), {.padding = Insets::Sides(space::kXl, 0)});
  Node middle = kit::Column({kit::Spinner("Loding"), panel}, {.gap = space::kL});
  Node close = kit::Floating(kit::CloseButton("LoadingCloseBtn"))
                   .Anchors(anchor::kTopRight, anchor::kTopRight)
                   .Pivot(anchor::kTopRight)
                   .Offset(-space::kM, -space::kXl)
                   .Inactive();
  return kit::Layer("LoadingPanel", {kit::Backdrop(), kit::Page("LoadingPage", {middle.Stretch(), close})})
      .With<StorySceneLoadingView>();
}

}  // namespace marvolune
