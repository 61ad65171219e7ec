/*
 * Registers what a level needs with a `Context`: its signals, the mediators of its track views,
 * its services and its models. `BindLevel` makes the local bindings and `BindLevelResources` the
 * shared ones, so the two can be called apart. `AddLevelTemplates` needs no context and passes
 * straight on to the track's templates.
 */
#include "level/bindings.h"

#include "level/beat_model.h"
#include "level/game_runtime_service.h"
#include "level/game_scene.h"
#include "level/game_state.h"
#include "level/level_signals.h"
#include "level/run_level_resources_model.h"
#include "level/track/parkour_view.h"
#include "level/track/rise_views.h"
#include "level/track/track_templates.h"

namespace marvolune {
namespace {

// One list for the local signals of a level; a new one has to be added here to be bound with them.
// Shared signals belong in `BindLevelResources`.
void BindLevelSignals(Context& context) {
  context.BindLocalSignals<
      GameStartSignal, GameRuntimeSignal, GameStateUpdateSignal, GameStartLoadSignal, GameLoadSignal,
      GameLevelResourceExtractSignal, GameLoadErrorSignal, RetryLoadGameSignal, TerminateLoadGameSignal,
      SceneLoadCompleteSignal, InitParticalColorSignal, GetReadyGamePosSignal, GetPullSwordPosSignal,
      MusicAudioSoruceSignal, InjectAmbientSignal, GameRuntimeProgressSignal, CubeMissSignal, ShakeCameraignal,
      StartRunSingle, PlayerMoveSignal, InputHitRankSignal, PlayerCutStingSignal, LaserShakeLeftSignal,
      LaserShakeRightSignal, PlayerShakeCameraSignal, PlayerDeadSignal, FinishReviveAnimSignal, EndEntitySignal,
      SkyCamPhysicalSignal, UpdateRhythmBarSignal, PlayGetStingCrushFXSignal, PlayGlowEffectFXSignal,
      InitLivePanelSignal, WatchingNumsUpdateSignal, StoryLevelPlayEndSignal, PlayerEndEntitySignal,
      ChangeChrismasSceneColorSignal, FellowHeadTFSignal>();
}

void BindTrack(Context& context) {
  // Pairs each view with its own mediator. The rising cube and sting have pairs of their own
  // beside the plain ones, so a new kind of view needs a line here too.
  context.BindMediator<ParkourView, ParkourMediator>();
  context.BindMediator<CubeView, CubeMediator>();
  context.BindMediator<StingView, StingMediator>();
  context.BindMediator<RiseStingView, RiseStingMediator>();
  context.BindMediator<RiseCubeView, RiseCubeMediator>();
}

}  // namespace

void BindLevel(Context& context) {
  BindLevelSignals(context);
  BindTrack(context);
  context.BindLocal<IGameRuntimeService, GameRuntimeService>();
  context.BindLocal<IGameStateModel, GameStateModel>();
  // Bound under its own type, while the service and the models around it are bound under a base
  // type with the class that stands in for it.
  context.BindLocal<GameSceneParts>();
  // The base here is a plain struct of lighting slots, and the derived one adds no fields. A new
  // model starts with all its slot lists empty.
  context.BindLocal<IRunBeatAmbientModel, RunBeatAmbientModel>();
}

void BindLevelResources(Context& context) {
  context.BindShared<IRunLevelResourcesModel, RunLevelResourcesModel>();
  context.BindSharedSignals<CompleteSetNoAdsPurchasedSignal, WeaponChristmasViewSignal, MemeSwithSignal>();
}

void AddLevelTemplates() { AddTrackTemplates(); }

}  // namespace marvolune
