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

// "GameScene": the level's scene, with what every scene has, under its context.
void AddGameScene();

}  // namespace marvolune
