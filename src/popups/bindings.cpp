/*
 * Connects popups to the engine in two separate steps: a template, registered under a path, builds
 * a popup's nodes, and a mediator, bound in a context, answers its view. Templates are registered
 * for the whole game at once, while mediators belong to the context of a scene. The menu binds the
 * common set and further popups of its own; a run binds the common set alone. The redeem model,
 * the command that injects popups and two settings signals go into the root context instead.
 */
#include "popups/bindings.h"

#include "data/config/prefabs_paths.h"
#include "engine/scene/resources.h"
#include "popups/cloud/cloud_pops.h"
#include "popups/feedback/feedback_panel.h"
#include "popups/follow/follow_portal_pop.h"
#include "popups/framework/hint_pop.h"
#include "popups/framework/pop_context.h"
#include "popups/notice/notice_pop.h"
#include "popups/redeem/redeem_model.h"
#include "popups/redeem/redeem_pop.h"
#include "popups/reward/reward_cell_pop.h"
#include "popups/settings/delay_set_pop.h"
#include "popups/settings/language_set_pop.h"
#include "popups/settings/pause_signals.h"
#include "popups/settings/quality_set_pop.h"
#include "popups/settings/sensitivity_set_pop.h"
#include "popups/settings/setting_pop.h"
#include "popups/settings/stats_board_pop.h"
#include "popups/settings/volume_set_pop.h"
#include "popups/small/loading_panel_pop.h"
#include "popups/small/message_pops.h"
#include "popups/small/rate_pop.h"

namespace marvolune {
namespace {

// Popups that can open in the menu and during a run alike. One that a run is to open as well has
// to be bound here, since its template alone gives it no mediator.
void BindCommonPopups(Context& context) {
  context.BindMediator<HintPopView, HintPopMediator>();
  context.BindMediator<FaqPopView, FaqPopMediator>();
  context.BindMediator<RewardCellPopView, RewardCellPopMediator>();
  context.BindMediator<SettingPopView, SettingPopMediator>();
  context.BindMediator<SensitityPopView, SensitivityPopMediator>();
  context.BindMediator<VolumeSetPopView, VolumeSetPopMediator>();
  context.BindMediator<QualitySetPopView, QualitySetPopMediator>();
  context.BindMediator<RedeemWeaponPopView, RedeemWeaponPopMediator>();
  context.BindMediator<FollowPortalPopView, FollowPortalPopMediator>();
  // Bound along with the mediators, so the menu's context and the run's each bind this signal for
  // themselves, unlike the settings signals in the root.
  context.BindLocalSignals<CloseLoadingPanelPopSignal>();
  context.BindMediator<LoadingPanelPopView, LoadingPanelPopMediator>();
}

}  // namespace

void AddPopupTemplates() {
  // The path comes from the command that `BindPopups` binds, not from a view: this node carries
  // the bootstrap component and isn't a popup itself.
  Resources::AddTemplate(PopInjectCommand::kTemplate, [] { return Node("PopInject").With<PopBootstrap>(); });
  Resources::AddTemplate(HintPopView::kPath, HintPopTemplate);
  Resources::AddTemplate(FaqPopView::kPath, FaqPopTemplate);
  Resources::AddTemplate(LoadingPanelPopView::kPath, LoadingPanelPopTemplate);
  Resources::AddTemplate(WarningPopView::kPath, WarningPopTemplate);
  Resources::AddTemplate(RatePopView::kPath, RatePopTemplate);
  Resources::AddTemplate(RewardCellPopView::kPath, RewardCellPopTemplate);
  Resources::AddTemplate(SettingPopView::kPath, SettingPopTemplate);
  Resources::AddTemplate(SensitityPopView::kPath, SensitivitySetPopTemplate);
  Resources::AddTemplate(VolumeSetPopView::kPath, VolumeSetPopTemplate);
  Resources::AddTemplate(LanguageSetPopView::kPath, LanguageSetPopTemplate);
  Resources::AddTemplate(QualitySetPopView::kPath, QualitySetPopTemplate);
  Resources::AddTemplate(DelaySetPopView::kPath, DelaySetPopTemplate);
  Resources::AddTemplate(StatsBoardPopView::kPath, StatsBoardPopTemplate);
  Resources::AddTemplate(RedeemPopView::kPath, RedeemPopTemplate);
  Resources::AddTemplate(RedeemWeaponPopView::kPath, RedeemWeaponPopTemplate);
  Resources::AddTemplate(NoticePopView::kPath, NoticePopTemplate);
  // The cloud popups keep their own list; its counterpart for mediators is `BindCloudPopups`,
  // called for the menu only.
  AddCloudTemplates();
  Resources::AddTemplate(FollowPortalPopView::kPath, FollowPortalPopTemplate);
  Resources::AddTemplate(PrefabsPaths::FeedBackPanel, FeedBackPanelTemplate);
}

void BindPopups(Context& context) {
  // Bound by its interface, so users of the model ask for `IRedeemModel`. It sits in the root
  // because the redeem popups are mediated in different scenes: the weapon one in both, the other
  // in the menu.
  context.BindShared<IRedeemModel, RedeemModel>();
  context.BindCommand<PopInjectSignal, PopInjectCommand>();
  context.BindSharedSignals<SettingPopBackSignal, SettingRestartGameSignal>();
}

void BindMenuPopups(Context& context) {
  BindCommonPopups(context);
  context.BindMediator<WarningPopView, WarningPopMediator>();
  context.BindMediator<RatePopView, RatePopMediator>();
  context.BindMediator<LanguageSetPopView, LanguageSetPopMediator>();
  context.BindMediator<DelaySetPopView, DelaySetPopMediator>();
  context.BindMediator<StatsBoardPopView, StatsBoardPopMediator>();
  context.BindMediator<RedeemPopView, RedeemPopMediator>();
  context.BindMediator<NoticePopView, NoticePopMediator>();
  BindCloudPopups(context);
}

void BindRunPopups(Context& context) { BindCommonPopups(context); }

}  // namespace marvolune
