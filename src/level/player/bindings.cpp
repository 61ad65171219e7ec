#include "level/player/bindings.h"

namespace marvolune {

void BindPlayer(Context&) {}

void AddPlayerTemplates() {}

}  // namespace marvolune
