#include "app/lifecycle/global_canvas_painter.h"

#include <fmt/format.h>

#include "app/signals/app_signals.h"
#include "engine/locale/locale.h"
#include "engine/ui/text.h"
#include "kit/layout.h"

namespace marvolune {

void GlobalCanvasPainterView::ShowProgress(float progress) {
  if (progressText)
    progressText->SetText(fmt::format("{}...{}%", Translate("bp/PrepareScene"), FloorToInt(progress * 100)));
}

void GlobalCanvasPainterMediator::OnRegister() {
  Listen(*loadProgress, [this](float progress) { view->ShowProgress(progress); });
}

Node GlobalCanvasTemplate() {
  return kit::Screen("GlobalCanvas", {}, kit::order::kFade).With<GlobalCanvasPainterView>();
}

}  // namespace marvolune
