#include "catalogue/views/bindings.h"

#include "catalogue/views/style/recommend_pop.h"
#include "engine/scene/resources.h"

namespace marvolune {

void BindCatalogueViews(Context&) {}

void BindStyleChoice(Context& context) { context.BindMediator<RecommendPopView, RecommendPopMediator>(); }

void AddCatalogueViewTemplates() { Resources::AddTemplate(RecommendPopView::kPath, RecommendPopTemplate); }

}  // namespace marvolune
