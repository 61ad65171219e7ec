#pragma once

#include "kit/prelude.h"

namespace engine {
class Context;
}

namespace marvolune {

void AddPopupTemplates();

// For the root context.
void BindPopups(Context& context);
// A popup is mediated by the context of the scene in which it opens.
void BindMenuPopups(Context& context);
void BindRunPopups(Context& context);

}  // namespace marvolune
