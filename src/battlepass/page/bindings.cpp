#include "battlepass/page/bindings.h"

#include <fmt/format.h>

#include "battlepass/page/bp_mediator.h"
#include "battlepass/page/bp_purchase_pop.h"
#include "battlepass/page/bp_receive_reward_pop.h"
#include "battlepass/page/season_ended_pop.h"
#include "battlepass/slotmachine/rolling_machine_pop.h"
#include "battlepass/slotmachine/slot_machine_pop.h"
#include "engine/scene/resources.h"
#include "menu/menu_signals.h"

namespace marvolune {

void BindBattlePassPage(Context& menu) {
  menu.BindMediator<BpView, BpMediator>();
  menu.BindLocalSignals<BattlePassTitleSignal>();
  BindBattlePassPopups(menu);
}

void BindBattlePassPopups(Context& context) {
  context.BindMediator<SeasonEndedPopView, SeasonEndedPopMeadiator>();
  context.BindMediator<BpReceiveRewardPopView, BpReceiveRewardPopMediator>();
  context.BindMediator<BpPurchasePopView, BpPurchasePopMediator>();
  context.BindMediator<GetBattlePassAnimPopView, GetBattlePassAnimPopMediator>();
  context.BindMediator<SlotMachinePopView, SlotMachinePopMediator>();
  context.BindMediator<RollingMachinePopView, RollingMachinePopMediator>();
}

void AddBattlePassPageTemplates() {
  constexpr int kSeasons = 4;  // a background and a title panel for each season that the configuration knows
  Resources::AddTemplate(BpView::kPath, BpPageTemplate);
  Resources::AddTemplate(SeasonEndedPopView::kPath, SeasonEndedPopTemplate);
  Resources::AddTemplate(BpReceiveRewardPopView::kPath, BpReceiveRewardPopTemplate);
  Resources::AddTemplate(BpPurchasePopView::kPath, BpPurchasePopTemplate);
  Resources::AddTemplate(GetBattlePassAnimPopView::kPath, GetBattlePassAnimPopTemplate);
  Resources::AddTemplate("Prefabs/BattlePass/Bp_HeadPanel_Season_1", BpHeadPanelTemplate);
  for (int season = 1; season <= kSeasons; ++season) {
    Resources::AddTemplate(fmt::format("Prefabs/BattlePass/Bp_Background_Season_{}", season),
                           [season] { return BpBackgroundTemplate(season); });
    Resources::AddTemplate(fmt::format("Prefabs/BattlePass/TitlePanel_Season_{}", season),
                           [season] { return BpTitlePanelTemplate(season); });
  }
  Resources::AddTemplate("Prefabs/menu/ContentCell", ContentCellTemplate);
  Resources::AddTemplate("Prefabs/menu/NullContentCell", NullContentCellTemplate);
  Resources::AddTemplate("Prefabs/menu/ItemCell", ItemCellTemplate);
  Resources::AddTemplate("Prefabs/menu/LevelCell", LevelCellTemplate);
  Resources::AddTemplate("Prefabs/menu/WeaponCell", WeaponCellTemplate);
  Resources::AddTemplate(SlotMachinePopView::kPath, SlotMachinePopTemplate);
  Resources::AddTemplate("Prefabs/menu/SlotGiftCell/Item", [] { return SlotItemTemplate(false); });
  Resources::AddTemplate("Prefabs/menu/SlotGiftCell/GoldenItem", [] { return SlotItemTemplate(true); });
  Resources::AddTemplate("Prefabs/menu/SlotGiftCell/Weapon", [] { return SlotWeaponTemplate(false); });
  Resources::AddTemplate("Prefabs/menu/SlotGiftCell/GoldenWeapon", [] { return SlotWeaponTemplate(true); });
  Resources::AddTemplate("Prefabs/menu/SlotGiftCell/HeadItem", SlotHeadItemTemplate);
  Resources::AddTemplate("Prefabs/menu/SlotGiftCell/Level", SlotLevelTemplate);
  Resources::AddTemplate(RollingMachinePopView::kPath, RollingMachinePopTemplate);
  Resources::AddTemplate("Prefabs/menu/SlotGiftCell", SlotGiftCellTemplate);
}

}  // namespace marvolune
