#include "run/bindings.h"

namespace marvolune {

void BindRun(Context&) {}

void AddRunTemplates() {}

}  // namespace marvolune
