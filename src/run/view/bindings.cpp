/*
 * Pairs the live view with its mediator in the context it is given, and registers the functions
 * that build the run's screen and the `LoadMono` template.
 */
#include "run/view/bindings.h"

#include "engine/scene/resources.h"
#include "equipment/preview/load_mono.h"
#include "run/view/game_canvas.h"
#include "run/view/game_view.h"
#include "run/view/live_mediator.h"
#include "run/view/live_view.h"

namespace marvolune {

void BindRunView(Context& context) { context.BindMediator<LiveView, LiveMediator>(); }

void AddRunViewTemplates() {
  Resources::AddTemplate(GameView::kPath, GameCanvasTemplate);
  Resources::AddTemplate(LoadMono::kPath, LoadMonoTemplate);
}

}  // namespace marvolune
