/*
 * Gathers the store's wiring for the contexts and the resource table: models and shared signals,
 * templates by path, and popups with their mediators. The energy model is the exception, as it
 * lives in a context of its own that starts when the `Power` template wakes.
 */
#include "store/bindings.h"

#include "app/state/gift_model.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/resources.h"
#include "store/assembly_model.h"
#include "store/item_models.h"
#include "store/power/ad_reward_pop.h"
#include "store/power_model.h"
#include "store/shop/beginner_entry.h"
#include "store/shop/store_list.h"
#include "store/shop/store_pop.h"
#include "store/shop/store_season_cell.h"
#include "store/store_model.h"
#include "store/store_signals.h"

namespace marvolune {
namespace {

struct PowerStartSignal : Signal<> {};

class PowerStartCommand : public Command {
 public:
  // Keeps the context's view alive through a change of scene, and with it the power model bound
  // there.
  void Execute() { contextView->KeepAcrossScenes(); }
};

// Bindings come first and `Launch` then sends the start signal, which runs the command above. The
// command is bound for one run, so a later dispatch wouldn't repeat it.
class PowerContext : public Context {
  void MapBindings() override {
    BindCommandOnce<PowerStartSignal, PowerStartCommand>();
    BindPowerModel(*this);
  }
  void Launch() override { Get<PowerStartSignal>().Dispatch(); }
};

class PowerBootstrap : public ContextView {
  void OnAwake() override { StartContext<PowerContext>(); }
};

}  // namespace

// These signals are shared because the shop's parts sit in other contexts than the root, and
// sender and listener must meet on the same instance.
void BindStore(Context& context) {
  BindStoreModel(context);
  BindAssemblyModel(context);
  BindGiftModel(context);
  context.BindSharedSignals<OpenStoreSignal, CloseStoreSignal, EquipWeaponSignal, SwitchWeaponSignal,
                            SelcetDecorationSignal, SurpriseWeaponSignal, SurpriseDecorationSignal,
                            ReflashEquipDecSignal>();
}

void AddStoreTemplates() {
  AddItemModelTemplates();
  // The lambda makes the node when the path is loaded, so registering the template starts no
  // context yet.
  Resources::AddTemplate(PrefabsPaths::Power, [] { return Node("Power").With<PowerBootstrap>(); });
  Resources::AddTemplate(PrefabsPaths::PowerPop, PowerPopTemplate);
  Resources::AddTemplate(PrefabsPaths::CoinPop, CoinPopTemplate);
  Resources::AddTemplate(StorePopView::kPath, StorePopTemplate);
  Resources::AddTemplate(StorePopView::kLinePath, StorePopLineTemplate);
  StoreSeasonCell::AddTemplates();
  StoreListAdapter::AddTemplates();
}

void BindAdRewardPops(Context& context) { context.BindMediator<AdRewardPopView, AdRewardPopMediator>(); }

// The popup and the entry that advertises the offer are bound together, so a context that has one
// has the other.
void BindStorePops(Context& context) {
  context.BindMediator<StorePopView, StorePopMediator>();
  context.BindMediator<BeginnerEntryView, BeginnerEntryMediator>();
}

}  // namespace marvolune
