/*
 * Sets up the debug scene and puts its panel on screen. `AddDebugTemplates` has to run before the
 * scene is loaded, as it registers both the scene and the panel's template. The scene's root
 * carries `DebugBootstrap`, which starts `DebugContext` when it awakes; the context maps its
 * bindings, and `Launch` sends the signal whose command creates the panel.
 */
#include "debug/debug_context.h"

#include "app/widgets/audio_clip_button.h"
#include "data/config/prefabs_paths.h"
#include "data/splash/performance_run_score.h"
#include "debug/bench/test_bench.h"
#include "debug/panel/debug_canvas.h"
#include "debug/panel/debug_mediator.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "popups/follow/follow_portal_pop.h"
#include "popups/redeem/redeem_pop.h"
#include "popups/reward/reward_cell_pop.h"
#include "store/offers/bindings.h"

namespace marvolune {
namespace {

struct DebugStartSignal : Signal<> {};

// Puts the panel on screen; its view is added here, not in the template.
class DebugStartCommand : public Command {
 public:
  void Execute() {
    // The panel is placed under the bootstrap's `canvasGroup`, so that has to be bound by now.
    const Ref<Object> panel =
        Resources::Instantiate(PrefabsPaths::DebugCanvas, contextView->Get<DebugBootstrap>()->canvasGroup);
    panel->Add<DebugView>();
  }
};

}  // namespace

void DebugBootstrap::OnAwake() {
  BINDER_PROLOGUE();
  StartContext<DebugContext>();
}

void DebugContext::MapBindings() {
  // Without this pair the signal from `Launch` would have no command to run and the scene would
  // stay empty.
  BindCommand<DebugStartSignal, DebugStartCommand>();
  BindMediator<DebugView, DebugMediator>();
  BindMediator<AudioClipButton, AudioClipButtonMediator>();
  BindIapSuccessPop(*this);
  BindMediator<PerformanceRunScoreView, PerformanceRunScoreMediator>();
  BindMediator<FollowPortalPopView, FollowPortalPopMediator>();
  BindMediator<RedeemWeaponPopView, RedeemWeaponPopMediator>();
  // A decoration won through the portal is shown in the reward popup.
  BindMediator<RewardCellPopView, RewardCellPopMediator>();
}

void DebugContext::Launch() { Get<DebugStartSignal>().Dispatch(); }

void AddDebugTemplates() {
  Resources::AddTemplate(PrefabsPaths::DebugCanvas, DebugCanvasTemplate);
  Resources::AddTemplate(TestBench::kPath, TestBenchTemplate);
  // The child's name must stay equal to the one in the `BIND_VIEW` of `DebugBootstrap`.
  Scenes::Add("DebugScene", [] { return std::vector{Node("Debug", {Node("CanvasGroup")}).With<DebugBootstrap>()}; });
}

}  // namespace marvolune
