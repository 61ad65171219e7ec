#include "app/start/game_context.h"

#include "app/lifecycle/global_canvas_painter.h"
#include "app/start/menu_context.h"
#include "app/widgets/bindings.h"
#include "catalogue/views/bindings.h"
#include "engine/scene/scenes.h"
#include "level/game_runtime_service.h"
#include "level/game_scene.h"
#include "level/level_signals.h"
#include "level/player/bindings.h"
#include "level/run_level_resources_model.h"
#include "level/scenery/bindings.h"
#include "level/track/parkour_view.h"
#include "level/track/rise_views.h"
#include "level/track/track_templates.h"
#include "popups/bindings.h"
#include "run/bindings.h"
#include "run/view/bindings.h"
#include "store/bindings.h"
#include "store/store_signals.h"

namespace marvolune {
namespace {

void BindLevelSignals(Context& context) {
  context.BindLocalSignals<
      GameStartSignal, GameRuntimeSignal, GameStateUpdateSignal, GameStartLoadSignal, GameLoadSignal,
      GameLevelResourceExtractSignal, GameLoadErrorSignal, RetryLoadGameSignal, TerminateLoadGameSignal,
      SceneLoadCompleteSignal, InitParticalColorSignal, GetReadyGamePosSignal, GetPullSwordPosSignal,
      MusicAudioSoruceSignal, InjectAmbientSignal, GameRuntimeProgressSignal, CubeMissSignal, ShakeCameraignal,
      StartRunSingle, PlayerMoveSignal, InputHitRankSignal, PlayerCutStingSignal, LaserShakeLeftSignal,
      LaserShakeRightSignal, PlayerShakeCameraSignal, PlayerDeadSignal, FinishReviveAnimSignal, EndEntitySignal,
      SkyCamPhysicalSignal, UpdateRhythmBarSignal, PlayGetStingCrushFXSignal, PlayGlowEffectFXSignal, ShowMemeSignal,
      InitLivePanelSignal, WatchingNumsUpdateSignal, StoryLevelPlayEndSignal, InputPointerDownSignal,
      InputPointerUpSignal, InputPointerEnterSignal, InputPointerExitSignal, DispatchPointerEnterToDownSignal,
      OutputPointerDownSignal, OutputPointerHoldingDownSignal, OutputPointerHoldingReleaseSignal, PlayerEndEntitySignal,
      ChangeChrismasSceneColorSignal>();
}

void BindTrack(Context& context) {
  context.BindMediator<ParkourView, ParkourMediator>();
  context.BindMediator<CubeView, CubeMediator>();
  context.BindMediator<StingView, StingMediator>();
  context.BindMediator<RiseStingView, RiseStingMediator>();
  context.BindMediator<RiseCubeView, RiseCubeMediator>();
}

}  // namespace

void GameContext::MapBindings() {
  BindLevelSignals(*this);
  BindTrack(*this);
  BindLocal<IGameRuntimeService, GameRuntimeService>();
  BindLocal<IGameStateModel, GameStateModel>();
  BindLocal<IRunBeatAmbientModel, RunBeatAmbientModel>();
  BindLocalSignals<CoinFlySignal>();
  BindMediator<GlobalCanvasPainterView, GlobalCanvasPainterMediator>();
  BindWidgets(*this);
  BindMenuAndGameSignals(*this);
  BindCatalogueViews(*this);
  BindRunPopups(*this);
  BindPlayer(*this);
  BindScenery(*this);
  BindRun(*this);
  BindRunView(*this);
  BindPowerPop(*this);
}

void GameContext::Launch() { Get<GameStartSignal>().Dispatch(); }

void BindLevelResources(Context& context) {
  context.BindShared<IRunLevelResourcesModel, RunLevelResourcesModel>();
  context.BindSharedSignals<CompleteSetNoAdsPurchasedSignal, WeaponChristmasViewSignal, MemeSwithSignal>();
}

void AddLevelTemplates() {
  Scenes::Add("GameScene", [] { return std::vector{GameSceneTemplate()}; });
  AddTrackTemplates();
}

}  // namespace marvolune
