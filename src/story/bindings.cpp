#include "story/bindings.h"

#include "engine/inject/command.h"
#include "engine/scene/resources.h"
#include "story/scene/story_loading.h"
#include "story/scene/story_scene_mediator.h"
#include "story/story_scene_runtime_service.h"

namespace marvolune {

namespace {

class StorySceneStartCommand : public Command {
 public:
  void Execute() {
    const Ref<Object> canvas = Resources::Instantiate(StorySceneView::kPath, contextView->Find("CanvasGroup"));
    canvas->Add<StorySceneView>();
  }
};

}  // namespace

void BindStoryScene(Context& context) {
  context.BindMediator<StorySceneView, StorySceneMediator>();
  context.BindMediator<StorySceneLoadingView, StorySceneLoadingMediator>();
  context.BindCommandOnce<StorySceneStartSignal, StorySceneStartCommand>();
  context.BindLocal<IStorySceneRuntimeService, StorySceneRuntimeService>();
}

void AddStoryTemplates() { Resources::AddTemplate(StorySceneView::kPath, StorySceneTemplate); }

}  // namespace marvolune
