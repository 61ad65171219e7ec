#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "kit/prelude.h"

namespace marvolune {

// The root of a loaded scene, which is its context's view: every scene makes a canvas group beside its bootstrap,
// under which the scene's screens go.
class SceneRoot : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("CanvasGroup") Ref<Object> canvasGroup;
};

}  // namespace marvolune
