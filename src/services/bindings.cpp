/*
 * Wires the services into the root context and registers the objects that carry them. A signal for
 * ads or purchases runs a command, the command instantiates a path, and AddServiceTemplates says
 * which node and component that path stands for.
 */
#include "services/bindings.h"

#include "engine/scene/resources.h"
#include "services/ads/ad_context.h"
#include "services/ads/attribution.h"
#include "services/analytics/analytics.h"
#include "services/purchases/arrived_goods.h"
#include "services/purchases/iap_context.h"
#include "services/purchases/order_book.h"

namespace marvolune {
namespace {

// Relies on AddServiceTemplates having registered kAdInjectPath before the signal is dispatched.
class AdInjectCommand : public Command {
 public:
  void Execute() { Resources::Instantiate(kAdInjectPath); }
};

class IAPInjectCommand : public Command {
 public:
  void Execute() { Resources::Instantiate(kIAPPath); }
};

}  // namespace

void BindServices(Context& context) {
  context.BindSharedSignals<AdInjectSignal, IAPInjectSignal>();
  context.BindCommand<AdInjectSignal, AdInjectCommand>();
  // Signal, command and template path form one chain, so a new service of this kind needs all
  // three.
  context.BindCommand<IAPInjectSignal, IAPInjectCommand>();
  context.BindShared<IAttributionModel, AttributionModel>();
  context.BindMediator<AttributionView, AttributionMediator>();
  context.BindShared<OrderBook>();
  context.BindShared<ArrivedGoods>();
  context.BindSharedSignals<GoodsArrivedSignal>();
}

void AddServiceTemplates() {
  // Each path is given a function that builds the node, not a finished node.
  Resources::AddTemplate(kReporterPath, [] { return Node("Reporter").With<Analytics>(); });
  Resources::AddTemplate(kAdInjectPath, [] { return Node("AdInject").With<AdBootstrap>(); });
  Resources::AddTemplate(kIAPPath, [] { return Node("IAP").With<IAPBootstrap>(); });
  Resources::AddTemplate(kAttributionPath, [] { return Node("Attribution").With<AttributionView>(); });
}

}  // namespace marvolune
