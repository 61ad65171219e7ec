#include "level/scenery/bindings.h"

namespace marvolune {

void BindScenery(Context&) {}

void AddSceneryTemplates() {}

}  // namespace marvolune
