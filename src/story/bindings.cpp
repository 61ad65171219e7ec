/*
 * Connects the story scene and its pages to the engine: views to their mediators, the start signal
 * to its command, and templates to the paths they are created from. The start command instantiates
 * the scene's canvas by path, so `AddStoryTemplates` has to run before the start signal is sent.
 */
#include "story/bindings.h"

#include "app/widgets/scene_root.h"
#include "data/config/prefabs_paths.h"
#include "engine/inject/command.h"
#include "engine/scene/resources.h"
#include "story/pages/story_item.h"
#include "story/pages/story_list_pop.h"
#include "story/pages/story_page.h"
#include "story/scene/story_loading.h"
#include "story/scene/story_scene_mediator.h"
#include "story/story_scene_runtime_service.h"

namespace marvolune {

namespace {

class StorySceneStartCommand : public Command {
 public:
  void Execute() {
    SceneRoot root;
    root.BindTo(contextView);
    // The root is bound first, as the canvas is placed under its `canvasGroup`. The view is added
    // afterwards, to the finished object.
    const Ref<Object> canvas = Resources::Instantiate(StorySceneView::kPath, root.canvasGroup);
    canvas->Add<StorySceneView>();
  }
};

}  // namespace

void BindStoryScene(Context& context) {
  context.BindMediator<StorySceneView, StorySceneMediator>();
  context.BindMediator<StorySceneLoadingView, StorySceneLoadingMediator>();
  // Bound for a single run, since each run would create another root and canvas.
  context.BindCommandOnce<StorySceneStartSignal, StorySceneStartCommand>();
  context.BindLocal<IStorySceneRuntimeService, StorySceneRuntimeService>();
}

void BindStoryPages(Context& context) {
  context.BindMediator<StoryView, StoryMediator>();
  context.BindMediator<StoryItemView, StoryItemMediator>();
  context.BindMediator<StoryListPopView, StoryListPopMediator>();
}

void AddStoryTemplates() {
  Resources::AddTemplate(StorySceneView::kPath, StorySceneTemplate);
  Resources::AddTemplate(PrefabsPaths::StoryPage, StoryPageTemplate);
  Resources::AddTemplate(StoryListPopView::kPath.Name(), StoryListPopTemplate);
}

}  // namespace marvolune
