#include "run/view/bindings.h"

namespace marvolune {

void BindRunView(Context&) {}

void AddRunViewTemplates() {}

}  // namespace marvolune
