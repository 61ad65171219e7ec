#include "data/splash/splash_mediator.h"

#include "app/clock/real_time.h"
#include "app/signals/app_signals.h"
#include "app/signals/log_signal.h"
#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "data/config/config_cache.h"
#include "data/config/config_model.h"
#include "data/config/flavor.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "data/splash/performance_run_score.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "menu/language/global_parameters_model.h"
#include "popups/framework/pop_model.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/remote_config_helper.h"

namespace marvolune {
namespace {

// Long enough to read the flashing-lights notice; a tap puts it away sooner.
constexpr double kNoticeSeconds = 3;

}  // namespace

// The start-up is a chain of steps, each begun when the one before has ended. This is the one place that orders it:
//  1. the clock: the mapping decides by the network's time (a new day, songs released, notices and offers in their
//     time), so it waits for the time, or for the word that there is none;
//  2. the machine's class, for the render quality; it needs only the save;
//  3. the version file, which says which configuration files the server has newer;
//  4. the update of those files, and the mapping of them all, in the order that `MapConfiguration` gives and explains;
//  5. the player's ad group and the choice of styles, which read the configuration and the catalogue just mapped;
//  6. the first scene, since a beginner's first song follows the styles chosen.
void SplashMediator::OnRegister() {
  runModel->SetCurScene(GameScene::Splash);
  Listen(*loadProgress, &SplashMediator::RequestProgress);
  // Progress shows only while something is downloaded: the packaged copies load too quickly to need it.
  Listen(*extractProgress, [this](float done) {
    if (UsesLocalCopies()) view->ShowProgress("SplashCanvas/Loading song data", done);
  });
  Listen(*extractError, [this] { logSignal->Dispatch({LogType::Log, "SplashMediator ExtractError"}); });

  Listen(*performanceScored, [this] { request->Dispatch(); });  // 2 to 3
  Listen(*loadSuccess, [this] { extract->Dispatch(); });        // 3 to 4
  Listen(*extractSuccess, &SplashMediator::ExtractSuccess);     // 4 to 5, and to 6 unless the styles are asked for
  Listen(*styleChosen, &SplashMediator::CheckNextStep);         // 5 to 6

  view->Init();
  const bool warning = usrDataModel->ShowWarningTimes++ < kStartsWithWarning;
  view->ShowWarning(warning);
  if (warning) _noticeUntil = Time::Now() + kNoticeSeconds;
  // Last: a clock that has answered already begins the chain at once. 1 to 2.
  RealTime::OnTimeReceiveCallBack(Bind(&SplashMediator::OnTimeReceived));
}

void SplashMediator::OnTimeReceived() {
  ++usrDataModel->SessionCount;
  syncUsrData->Dispatch();
  globalParameters->OnEnable();
  Resources::Instantiate(PerformanceRunScoreView::kTemplate, object);
}

void SplashMediator::RequestProgress(float done, RequestCategory category) {
  if (!HasServer()) return;
  view->ShowProgress(category == RequestCategory::Config ? "SplashCanvas/Pulling" : "SplashCanvas/Downloading", done);
}

void SplashMediator::ExtractSuccess() {
  SettleAdsGroup();
  ReportLoadFinished();
  StartRoutine(AfterTheNotice());
}

Routine SplashMediator::AfterTheNotice() {
  while (Time::Now() < _noticeUntil && !Input::Get().Pressed()) co_await NextFrame();
  if (usrDataModel->PassMusicStyleChoose || configModel->ForCheck()) {
    CheckNextStep();
  } else {
    view->HideProgress();
    view->HideAdvice();  // the notice has had its time; the styles popup would leave its lower lines showing
    popSignal->Open(PrefabsPaths::RecommendPop, object.Get<Canvas>());
  }
}

// Whether some file is older than the server's, because its download failed or was never made.
bool SplashMediator::UsesLocalCopies() {
  const ConfigVersion& version = RunTimeConfigModel::Instance().configVersion;
  using enum ConfigFileType;
  constexpr std::array kDownloaded{Config, LevelConf, HotLevelConfig, Notice, ZipConfig, ZipThumb};
  return std::ranges::any_of(kDownloaded, [&](ConfigFileType kind) {
    return ConfigTool::GetLoadingType(version, kind) == LoadingType::NetVer;
  });
}

bool SplashMediator::HasServer() { return !FlavorConfig::Instance().CurFlavor().cdnHost.empty(); }

void SplashMediator::ReportLoadFinished() {
  AnalyticsHelper::ReportAppLoadFinish(Time::Real(), UsesLocalCopies(), usrDataModel->PlayDay,
                                       TruncateToInt64(usrDataModel->PlaySeconds));
}

void SplashMediator::SettleAdsGroup() {
  IUsrDataModel& save = *usrDataModel;
  if (!std::exchange(save.HasStartApp, true)) save.IsNewAdsFeatureUser = !save.PassBeginnerGuide;
  if (Has(configModel->NewAdsFeatureUserIDList, save.SyncUsrId)) save.IsNewAdsFeatureUser = true;
  if (Has(configModel->OldAdsFeatureUserIDList, save.SyncUsrId)) save.IsNewAdsFeatureUser = false;
}

void SplashMediator::CheckNextStep() {
  const char* scene = usrDataModel->PassBeginnerGuide ? "MenuScene" : "GameScene";
  if (!usrDataModel->PassBeginnerGuide) PrepareBeginnerGame();
  if (Scenes::Has(scene)) loadScene->Dispatch(scene);
}

void SplashMediator::PrepareBeginnerGame() {
  int& level = configModel->BeginnerLevel;
  if (!configModel->ForCheck()) {
    const auto isPlayable = [this](int candidate) { return dataModel->SongEnable(candidate); };
    level = ChooseBeginnerLevel(configModel->recommendMusic, usrDataModel->PlayerChooseStyle, isPlayable, level);
  }
  runModel->level = level;
  runModel->SetLevelEntry(dataModel->GetLevel(level));
  usrDataModel->LastPlayLevel = level;
  usrDataModel->BeginnerNoAdTime =
      RemoteConfigHelper::GetABTest("beginner_no_ad", configModel->BeginnerNoAd, configModel->IsOpenABTest);
  syncUsrData->Dispatch();
}

}  // namespace marvolune
