#include "store/offers/bindings.h"

#include "engine/scene/resources.h"
#include "store/offers/no_ad_pop.h"

namespace marvolune {

void AddOfferTemplates() { Resources::AddTemplate(NoAdPopView::kPath, NoAdPopTemplate); }

void BindOfferPops(Context& context) { context.BindMediator<NoAdPopView, NoAdPopMediator>(); }

}  // namespace marvolune
