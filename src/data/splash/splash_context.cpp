/*
 * Wires the splash together: the bootstrap starts the context, which binds views, commands,
 * services and signals and then dispatches the start signal. That signal's command puts up the
 * splash canvas, whose mediator drives the rest by dispatching `RequestSignal` and
 * `ExtractSignal`. The services answer through the local signals bound here. `AddSplashTemplates`
 * has to run before the launch, since the canvas is instantiated from a template it registers.
 */
#include "data/splash/splash_context.h"

#include "app/lifecycle/global_canvas_painter.h"
#include "app/widgets/bindings.h"
#include "app/widgets/click_bling_image.h"
#include "catalogue/views/bindings.h"
#include "data/config/prefabs_paths.h"
#include "data/splash/extract_service.h"
#include "data/splash/performance_run_score.h"
#include "data/splash/request_service.h"
#include "data/splash/splash_mediator.h"
#include "engine/scene/resources.h"

namespace marvolune {
namespace {

constexpr const char* kSplashCanvas = PrefabsPaths::SplashCanvas;

class SplashStartCommand : public Command {
 public:
  // Needs the bootstrap's `canvasGroup` to be set already, as the new canvas is placed under it.
  void Execute() { Resources::Instantiate(kSplashCanvas, contextView->Get<SplashBootstrap>()->canvasGroup); }
};

class RequestCommand : public Command {
 public:
  void Execute() { context->Get<RequestService>().Request(); }
};

class ExtractCommand : public Command {
 public:
  void Execute() { context->Get<ExtractService>().Extract(); }
};

}  // namespace

void SplashBootstrap::OnAwake() {
  BINDER_PROLOGUE();
  StartContext<SplashContext>();
}

void SplashContext::MapBindings() {
  BindMediator<SplashView, SplashMediator>();
  BindMediator<PerformanceRunScoreView, PerformanceRunScoreMediator>();
  BindMediator<GlobalCanvasPainterView, GlobalCanvasPainterMediator>();
  BindWidgets(*this);
  BindStyleChoice(*this);

  BindCommandOnce<SplashStartSignal, SplashStartCommand>();
  BindCommand<RequestSignal, RequestCommand>();
  BindCommand<ExtractSignal, ExtractCommand>();

  BindLocal<RequestService>();
  BindLocal<ExtractService>();
  BindLocalSignals<SplashLoadProgressSignal, SplashLoadSuccessSignal, SplashExtractProgressSignal,
                   SplashExtractSuccessSignal, SplashExtractErrorSignal, ChooseStyleCompleteSignal>();
}

void SplashContext::Launch() { Get<SplashStartSignal>().Dispatch(); }

void AddSplashTemplates() {
  Resources::AddTemplate(kSplashCanvas, SplashTemplate);
  // `SplashMediator` instantiates this one later, when the clock has answered; the view on the
  // node then brings its mediator.
  Resources::AddTemplate(PerformanceRunScoreView::kTemplate,
                         [] { return Node("PerformanceRunScore").With<PerformanceRunScoreView>(); });
}

Node Splash() {
  // The child's name must stay the same as the one in the `BIND_VIEW` of `canvasGroup`.
  return Node("Splash", {Node("CanvasGroup"), GlobalCanvasTemplate(), ClickBlingTemplate()}).With<SplashBootstrap>();
}

}  // namespace marvolune
