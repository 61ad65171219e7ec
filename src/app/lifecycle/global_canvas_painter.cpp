/*
 * Shows the loading progress of the next scene and, for developers, the frame rate. The mediator
 * passes load progress to the view, and its drawing listener both feeds the frame counter and
 * paints the label.
 */
#include "app/lifecycle/global_canvas_painter.h"

#include <fmt/format.h>

#include "app/signals/app_signals.h"
#include "app/state/run_model.h"
#include "engine/core/time.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/ui/gui.h"
#include "engine/ui/text.h"
#include "kit/layout.h"

namespace marvolune {
namespace {

// Units of a screen 1080 wide: a figure that a developer reads at arm's length, above the bottom edge.
constexpr float kFpsFontSize = 100;
constexpr Vec2 kFpsSize{420, 120};
constexpr float kFpsMargin = 20;

}  // namespace

void GlobalCanvasPainterView::ShowProgress(float progress) {
  // Rounding down keeps 0.999 at 99, so 100 appears only once the progress is 1.
  if (progressText)
    progressText->SetText(fmt::format("{}...{}", Translate("bp/PrepareScene"), Percent(FloorToInt(progress * 100))));
}

void GlobalCanvasPainterMediator::OnRegister() {
  Listen(*loadProgress, [this](float progress) { view->ShowProgress(progress); });
  if (runModel->ShowFps) Listen(Gui::Get().drawing, &GlobalCanvasPainterMediator::DrawFrameRate);
}

void GlobalCanvasPainterMediator::DrawFrameRate() {
  _frameRate.Tick(Time::Real());
  Gui& gui = Gui::Get();
  // The style belongs to the shared Gui, so it is put back after the label for whatever draws
  // next.
  const GuiStyle before = gui.style;
  gui.style.labelFontSize = kFpsFontSize;
  gui.style.textColor = kWhite;
  const Vec2 screen = gui.ScreenSize();
  // On a screen 1920 units high the label's top is at 1920 - 120 - 20 = 1780.
  gui.Label({{kFpsMargin, screen.y - kFpsSize.y - kFpsMargin}, kFpsSize},
            fmt::format("FPS {}", _frameRate.PerSecond()));
  gui.style = before;
}

Node GlobalCanvasTemplate() {
  return kit::Screen("GlobalCanvas", {}, kit::order::kFade).With<GlobalCanvasPainterView>();
}

}  // namespace marvolune
