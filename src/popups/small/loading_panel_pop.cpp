/*
 * Shows a spinner over the screen until the close signal arrives or the longest wait has passed,
 * whichever comes first.
 */
#include "popups/small/loading_panel_pop.h"

#include "engine/core/log.h"
#include "kit/kit.h"

namespace marvolune {

void LoadingPanelPopView::Init() {
  constexpr double kLongestWaitSeconds = 30;
  PopView::Init();
  CallAfter(kLongestWaitSeconds, &PopView::Close);
}

void LoadingPanelPopView::ClosePanel() {
  Close();
  // Drops the pending timeout, which would otherwise call Close again on a popup already closed.
  CancelCalls();
}

void LoadingPanelPopMediator::OnRegister() {
  view->Init();
  Listen(*closeSignal, &LoadingPanelPopMediator::ClosePanel);
}

void LoadingPanelPopMediator::ClosePanel() {
  Log("CLOSE");
  view->ClosePanel();
}

Node LoadingPanelPopTemplate() {
  return kit::Scrim("LoadingPanelPop", {kit::Spinner("Spinner", kit::size::kControlL)}).With<LoadingPanelPopView>();
}

}  // namespace marvolune
