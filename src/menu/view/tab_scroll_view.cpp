/*
 * Turns taps on the shown tab into list jumps: the mediator passes in taps and preview events, and
 * dispatches the jump that the view signals back.
 */
#include "menu/view/tab_scroll_view.h"

#include "catalogue/preview/preview_signals.h"
#include "menu/menu_signals.h"

namespace marvolune {

void TabScrollView::IsPointerDoubleClick() {
  if (++ClickNum >= 2) {
    ClickNum = 0;
    return ExecuteJump();
  }
  // Stops a timer left by an earlier pair, which would clear this first tap's count too soon.
  _check.Stop();
  _check = CallAfter(CheckTimeDelta, [this] {
    if (ClickNum <= 1) ClickNum = 0;
  });
}

void TabScrollView::ExecuteJump() {
  if (!IsPreviewing) return ExecturejunmSignal.Dispatch(TabJumpType::Top);
  // Successive jumps go Top, CurrentPlayed, Top, until a preview or tab switch resets the turn to
  // Top.
  const TabJumpType jump = CurrentJumpFlag;
  CurrentJumpFlag = jump == TabJumpType::CurrentPlayed ? TabJumpType::Top : TabJumpType::CurrentPlayed;
  ExecturejunmSignal.Dispatch(jump);
}

void TabScrollViewMediator::OnRegister() {
  Listen(*tabButtonClickSignal, [this] { view->IsPointerDoubleClick(); });
  Listen(view->ExecturejunmSignal, [this](TabJumpType jump) { ExecuteMenuJumpSignal->Dispatch(jump); });
  Listen(*previewAudioSignal, [this] {
    view->IsPreviewing = true;
    view->ResetJumpType();
  });
  Listen(*pausePreviewAudioSignal, [this] { view->IsPreviewing = false; });
  Listen(*switchTabSignal, [this] { view->ResetJumpType(); });
}

}  // namespace marvolune
