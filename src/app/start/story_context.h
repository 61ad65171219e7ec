#pragma once

#include "engine/inject/command.h"
#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

class IGameStateModel;
class IStorySceneRuntimeService;

// Wires all that exists only while a story chapter plays.
class StorySceneContext : public Context {
  void MapBindings() override;
  void Launch() override;
};

class StorySceneBootstrap : public ContextView {
  void OnAwake() override { StartContext<StorySceneContext>(); }
};

// Would set the scene's state to loading and load what it needs. Nothing binds it: the script player loads the
// chapter by itself.
class StorySceneRunTimeCommand : public Command {
 public:
  void Execute();

 private:
  Inject<IStorySceneRuntimeService> runtimeService;
  Inject<IGameStateModel> gameStateModel;
};

// "StoryScene": the group that the story's screen goes into, with what every scene has, under its context.
void AddStoryScene();

}  // namespace marvolune
