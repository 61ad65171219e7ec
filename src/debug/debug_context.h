#pragma once

#include "binder/runtime/binder.h"
#include "engine/inject/context.h"
#include "engine/inject/view.h"
#include "kit/prelude.h"

namespace marvolune {

// "DebugScene": the developers' panel, under a context of its own. Everything the panel changes is the root
// context's; this one binds the panel's start and the screens that open inside it.
class DebugContext : public Context {
  void MapBindings() override;
  void Launch() override;
};

class DebugBootstrap : public ContextView {
 public:
  BIND_VIEW("CanvasGroup") Ref<Object> canvasGroup;  // where the panel goes

 private:
  BINDER_INJECT void OnAwake() override;
};

// The debug tools' templates and their scene.
void AddDebugTemplates();

}  // namespace marvolune
