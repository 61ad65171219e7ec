#pragma once

#include <functional>
#include <string>

#include "data/loading/asset_loader.h"
#include "engine/core/date_time.h"
#include "engine/inject/inject.h"
#include "level/game_state.h"
#include "level/level_signals.h"

namespace marvolune {

class GameSceneParts;
class IABVersionModel;
class IConfigModel;
class IDataModel;
class IIAPModel;
class IPowerModel;
class IRunLevelResourcesModel;
class IRunModel;
class ISessionModel;
class IThemeModel;
class IUsrDataModel;
struct IDebugModel;
struct LevelJsonModel;

// Loads the chosen level into the scene: its bundle, description and music, the run's queues, the track and the
// scenery. It ends in `LoadingFinish`, or in `LoadError` with `GameLoadErrorSignal`, after which a new `LoadGame`
// retries.
class IGameRuntimeService {
 public:
  virtual ~IGameRuntimeService() = default;
  virtual void LoadGame() = 0;
};

class GameRuntimeService final : public IGameRuntimeService, public Owner {
 public:
  // "level_load_retry_times": retries of the load in progress.
  static constexpr const char* kRetryTimesKey = "level_load_retry_times";
  static constexpr int kHitSoundCount = 8;

  GameRuntimeService();
  void LoadGame() override;

 private:
  // Each load is numbered. The callbacks of an earlier one, or of one that has ended, do nothing.
  template <class Handler>
  auto Step(Handler handler) {
    return Bind([this, load = _load, handler](auto&&... args) {
      if (load == _load) std::invoke(handler, *this, std::forward<decltype(args)>(args)...);
    });
  }

  void LoadFromServer(std::string name);
  void LoadFromPackage(std::string name);
  void SetGameNormally(AssetBundlePtr bundle);
  void SpendAndRecord();
  void ReadDescription(std::shared_ptr<TextAsset> description);
  void LoadDesign();
  void ReadDesign(std::string text);
  void SetGame(const LevelJsonModel& level, std::shared_ptr<AudioClip> music);
  void SetScene();
  void OnScenePieces();
  void OnScenePiecesDone();
  void Fail(std::string why);

  void CleanUp(GameState state);
  // Keeps what a finished level's bundle held for two steps, and then frees it.
  static Routine FreeAfterTheResult(AssetBundlePtr held);
  void CountRetry();
  void ReportAbandoned();
  // The bundle's or the music's share loaded, for the loading bar.
  ProgressAction LoadProgress();
  // Where a level in the making is served, without the file's ending.
  std::string DesignPath() const;
  double SecondsSinceStart() const;

  Inject<IRunModel> runModel;
  Inject<IRunLevelResourcesModel> resources;
  Inject<IGameStateModel> gameStateModel;
  Inject<IAssetLoader> assetLoader;
  Inject<IABVersionModel> abVersionModel;
  Inject<IThemeModel> themeModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IConfigModel> configModel;
  Inject<IDebugModel> debugModel;
  Inject<ISessionModel> sessionModel;
  Inject<IDataModel> dataModel;
  Inject<IPowerModel> powerModel;
  Inject<IIAPModel> iapModel;
  Inject<GameStartLoadSignal> gameStartLoad;
  Inject<GameLoadSignal> gameLoad;
  Inject<GameLoadErrorSignal> gameLoadError;
  Inject<GameLevelResourceExtractSignal> resourceExtract;
  Inject<GameStateUpdateSignal> gameStateUpdate;
  Inject<TerminateLoadGameSignal> terminateLoad;
  Inject<RetryLoadGameSignal> retryLoad;
  Inject<SceneLoadCompleteSignal> sceneLoadComplete;
  Inject<InitParticalColorSignal> initParticleColor;
  Inject<GameSceneParts> sceneParts;

  Ref<Context> _context;
  Ref<Owner> _host;  // the scene's bootstrap: the loads end with the scene
  int _load = 0;
  bool _listening = false;
  bool _pending = false;      // a load began, and neither finished nor was reported abandoned
  bool _energySpent = false;  // a retry in the same scene doesn't charge again
  DateTime _startTime;
  std::optional<Color> _particleColor;
  Ref<Object> _sceneInstance;
};

}  // namespace marvolune
