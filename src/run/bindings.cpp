/*
 * Registers the run's signals, view and mediator pairs and controller in a context, and the ad
 * popup's template with the resources.
 */
#include "run/bindings.h"

#include "engine/scene/resources.h"
#include "run/ad_recommend_pop.h"
#include "run/game_mediator.h"
#include "run/run_signals.h"
#include "run/tips_view.h"

namespace marvolune {

void BindRun(Context& context) {
  // AdRecommendMediator sends these four and GameMediator answers them, so both depend on this one
  // binding.
  context.BindLocalSignals<CheckEngouhDiamondSignal, GameOverRewardExpSignal, GameOverPowerAnimSignal,
                           ResultDiamondAdSignal>();
  context.BindMediator<AdRecommendView, AdRecommendMediator>();
  context.BindMediator<TipsView, TipsMediator>();
  BindRunController(context);
}

void AddRunTemplates() { Resources::AddTemplate(AdRecommendView::kPath, AdRecommendTemplate); }

}  // namespace marvolune
