#pragma once

#include <string>

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IAdModel;
class IConfigModel;
class IDataModel;
class IRunModel;
class IUsrDataModel;
class RunScreen;
struct PlayAdSignal;
struct PopSignal;
struct RunRecord;
struct SyncUsrDataSignal;

// The places of a run where an interstitial may show.
enum class InGameInterstitialLocation {
  BackToMenu,
  GameRestart,
  SkipReviveCountDown,
  AutoReviveCountDown,
  InterWatchLaterCn
};

// The run's own rules for interstitials, asked before the ad service applies its rules; and the no-ads offer that
// follows some of them.
class InterstitialGate : public Owner {
 public:
  InterstitialGate(Owner& parent, RunRecord& run, RunScreen& screen);

  // True: no interstitial is asked for. Notes the placement that was asked about, and reports one that isn't loaded.
  bool SkipInterstitial(InGameInterstitialLocation location);
  // Asks the ad service for the interstitial, and goes on with `then` once it has closed or was declined: by way of
  // the no-ads offer when that is due.
  void Request(const std::string& placement, Action then);
  // Whether the no-ads offer is due after today's interstitials; counts it when it is.
  bool CheckShowNoAdPop();
  // The offer runs `then` when it closes.
  void ShowNoAdPop(Action then);

 private:
  void Continue(Action then);

  RunRecord& _run;
  RunScreen& _screen;

  Inject<IAdModel> adModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<PlayAdSignal> playAd;
  Inject<PopSignal> popSignal;
  Inject<SyncUsrDataSignal> syncUsrData;
};

}  // namespace marvolune
