#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The root context: the models, services and signals that the whole game shares.
class ZygoteContext : public Context {
  void MapBindings() override;
  void Launch() override;
};

// The first thing to wake. The whole start-up sequence runs inside that.
class ZygoteBootstrap : public ContextView {
  void OnAwake() override;
};

}  // namespace marvolune
