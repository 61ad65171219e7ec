/*
 * Takes a level from its source to a scene that is ready to run, as a chain of asynchronous steps.
 * A server or package bundle goes through `SetGameNormally` and `ReadDescription`, a design
 * through `ReadDesign`, and both paths meet in `SetGame`, which fills the shared resources model
 * before `SetScene` loads the pieces. Most steps are wrapped in `Step`, which compares the load
 * number they began with to `_load`. A step that can't go on calls `Fail`, whose state change
 * brings `CleanUp` in as a listener. The retry count lives in the player preferences until a load
 * finishes or is abandoned.
 */
#include "level/game_runtime_service.h"

#include "app/clock/time_tool.h"
#include "app/rules/level_rules.h"
#include "app/state/data_model.h"
#include "app/state/debug_model.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/state/settings.h"
#include "app/util/player_prefs.h"
#include "app/util/res_finder.h"
#include "catalogue/records/level.h"
#include "data/config/ab_version_model.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/config/theme_model.h"
#include "data/loading/combined_loader.h"
#include "data/save/usr_data_model.h"
#include "engine/assets/asset_bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/inject/context.h"
#include "level/game_scene.h"
#include "level/level_description.h"
#include "level/run_level_resources_model.h"
#include "level/scenery/saber_scene_view.h"
#include "level/track/parkour_view.h"
#include "level/track/track_measures.h"
#include "services/analytics/analytics_helper.h"
#include "services/purchases/iap_model.h"
#include "store/power_model.h"

