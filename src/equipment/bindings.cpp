/*
 * Registers the templates of the equipment screens under their paths, and binds their views to
 * mediators in the menu's context or the run's. Templates go to `Resources` without a context,
 * while the bindings are made for each context separately. The stores are bound the same way in
 * both, through `BindStores`.
 */
#include "equipment/bindings.h"

#include "data/config/prefabs_paths.h"
#include "engine/scene/resources.h"
#include "equipment/emotes/meme_pop.h"
#include "equipment/gear/equipment_pop.h"
#include "equipment/gear/gear_chance.h"
#include "equipment/gear/shop_tab.h"
#include "equipment/scenes/scene_switch.h"
#include "equipment/shop/shop_items.h"
#include "equipment/shop/unlock_actions.h"
#include "equipment/stores/shop_pop.h"
#include "equipment/stores/shop_pop_mediator.h"

namespace marvolune {
namespace {

// The weapon and head-decoration stores that the ready screen opens.
void AddStoreTemplates() {
  Resources::AddTemplate(WeaponStorePopView::kPath, WeaponStorePopTemplate);
  Resources::AddTemplate(DecorationPopView::kPath, DecorationPopTemplate);
}

// A further store needs a line here and one in `AddStoreTemplates`: one binds its view to a
// mediator, the other registers the template under the view's path.
void BindStores(Context& context) {
  context.BindMediator<WeaponStorePopView, WeaponStorePopMediator>();
  context.BindMediator<DecorationPopView, DecorationPopMediator>();
}

}  // namespace

void AddEquipmentTemplates() {
  Resources::AddTemplate(PrefabsPaths::EquipmentPop, EquipmentPopTemplate);
  Resources::AddTemplate(PrefabsPaths::MemePop, MemePopTemplate);
  Resources::AddTemplate(PrefabsPaths::SceneSwitchCell, SceneSwitchCellTemplate);
  AddStoreTemplates();
}

void BindEquipmentMenu(Context& context) {
  context.BindLocal<GearChance>();
  context.BindMediator<EquipmentPopView, EquipmentPopMediator>();
  context.BindMediator<ShopTabView, ShopTabMediator>();
  context.BindMediator<MemePopView, MemePopMediator>();
  // Only the menu binds this page, though its cell's template is registered with the others.
  context.BindMediator<SceneSwitchContentView, SceneSwitchContentMediator>();
  BindStores(context);
}

// The run has no page of run scenes: the next run's scene is chosen in the menu.
void BindEquipmentRun(Context& context) {
  context.BindLocal<GearChance>();
  context.BindMediator<EquipmentPopView, EquipmentPopMediator>();
  context.BindMediator<ShopTabView, ShopTabMediator>();
  context.BindMediator<MemePopView, MemePopMediator>();
  BindStores(context);
}

}  // namespace marvolune
