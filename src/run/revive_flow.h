#pragma once

#include <string_view>

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IAdModel;
class IConfigModel;
class IDataModel;
class IGameStateModel;
class IIAPModel;
class IRunModel;
class IUsrDataModel;
class InterstitialGate;
class RunScoring;
class RunScreen;
struct AudioInjectSignal;
struct IGamePerformanceModel;
struct PlayAdSignal;
struct RunRecord;
struct NoAdHintSignal;
struct SyncUsrDataSignal;

// The offer to revive after a death: five seconds in which an ad, VIP or the removal of all ads buys another life.
// In the watch-later variant the run's first revive is free at once, and its ad is played when the level ends.
class ReviveFlow : public Owner {
 public:
  static constexpr float ReviveTime = 5.0f;  // seconds

  ReviveFlow(Owner& parent, RunRecord& run, RunScreen& screen, RunScoring& scoring, InterstitialGate& gate);

  // Opens the offer.
  void WaitingRevive();
  // A tap during the offer gives it up, and takes a second off it.
  void Tap();
  // One frame of the countdown.
  void ReviveCountDown(float deltaSeconds);
  // The revive button. Once the run has ended, the offer stands until the result replaces it, and answers no more.
  void ReviveAd();
  bool RunEnded() const;
  // Takes the revive.
  void PressReviveBtn();
  // The runner is back on its feet.
  void ReviveActiveReadyPanel();
  // Ends the level without a revive.
  void AfterCountDownAd();

  // Whether the level's end owes the watch-later ad.
  bool OwesDeferredAd();
  // Plays it, and runs `gameOver` once, when the ad pays or closes.
  void PlayDeferredAd(Action gameOver);

  // The no-ads offer of the revive panel: the countdown waits while it is open.
  void PauseForOffer();
  // It closed: a purchase of the removal of all ads revives, anything else offers again.
  void AfterNoAdOffer();

  float remainReviveTime() const { return _remainReviveTime; }
  bool skipped() const { return _isSkipReviveCountDown; }

 private:
  void PlayReviveAd(Action given, Action close);
  void EndOffer();

  RunRecord& _run;
  RunScreen& _screen;
  RunScoring& _scoring;
  InterstitialGate& _gate;
  float _remainReviveTime = ReviveTime;
  bool _isSkipReviveCountDown = false;
  bool _isFinishedReviveAd = false;
  bool _readingHint = false;
  int64_t _hintClosedFrame = -1;  // the frame in which the no-ad hint closed

  Inject<IConfigModel> configModel;
  Inject<IAdModel> adModel;
  Inject<IDataModel> dataModel;
  Inject<IGameStateModel> gameStateModel;
  Inject<IIAPModel> iapModel;
  Inject<IGamePerformanceModel> performance;
  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<AudioInjectSignal> audioInject;
  Inject<PlayAdSignal> playAd;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<NoAdHintSignal> noAdHint;
};

// The remote switch of the watch-later variant: "True" or "False", and anything else leaves the configured default.
bool ReviveWatchLaterFrom(std::string_view remote, bool configured);

}  // namespace marvolune
