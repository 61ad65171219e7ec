#pragma once

#include "catalogue/style_choice.h"
#include "data/splash/splash_signals.h"
#include "data/splash/splash_view.h"

namespace marvolune {

class IConfigModel;
class IDataModel;
class IGlobalParametersModel;
class IRunModel;
class IUsrDataModel;
struct LoadSceneSignal;
struct LogSignal;
struct PerformanceRunScoreSignal;
struct PopSignal;
struct SyncUsrDataSignal;

// The start-up sequence, from the clock to the first scene; `OnRegister` orders its steps and says why.
class SplashMediator : public Mediator<SplashView> {
 public:
  // The first starts show the flashing-lights notice; later ones go on without it.
  static constexpr int kStartsWithWarning = 5;

 private:
  void OnRegister() override;

  void OnTimeReceived();
  void RequestProgress(float done, RequestCategory category);
  void ExtractSuccess();
  Routine AfterTheNotice();
  void SettleAdsGroup();
  void CheckNextStep();
  void PrepareBeginnerGame();
  static bool UsesLocalCopies();
  static bool HasServer();
  void ReportLoadFinished();

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IGlobalParametersModel> globalParameters;
  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usrDataModel;

  Inject<RequestSignal> request;
  Inject<SplashLoadProgressSignal> loadProgress;
  Inject<SplashLoadSuccessSignal> loadSuccess;
  Inject<ExtractSignal> extract;
  Inject<SplashExtractProgressSignal> extractProgress;
  Inject<SplashExtractSuccessSignal> extractSuccess;
  Inject<SplashExtractErrorSignal> extractError;
  Inject<PerformanceRunScoreSignal> performanceScored;
  Inject<ChooseStyleCompleteSignal> styleChosen;
  Inject<LoadSceneSignal> loadScene;
  Inject<LogSignal> logSignal;
  Inject<PopSignal> popSignal;
  Inject<SyncUsrDataSignal> syncUsrData;

  double _noticeUntil = 0;  // game time, in seconds, until which the flashing-lights notice stays in front
};

}  // namespace marvolune
