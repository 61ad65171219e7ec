#include "equipment/bindings.h"

#include "data/config/prefabs_paths.h"
#include "engine/scene/resources.h"
#include "equipment/emotes/meme_pop.h"
#include "equipment/gear/equipment_pop.h"
#include "equipment/gear/shop_tab.h"
#include "equipment/scenes/scene_switch.h"
#include "equipment/shop/shop_items.h"
#include "equipment/shop/unlock_actions.h"

namespace marvolune {

void AddEquipmentTemplates() {
  Resources::AddTemplate(PrefabsPaths::EquipmentPop, EquipmentPopTemplate);
  Resources::AddTemplate(PrefabsPaths::MemePop, MemePopTemplate);
  Resources::AddTemplate(PrefabsPaths::SceneSwitchCell, SceneSwitchCellTemplate);
}

void BindEquipmentMenu(Context& context) {
  context.BindMediator<EquipmentPopView, EquipmentPopMediator>();
  context.BindMediator<ShopTabView, ShopTabMediator>();
  context.BindMediator<MemePopView, MemePopMediator>();
  context.BindMediator<SceneSwitchContentView, SceneSwitchContentMediator>();
}

void BindEquipmentRun(Context& context) { context.BindMediator<MemePopView, MemePopMediator>(); }

}  // namespace marvolune
