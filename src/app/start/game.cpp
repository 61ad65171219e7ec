/*
 * Registers what the features can instantiate, then brings up the root object, either inside the
 * splash scene or alone. Both entry points register first: the root's start-up creates objects by
 * their paths while it wakes, and these have to be known by then.
 */
#include "app/start/game.h"

#include "app/bindings.h"
#include "app/start/game_context.h"
#include "app/start/menu_context.h"
#include "app/start/story_context.h"
#include "app/start/zygote.h"
#include "app/widgets/bindings.h"
#include "battlepass/bindings.h"
#include "battlepass/page/bindings.h"
#include "catalogue/views/bindings.h"
#include "data/splash/splash_context.h"
#include "debug/debug_context.h"
#include "engine/scene/scenes.h"
#include "equipment/bindings.h"
#include "level/bindings.h"
#include "level/player/bindings.h"
#include "level/scenery/bindings.h"
#include "menu/bindings.h"
#include "popups/bindings.h"
#include "run/bindings.h"
#include "run/view/bindings.h"
#include "services/bindings.h"
#include "store/beginner/bindings.h"
#include "store/bindings.h"
#include "store/gifts/bindings.h"
#include "store/offers/bindings.h"
#include "story/bindings.h"

namespace marvolune {
namespace {

// Each feature's templates and scenes.
void AddTemplatesAndScenes() {
  AddAppTemplates();
  AddWidgetResources();
  AddSplashTemplates();
  AddPopupTemplates();
  AddStoreTemplates();
  AddOfferTemplates();
  AddGiftTemplates();
  AddBeginnerTemplates();
  AddBattlePassTemplates();
  AddBattlePassPageTemplates();
  AddLevelTemplates();
  AddGameScene();
  AddPlayerTemplates();
  AddSceneryTemplates();
  AddRunTemplates();
  AddRunViewTemplates();
  AddMenuTemplates();
  AddEquipmentTemplates();
  AddMenuScene();
  AddCatalogueViewTemplates();
  AddServiceTemplates();
  AddDebugTemplates();
  AddStoryTemplates();
  AddStoryScene();
}

// Both ways of starting take the root from here, so they run the same start-up.
Node Zygote() { return Node("Zygote").With<ZygoteBootstrap>(); }

}  // namespace

void StartGame() {
  AddTemplatesAndScenes();
  // The root stands before the splash because it has to wake first: its context and the start-up
  // sequence are then in place for what follows.
  Scenes::Add("SplashScene", [] { return std::vector{Zygote(), Splash()}; });
  Scenes::LoadNow("SplashScene");
}

void StartRootOnly() {
  // The scenes are registered here too, but none is loaded: the root wakes as a lone object,
  // without the splash.
  AddTemplatesAndScenes();
  Zygote().Instantiate();
}

}  // namespace marvolune
