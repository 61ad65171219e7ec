#pragma once

#include "engine/core/signal.h"
#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// Puts the story's screen into the story scene, once.
struct StorySceneStartSignal : Signal<> {};

// The story scene's screens, commands and service. For the story scene's context.
void BindStoryScene(Context& context);
// The menu's story page and the list of chapters. For the menu's context.
void BindStoryPages(Context& context);
// The story's screens and pictures.
void AddStoryTemplates();

}  // namespace marvolune
