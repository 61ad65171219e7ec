/*
 * Wires the context of a run and registers the scene that carries it. When the scene's
 * `GameBootstrap` wakes, it starts the context: `MapBindings` collects the features' bindings, and
 * `Launch` then dispatches the signal that sets the run going.
 */
#include "app/start/game_context.h"

#include "app/lifecycle/global_canvas_painter.h"
#include "app/widgets/bindings.h"
#include "app/widgets/click_bling_image.h"
#include "battlepass/page/bindings.h"
#include "catalogue/views/bindings.h"
#include "engine/scene/scenes.h"
#include "equipment/bindings.h"
#include "level/bindings.h"
#include "level/game_scene.h"
#include "level/level_signals.h"
#include "level/player/bindings.h"
#include "level/scenery/bindings.h"
#include "menu/bindings.h"
#include "popups/bindings.h"
#include "run/bindings.h"
#include "run/view/bindings.h"
#include "store/beginner/bindings.h"
#include "store/bindings.h"
#include "store/gifts/bindings.h"
#include "store/offers/bindings.h"
#include "store/store_signals.h"

namespace marvolune {

void GameContext::MapBindings() {
  BindLevel(*this);
  BindLocalSignals<CoinFlySignal>();
  BindMediator<GlobalCanvasPainterView, GlobalCanvasPainterMediator>();
  BindWidgets(*this);
  BindMenuAndGameSignals(*this);
  BindCatalogueViews(*this);
  BindRunPopups(*this);
  BindEquipmentRun(*this);
  BindBattlePassPopups(*this);
  BindPlayer(*this);
  BindScenery(*this);
  BindRun(*this);
  BindRunView(*this);
  // `MenuContext` calls this binder and the four after it as well, so a change inside one of them
  // reaches both the menu and the run.
  BindAdRewardPops(*this);
  BindStorePops(*this);
  BindBeginnerPop(*this);
  BindOfferPops(*this);
  BindGiftScreens(*this);
}

// Fetches the signal from the context, so its binding must have been made by `MapBindings` before
// this runs.
void GameContext::Launch() { Get<GameStartSignal>().Dispatch(); }

void AddGameScene() {
  Scenes::Add("GameScene", [] {
    Node scene = GameSceneTemplate();
    // The level's own tree is extended with the shared canvas and the click effect, and the
    // bootstrap is attached to it, so that they live under this context.
    scene.Add(GlobalCanvasTemplate()).Add(ClickBlingTemplate()).With<GameBootstrap>();
    return std::vector{scene};
  });
}

}  // namespace marvolune
