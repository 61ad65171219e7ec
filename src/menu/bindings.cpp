#include "menu/bindings.h"

namespace marvolune {

void AddMenuTemplates() {}

}  // namespace marvolune
