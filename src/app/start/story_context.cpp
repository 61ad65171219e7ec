/*
 * Wires the context in which a story chapter plays and registers its scene. It binds far less than
 * the menu or the run: no store, offer or gift screens.
 */
#include "app/start/story_context.h"

#include "app/lifecycle/global_canvas_painter.h"
#include "app/widgets/bindings.h"
#include "app/widgets/click_bling_image.h"
#include "engine/scene/scenes.h"
#include "level/game_state.h"
#include "story/bindings.h"

namespace marvolune {

void StorySceneContext::MapBindings() {
  BindStoryScene(*this);
  // `BindLevel` isn't called here, so the game state is bound singly, local to this context.
  BindLocal<IGameStateModel, GameStateModel>();
  BindMediator<GlobalCanvasPainterView, GlobalCanvasPainterMediator>();
  BindWidgets(*this);
}

void StorySceneContext::Launch() { Get<StorySceneStartSignal>().Dispatch(); }

void AddStoryScene() {
  Scenes::Add("StoryScene", [] {
    return std::vector{
        Node("Story", {Node("CanvasGroup"), GlobalCanvasTemplate(), ClickBlingTemplate()}).With<StorySceneBootstrap>()};
  });
}

}  // namespace marvolune
