#include "services/bindings.h"

namespace marvolune {

void BindServices(Context&) {}

void AddServiceTemplates() {}

}  // namespace marvolune
