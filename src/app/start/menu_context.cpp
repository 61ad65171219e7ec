/*
 * Wires the menu's context and registers the scene that carries it. Waking `MenuBootstrap` starts
 * the context, which maps its bindings and then announces the menu's start by a signal.
 */
#include "app/start/menu_context.h"

#include "app/lifecycle/global_canvas_painter.h"
#include "app/widgets/bindings.h"
#include "app/widgets/click_bling_image.h"
#include "battlepass/page/bindings.h"
#include "catalogue/views/bindings.h"
#include "engine/scene/scenes.h"
#include "equipment/bindings.h"
#include "menu/bindings.h"
#include "menu/menu_signals.h"
#include "popups/bindings.h"
#include "store/beginner/bindings.h"
#include "store/bindings.h"
#include "store/gifts/bindings.h"
#include "store/offers/bindings.h"
#include "story/bindings.h"

namespace marvolune {

void MenuContext::MapBindings() {
  BindMenu(*this);
  BindBattlePassPage(*this);
  BindMediator<GlobalCanvasPainterView, GlobalCanvasPainterMediator>();
  BindCatalogueViews(*this);
  // The binder above also serves `GameContext`; this one holds catalogue views that the run's
  // context doesn't ask for.
  BindMenuCatalogueViews(*this);
  BindMenuPopups(*this);
  BindEquipmentMenu(*this);
  BindAdRewardPops(*this);
  BindStorePops(*this);
  BindBeginnerPop(*this);
  BindOfferPops(*this);
  BindGiftScreens(*this);
  BindWidgets(*this);
  // The story's pages within the menu; a chapter's playback is wired separately, by
  // `StorySceneContext`.
  BindStoryPages(*this);
}

void MenuContext::Launch() { Get<MenuStartSignal>().Dispatch(); }

void AddMenuScene() {
  Scenes::Add("MenuScene", [] {
    return std::vector{
        Node("Menu", {Node("CanvasGroup"), GlobalCanvasTemplate(), ClickBlingTemplate()}).With<MenuBootstrap>()};
  });
}

}  // namespace marvolune
