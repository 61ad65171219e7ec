#pragma once

#include "binder/runtime/binder.h"
#include "engine/inject/context.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

class SplashContext : public Context {
  void MapBindings() override;
  void Launch() override;
};

class SplashBootstrap : public ContextView {
 public:
  BIND_VIEW("CanvasGroup") Ref<Object> canvasGroup;  // where the splash goes

 private:
  BINDER_INJECT void OnAwake() override;
};

void AddSplashTemplates();
// The splash's part of the first scene. It must wake after the root context has started.
Node Splash();

}  // namespace marvolune
