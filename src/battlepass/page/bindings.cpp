/*
 * Connects the battle pass's page and popups to the contexts that open them, and registers the
 * templates they are built from. Mediators are bound for each context, the menu taking the full
 * set and another context the shared popups alone, while templates go into Resources by path in
 * one separate call. A new popup therefore needs an entry in both halves.
 */
#include "battlepass/page/bindings.h"

#include <fmt/format.h>

#include "battlepass/page/bp_mediator.h"
#include "battlepass/page/bp_purchase_pop.h"
#include "battlepass/page/bp_receive_reward_pop.h"
#include "battlepass/page/season_ended_pop.h"
#include "battlepass/slotmachine/rolling_machine_pop.h"
#include "battlepass/slotmachine/slot_machine_pop.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/resources.h"
#include "menu/menu_signals.h"

namespace marvolune {

void BindBattlePassPage(Context& menu) {
  menu.BindMediator<BpView, BpMediator>();
  menu.BindLocalSignals<BattlePassTitleSignal>();
  // Opened only in the menu: the season's end, the rewards received and the rolling machine.
  menu.BindMediator<SeasonEndedPopView, SeasonEndedPopMeadiator>();
  menu.BindMediator<BpReceiveRewardPopView, BpReceiveRewardPopMediator>();
  menu.BindMediator<RollingMachinePopView, RollingMachinePopMediator>();
  // The menu opens the shared popups too. Binding them through this call keeps one list for both
  // kinds of context.
  BindBattlePassPopups(menu);
}

// Binds mediators only; the templates of these popups are registered in
// AddBattlePassPageTemplates, which has to run as well.
void BindBattlePassPopups(Context& context) {
  context.BindMediator<BpPurchasePopView, BpPurchasePopMediator>();
  context.BindMediator<GetBattlePassAnimPopView, GetBattlePassAnimPopMediator>();
  context.BindMediator<SlotMachinePopView, SlotMachinePopMediator>();
}

void AddBattlePassPageTemplates() {
  Resources::AddTemplate(BpView::kPath, BpPageTemplate);
  Resources::AddTemplate(SeasonEndedPopView::kPath, SeasonEndedPopTemplate);
  Resources::AddTemplate(BpReceiveRewardPopView::kPath, BpReceiveRewardPopTemplate);
  Resources::AddTemplate(BpPurchasePopView::kPath, BpPurchasePopTemplate);
  Resources::AddTemplate(GetBattlePassAnimPopView::kPath, GetBattlePassAnimPopTemplate);
  Resources::AddTemplate(PrefabsPaths::BpHeadPanel, BpHeadPanelTemplate);
  // Counts from 1 to BpSeasons inclusive, the same range of season ids that the model's Init
  // accepts, so each season it keeps has a background and a title panel.
  for (int season = 1; season <= PrefabsPaths::BpSeasons; ++season) {
    // Captured by value, since the builder is kept and called after the loop variable is gone.
    Resources::AddTemplate(PrefabsPaths::BpBackground(season), [season] { return BpBackgroundTemplate(season); });
    Resources::AddTemplate(PrefabsPaths::BpTitlePanel(season), [season] { return BpTitlePanelTemplate(season); });
  }
  Resources::AddTemplate(PrefabsPaths::ContentCell, ContentCellTemplate);
  Resources::AddTemplate(PrefabsPaths::NullContentCell, NullContentCellTemplate);
  Resources::AddTemplate(PrefabsPaths::ItemCell, ItemCellTemplate);
  Resources::AddTemplate(PrefabsPaths::LevelCell, LevelCellTemplate);
  Resources::AddTemplate(PrefabsPaths::WeaponCell, WeaponCellTemplate);
  Resources::AddTemplate(SlotMachinePopView::kPath, SlotMachinePopTemplate);
  // One builder serves the plain and the golden look, chosen by the flag; the lambdas supply it
  // because a template's builder takes no arguments.
  Resources::AddTemplate(PrefabsPaths::SlotGiftItem, [] { return SlotItemTemplate(false); });
  Resources::AddTemplate(PrefabsPaths::SlotGiftGoldenItem, [] { return SlotItemTemplate(true); });
  Resources::AddTemplate(PrefabsPaths::SlotGiftWeapon, [] { return SlotWeaponTemplate(false); });
  Resources::AddTemplate(PrefabsPaths::SlotGiftGoldenWeapon, [] { return SlotWeaponTemplate(true); });
  Resources::AddTemplate(PrefabsPaths::SlotGiftHeadItem, SlotHeadItemTemplate);
  Resources::AddTemplate(PrefabsPaths::SlotGiftLevel, SlotLevelTemplate);
  Resources::AddTemplate(RollingMachinePopView::kPath, RollingMachinePopTemplate);
  Resources::AddTemplate(PrefabsPaths::SlotGiftCell, SlotGiftCellTemplate);
}

}  // namespace marvolune
