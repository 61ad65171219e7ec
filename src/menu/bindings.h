#pragma once

#include "kit/prelude.h"

namespace marvolune {

// "MenuScene", and the templates of all that is in it.
void AddMenuTemplates();

}  // namespace marvolune
