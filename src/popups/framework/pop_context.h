#pragma once

#include "data/config/prefabs_paths.h"
#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// Starts the popup context, which then lasts as long as the game.
struct PopInjectSignal : Signal<> {};

class PopInjectCommand : public Command {
 public:
  static constexpr const char* kTemplate = PrefabsPaths::PopInject;
  void Execute();
};

class PopBootstrap : public ContextView {
  void OnAwake() override;
};

}  // namespace marvolune
