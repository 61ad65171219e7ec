#pragma once

#include "kit/prelude.h"

namespace engine {
class Context;
}

namespace marvolune {

// For every context with screens below it: the mediators of `AudioClipButton` and `ClickBlingImage`.
void BindWidgets(Context& context);

// The toast, the click sound and the interface's registries.
void AddWidgetResources();

}  // namespace marvolune
