#pragma once

#include "engine/inject/context.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

class SplashContext : public Context {
  void MapBindings() override;
  void Launch() override;
};

class SplashBootstrap : public ContextView {
  void OnAwake() override { StartContext<SplashContext>(); }
};

void AddSplashTemplates();
// The splash's part of the first scene. It must wake after the root context has started.
Node Splash();

}  // namespace marvolune
