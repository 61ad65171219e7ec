#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// Wires all that exists only while a level is played.
class GameContext : public Context {
  void MapBindings() override;
  void Launch() override;
};

class GameBootstrap : public ContextView {
  void OnAwake() override { StartContext<GameContext>(); }
};

// For the root context.
void BindLevelResources(Context& context);
// "GameScene", and the templates of all that is in it.
void AddLevelTemplates();

}  // namespace marvolune