namespace marvolune {
namespace {

constexpr const char* kMissIconPath = PrefabsPaths::MissIcon;
constexpr const char* kScenePrefix = "Theme/Scene/";
// An index into the ambient materials, so the array needs at least three entries before `SetGame`
// may use it.
constexpr size_t kPlayerGlowMaterial = 2;
// Stands in for a scene key that the themes don't know.
constexpr const char* kFallbackScene = "-1";
constexpr int kMaxStars = 5;
// The folders of the cube, the second-kind target and the sting may be special ones, by these indices.
enum SpecialParkour { kSpecialCube, kSpecialJiucai, kSpecialSting };

// Numbers start at 1: `SetScene` asks for "sfx_hit_1" to "sfx_hit_8".
std::string HitSoundPath(int number) { return "Audio/sound/sfx_hit_" + std::to_string(number); }

}  // namespace

GameRuntimeService::GameRuntimeService() : _context(Context::Constructing()) {}

// Raising `_load` first makes callbacks of an earlier load stale. The first load is number 1; if
// it fails, `CleanUp` raises the number to 2, and the retry runs as number 3.
void GameRuntimeService::LoadGame() {
  ++_load;
  sessionModel->ReportedInGameSetting = false;
  _startTime = TimeTool::CurTime();
  _pending = true;
  _particleColor.reset();
  // The service listens once, however often it loads. Subscribing again on a retry would make
  // `CountRetry` add more than one for each signal.
  if (!std::exchange(_listening, true)) {
    Listen(*gameStateUpdate, &GameRuntimeService::CleanUp);
    Listen(*terminateLoad, &GameRuntimeService::ReportAbandoned);
    Listen(*retryLoad, &GameRuntimeService::CountRetry);
  }
  gameStartLoad->Dispatch();

  _host = _context->contextView->Get<ContextView>().As<Owner>();
  if (debugModel->ForDesign) return LoadDesign();

  const std::string name = "level" + std::to_string(runModel->level);
  // Every fetch way other than `Remote` is read from the package.
  if (abVersionModel->fetchWay(name) != FetchWay::Remote) {
    Log("{}: {}", "local ", name);
    return LoadFromPackage(name);
  }
  LoadFromServer(name);
}

// A failed download isn't the end of the load: it falls back to the package under the same load
// number, so the later steps still count as current.
void GameRuntimeService::LoadFromServer(std::string name) {
  const std::string url = configModel->SongHost + "/" + name;
  Log("{}: {}", "Remote ", url);
  // This handler compares the load number itself, because it also needs the captured `url` and
  // `name`, which `Step` doesn't pass on.
  const auto failed = [this, load = _load, url, name](const std::string& result, const std::string& detail) {
    if (load != _load) return;
    // Without a line break `find` gives `npos`, and `substr` then keeps the whole detail.
    const std::string firstLine = detail.substr(0, detail.find('\n'));
    LogError("shortError: {}", firstLine);
    LogError("qwv load error {0}\nreslut: {1} \ndetail: {2}", url, result, firstLine);
    resources->ResetAb();
    LoadFromPackage(name);
  };
  assetLoader->LoadAssetBundle(*_host, url, abVersionModel->AbVersion(name), LoadProgress(),
                               Step(&GameRuntimeService::SetGameNormally), Bind(failed));
}

void GameRuntimeService::LoadFromPackage(std::string name) {
  assetLoader->LoadAssetBundleFile(*_host, configModel->LocalAssetBundlePath + "/" + name, LoadProgress(),
                                   Step(&GameRuntimeService::SetGameNormally));
}

// Both ways of fetching a bundle end here. Energy is charged only once a bundle has arrived, but
// before its description is read; if that fails, `_energySpent` keeps the retry from charging
// again.
void GameRuntimeService::SetGameNormally(AssetBundlePtr bundle) {
  if (!bundle) return Fail("qwv LoadOnFile error");
  SpendAndRecord();
  // The bundle must be stored before the description is asked for: `ReadDescription` takes the
  // music out of it, and `CleanUp` finds it here.
  resources->LevelAssetBundle = bundle;
  assetLoader->LoadAsset<TextAsset>(*_host, bundle, LevelDescription::JsonName(runModel->level),
                                    Step(&GameRuntimeService::ReadDescription),
                                    Step(+[](GameRuntimeService& self) { self.Fail("the level has no description"); }));
}

// A level entered from the story costs no energy and leaves no trace in the recent styles and
// difficulties.
void GameRuntimeService::SpendAndRecord() {
  if (runModel->PreScene == GameScene::Story) return;
  // The exchange comes before the VIP test, so the flag is set for a VIP too, and a later load by
  // this service doesn't charge even if that status has changed.
  if (!std::exchange(_energySpent, true) && !iapModel->IsVip()) {
    Log("qwv  energy spent ");
    powerModel->ConsumePower();
  }
  const std::shared_ptr<Level>& entry = runModel->LevelEntry();
  if (!entry) return;
  // The styles are read from the second feature group, so a level with fewer than two groups
  // records only its difficulty.
  if (entry->levelFtr.size() > 1) {
    for (int value : entry->levelFtr[1].ftr) {
      const MusicStyle style = LevelFtrToFavoriteStyle(value);
      usrDataModel->RecordRecentStyle(style);
      Log("Record style {0}", static_cast<int>(style));
    }
  }
  Log("Record diff {0}", static_cast<int>(entry->difficulty));
  usrDataModel->RecordRecentDiff(entry->difficulty);
}

void GameRuntimeService::ReadDescription(std::shared_ptr<TextAsset> description) {
  const std::optional<LevelJsonModel> level = LevelDescription::Read(description->text);
  if (!level) return Fail("the level's description is no JSON object");
  const AssetBundlePtr& bundle = resources->LevelAssetBundle;
  // A missing bundle gives null music, which `SetGame` refuses, so there is no separate failure
  // here.
  std::shared_ptr<AudioClip> music =
      bundle ? bundle->LoadAsset<AudioClip>(LevelDescription::MusicName(level->musicData.filename)) : nullptr;
  SetGame(*level, std::move(music));
}

void GameRuntimeService::LoadDesign() {
  const std::string prefix = DesignPath();
  assetLoader->LoadText(*_host, prefix + ".json", {}, Step(&GameRuntimeService::ReadDesign),
                        Step(+[](GameRuntimeService& self) { self.Fail("the design's description didn't come"); }),
                        true);
}

// The description is parsed before the music is requested, so a broken design fails without
// waiting for its audio.
void GameRuntimeService::ReadDesign(std::string text) {
  const std::optional<LevelJsonModel> level = LevelDescription::Read(text);
  if (!level) return Fail("the design's description is no JSON object");
  const std::string prefix = DesignPath();
  // The level is copied into the callback, because the local `level` is gone by the time the music
  // arrives.
  assetLoader->LoadAudioClip(*_host, prefix + ".mp3", LoadProgress(),
                             Bind([this, load = _load, level = *level](std::shared_ptr<AudioClip> music) {
                               if (load == _load) SetGame(level, std::move(music));
                             }),
                             Step(+[](GameRuntimeService& self) { self.Fail("the design's music didn't come"); }));
}

// Both checks come before anything is changed, so a refused level writes nothing to the resources
// or the run model and is still pending for `ReportAbandoned`.
void GameRuntimeService::SetGame(const LevelJsonModel& level, std::shared_ptr<AudioClip> music) {
  // A level that can't be played is refused before it reaches the track, where it would never end.
  if (const std::string refusal = LevelDescription::Refusal(level); !refusal.empty()) return Fail(refusal);
  if (!music) return Fail("the level has no music");

  resourceExtract->Dispatch(0);
  // The retry count is reported first and then zeroed, so the next level starts from 0.
  AnalyticsHelper::ReportLevelLoadFinish(SecondsSinceStart(), runModel->level, PlayerPrefs().GetInt(kRetryTimesKey, 0));
  PlayerPrefs().SetInt(kRetryTimesKey, 0);
  // From here on the load counts as finished for analytics, although the scene's pieces are still
  // to come: `ReportAbandoned` now returns at once.
  _pending = false;

  Log("qwv new watch");
  resources->SetAudioClip(std::move(music));
  LevelRunData data = LevelDescription::Build(level);
  resources->BeatModels = std::move(data.BeatModels);
  resources->FunctionBeatModels = std::move(data.FunctionBeatModels);
  resources->AmbientModels = std::move(data.AmbientModels);
  resources->BeatModelsCount = data.BeatModelsCount;
  resources->JiucaiModelsCount = data.JiucaiModelsCount;
  resources->LastBeatSeconds = data.LastBeatSeconds;
  runModel->CubeCount = data.BeatModelsCount;

  // `Refusal` has turned away a level without lighting, so there is a first entry. Calling this
  // with an unchecked level would break that.
  const AmbientModel& first = resources->AmbientModels.front();
  const std::shared_ptr<AmbientMatUsing> materials = ResFinder::ambientMatUsing();
  const std::optional<Color> tint = LevelDescription::PlayerTint(first);
  // The tint is absent if the lighting has too few slots. Then, or if the materials are missing or
  // too few, the material keeps its colour.
  if (tint && materials && materials->AmbientMatArr.size() > kPlayerGlowMaterial) {
    materials->AmbientMatArr[kPlayerGlowMaterial]->SetColor("_EmissionColor", *tint);
  }
  _particleColor = LevelDescription::ParticleColor(first);
  SetScene();
}

// Chooses the folders for the run's look, then queues all the pieces on one loader, so that a
// single progress value and a single completion cover them.
void GameRuntimeService::SetScene() {
  std::string sceneKey = runModel->RunScene();
  if (!themeModel->SceneEntriesDic.contains(sceneKey)) {
    LogError("Theme no key  {}", sceneKey);
    runModel->SetRunModelScene(kFallbackScene);
    // The key is read again after the fallback was set, so the lookups below follow what the run
    // model now holds.
    sceneKey = runModel->RunScene();
  }
  const SceneEntry* entry = themeModel->SceneEntriesDic.Find(sceneKey);
  // The fallback key may be missing from the themes as well; the folder is then "-1" itself.
  const std::string parkourId = entry ? entry->parkourId : kFallbackScene;
  // Each kind chooses its folder on its own. If only index 1 is special, the second-kind target
  // comes from `SpecialParkourList.at(1)`, while the cube and the sting stay in `parkourId`.
  const auto folder = [&](int index) {
    return dataModel->UseSpecial(index) ? configModel->SpecialParkourList.at(index).specialPath : parkourId;
  };
  // Cleared so that `OnScenePiecesDone` can't announce the scene of an earlier load if this one's
  // doesn't come.
  _sceneInstance = nullptr;

  CombinedLoader loader = assetLoader->Multi(*_host);
  // A full list of eight is kept, and then no sound is queued.
  if (resources->HitSounds.size() != kHitSoundCount) {
    // A list that an earlier load left half full is loaded again.
    resources->HitSounds.clear();
    for (int number = 1; number <= kHitSoundCount; ++number) {
      loader.InjectTask<AudioClip>(HitSoundPath(number), Bind([this](std::shared_ptr<AudioClip> clip) {
                                     resources->HitSounds.push_back(clip);
                                   }));
    }
  }
  const auto taskError = [](std::string what) { return [what] { LogError("qwv  InjectTaskError: {}", what); }; };
  // The track and the scene are instantiated as they arrive; the pieces after them are only stored
  // as templates.
  loader.InjectTask<Node>(ParkourView::kTemplatePath, Bind([this](std::shared_ptr<Node> track) {
                            resources->GameRunningView = track->Instantiate(_context->contextView);
                          }));
  loader.InjectTask<Node>(kScenePrefix + runModel->ParkourType(), Bind([this](std::shared_ptr<Node> scene) {
                            _sceneInstance = scene->Instantiate(sceneParts->background);
                          }),
                          taskError(kScenePrefix + ("scene_" + sceneKey)));
  const std::string cubePath = PlatformSetting::GetParkourPath(folder(kSpecialCube), "Cube");
  loader.InjectTask<Node>(cubePath, Bind([this](std::shared_ptr<Node> cube) { resources->BeatBlockObj = cube; }),
                          taskError(cubePath));
  const std::string jiucaiPath = PlatformSetting::GetParkourPath(folder(kSpecialJiucai), "Jiucai");
  loader.InjectTask<Node>(jiucaiPath, Bind([this](std::shared_ptr<Node> jiucai) { resources->JiucaiObj = jiucai; }),
                          taskError(jiucaiPath));
  loader.InjectTask<Node>(PlatformSetting::GetParkourPath(folder(kSpecialSting), "Sting"),
                          Bind([this](std::shared_ptr<Node> sting) { resources->StingObj = sting; }),
                          taskError("Parkour/" + parkourId + "Sting"));
  loader.InjectTask<Node>(kMissIconPath, Bind([this](std::shared_ptr<Node> icon) { resources->MissIconObj = icon; }));
  for (const GameBeatLabel::Label label : {GameBeatLabel::FakeCubeDefault, GameBeatLabel::FakeStingDefault}) {
    // `label` is captured by value, since the loop variable changes before the callback runs. Its
    // text is the key under which the prefab is found.
    loader.InjectTask<Node>(PlatformSetting::GetFakePath(label), Bind([this, label](std::shared_ptr<Node> fake) {
                              resources->FakePrefabObj[std::string(label)] = fake;
                            }));
  }
  loader.Load(Bind([this](float share) { resourceExtract->Dispatch(share); }), Step(&GameRuntimeService::OnScenePieces),
              Bind([] { LogError("qwv  InjectTaskError: the scene's pieces"); }),
              Step(&GameRuntimeService::OnScenePiecesDone));
}

// The state is set last, so that listeners to `LoadingFinish` already find the start time, the
// coin amount and the record flags of this run.
void GameRuntimeService::OnScenePieces() {
  sceneParts->background->Add<SaberSceneView>();
  if (resources->GameRunningView) resources->GameRunningView->Add<ParkourView>();
  runModel->StartGameDateTime = TimeTool::CurTime();
  runModel->UsrInitialCoinAmount = dataModel->UsrCoin();
  const UsrLevelData* record = usrDataModel->usrLevelData.Find(runModel->level);
  // A level without a record counts as neither a full combo nor passed, and passed means exactly
  // five stars.
  runModel->HaveFC = record && record->isFullCombo;
  runModel->HavePass = record && record->star == kMaxStars;
  gameStateModel->SetState(GameState::LoadingFinish);
}

// The instance is null if the scene's piece failed, so listeners must allow for that. The colour
// is announced only if the level's first lighting gives one.
void GameRuntimeService::OnScenePiecesDone() {
  Log("firstColor");
  sceneLoadComplete->Dispatch(_sceneInstance);
  if (_particleColor) initParticleColor->Dispatch(*_particleColor);
}

// The state comes before the signal: `CleanUp` answers `LoadError` by ending the load and
// resetting the resources. `_pending` stays true, so leaving after the error is still reported.
void GameRuntimeService::Fail(std::string why) {
  LogError("qwv level {} can't be played: {}", runModel->level, why);
  gameStateModel->SetState(GameState::LoadError);
  gameLoadError->Dispatch();
}

void GameRuntimeService::CleanUp(GameState state) {
  if (state != GameState::Complete && state != GameState::LoadError && state != GameState::LoadTerminate) return;
  // What is still on its way belongs to a load that has ended.
  ++_load;
  // Freeing a song's worth of bytes is a good share of a step, and the step that completes a run settles it, the next
  // shows its result: the bundle is unloaded now, its music silenced with it, and what it held goes after those two.
  if (resources->LevelAssetBundle)
    StartRoutine(FreeAfterTheResult(std::make_shared<AssetBundle>(*resources->LevelAssetBundle)));
  // This must follow the copy above, which lets the routine hold the bundle's contents past the
  // reset.
  resources->Reset();
}

// `held` is taken by value, so the suspended coroutine owns it through both frames and doesn't
// depend on the service.
Routine GameRuntimeService::FreeAfterTheResult(AssetBundlePtr held) {
  co_await NextFrame();
  co_await NextFrame();
  held.reset();
}

// A missing key reads as 0, so two retries store 1 and then 2.
void GameRuntimeService::CountRetry() {
  PlayerPrefs().SetInt(kRetryTimesKey, PlayerPrefs().GetInt(kRetryTimesKey, 0) + 1);
}

// The exchange lets one load be reported as failed at most once, and not at all after `SetGame`
// has accepted it.
void GameRuntimeService::ReportAbandoned() {
  // Also after a load error, so that the next level's load doesn't inherit the count.
  if (!std::exchange(_pending, false)) return;
  AnalyticsHelper::ReportLevelLoadFail(SecondsSinceStart(), runModel->level, PlayerPrefs().GetInt(kRetryTimesKey, 0));
  PlayerPrefs().SetInt(kRetryTimesKey, 0);
}

std::function<void(float)> GameRuntimeService::LoadProgress() {
  return Bind([this](float share) { gameLoad->Dispatch(share); });
}

// For level 12 this ends in "/level12", to which the callers add ".json" or ".mp3".
std::string GameRuntimeService::DesignPath() const {
  return debugModel->DesignServerHost + "/level" + std::to_string(debugModel->DesignLevel);
}

double GameRuntimeService::SecondsSinceStart() const { return (TimeTool::CurTime() - _startTime).TotalSeconds(); }

}  // namespace marvolune
