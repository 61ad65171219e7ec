#include "equipment/bindings.h"

#include "data/config/prefabs_paths.h"
#include "engine/scene/resources.h"
#include "equipment/gear/equipment_pop.h"
#include "equipment/gear/shop_tab.h"
#include "equipment/shop/shop_items.h"
#include "equipment/shop/unlock_actions.h"

namespace marvolune {

void AddEquipmentTemplates() { Resources::AddTemplate(PrefabsPaths::EquipmentPop, EquipmentPopTemplate); }

void BindEquipmentMenu(Context& context) {
  context.BindMediator<EquipmentPopView, EquipmentPopMediator>();
  context.BindMediator<ShopTabView, ShopTabMediator>();
}

}  // namespace marvolune
