#pragma once

#include "kit/prelude.h"

namespace marvolune {

// What the debug tools may reach by name: the game's models and settings, without their secrets (the login tokens,
// the feedback mail's password). The application learns its version here too.
void RegisterInspectedTypes();

}  // namespace marvolune
