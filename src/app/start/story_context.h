#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// Wires all that exists only while a story chapter plays.
class StorySceneContext : public Context {
  void MapBindings() override;
  void Launch() override;
};

class StorySceneBootstrap : public ContextView {
  void OnAwake() override { StartContext<StorySceneContext>(); }
};

// "StoryScene": the group that the story's screen goes into, with what every scene has, under its context.
void AddStoryScene();

}  // namespace marvolune
