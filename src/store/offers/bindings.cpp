/*
 * Registers the templates of three popups by path and binds each view to its mediator.
 */
#include "store/offers/bindings.h"

#include "engine/scene/resources.h"
#include "store/offers/iap_success_pop.h"
#include "store/offers/no_ad_pop.h"
#include "store/offers/vip_pop.h"

namespace marvolune {

void AddOfferTemplates() {
  Resources::AddTemplate(NoAdPopView::kPath, NoAdPopTemplate);
  Resources::AddTemplate(VipPopView::kPath, VipPopTemplate);
  Resources::AddTemplate(IapSuccessPopView::kPath, IapSuccessPopTemplate);
}

void BindOfferPops(Context& context) {
  context.BindMediator<NoAdPopView, NoAdPopMediator>();
  context.BindMediator<VipPopView, VipPopMediator>();
  // Already includes the celebration, so a context that calls this needs no `BindIapSuccessPop` of
  // its own.
  BindIapSuccessPop(context);
}

void BindIapSuccessPop(Context& context) { context.BindMediator<IapSuccessPopView, IapSuccessPopMediator>(); }

}  // namespace marvolune
