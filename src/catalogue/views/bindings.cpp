#include "catalogue/views/bindings.h"

namespace marvolune {

void BindCatalogueViews(Context&) {}

void AddCatalogueViewTemplates() {}

}  // namespace marvolune
