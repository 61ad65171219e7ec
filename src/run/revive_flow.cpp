/*
 * Runs the offer to revive after a death until the run either goes on or is complete.
 * WaitingRevive resets the offer and fills its panel, ReviveCountDown takes time off it, and
 * EndOffer may put an interstitial and a no-ads popup before the Complete state. ReviveAd leads
 * the other way, to PressReviveBtn, at once or through a rewarded ad. Two flags in the shared run
 * record, reviveWatchLater and firstNormalRevive, allow one revive whose ad is put off;
 * OwesDeferredAd and PlayDeferredAd settle it later.
 */
#include "run/revive_flow.h"

#include <cmath>

#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/state/game_performance_model.h"
#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "data/config/config_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "level/game_state.h"
#include "popups/framework/pop_signals.h"
#include "run/interstitial_gate.h"
#include "run/no_ad_price.h"
#include "run/reward_formulas.h"
#include "run/run_record.h"
#include "run/run_scoring.h"
#include "run/run_screen.h"
#include "services/ads/ad_model.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

constexpr char kLevelRevive[] = "level_revive";
constexpr float kTapSeconds = 1;  // that a tap takes off the offer

}  // namespace

// The match is exact: any other text, "true" in lower case included, leaves the choice to the
// configured value.
bool ReviveWatchLaterFrom(std::string_view remote, bool configured) {
  if (remote == "True") return true;
  if (remote == "False") return false;
  return configured;
}

ReviveFlow::ReviveFlow(Owner& parent, RunRecord& run, RunScreen& screen, RunScoring& scoring, InterstitialGate& gate)
    : Owner(parent), _run(run), _screen(screen), _scoring(scoring), _gate(gate) {
  // While the player reads that no ad is ready, the offer's countdown holds, and the tap that closes the hint takes
  // no time off it.
  Listen(*noAdHint, [this](bool up) {
    _readingHint = up;
    if (!up) _hintClosedFrame = Time::Frame();
  });
}

void ReviveFlow::WaitingRevive() {
  ++DifDataOf(*usrDataModel, _run.level->difficulty).deathCount;
  syncUsrData->Dispatch();
  ++runModel->ShowRevivePopCount;
  _isSkipReviveCountDown = false;
  // An ad that paid for an earlier revive says nothing of this one.
  _isFinishedReviveAd = false;
  _remainReviveTime = ReviveTime;
  _run.reviveCountDown = true;

  _scoring.UpdateComboandCSNumPanel(false);
  _screen.UpdateDamagedImageActive(false);
  const std::optional<std::string> noAdPrice =
      NoAdPrice(*iapModel, usrDataModel->CurrentNoADPriceIndex, configModel->IsNoAdAddCoin);
  if (noAdPrice) _screen.ShowNoAdPrice(*noAdPrice);
  _screen.UpdateNoADPanelRevive(noAdPrice && !dataModel->IsNoAllAD());
  _screen.UpdateRevivePanelActive(true);
  _screen.UpdateReviveProgressSlider(performance->Star, _run.progress);
  // VIP and players without ads revive for free. Exactly one of the two buttons is active, and
  // ReviveAd makes the same test when it is pressed.
  const bool free = dataModel->IsVip() || dataModel->IsNoAllAD();
  _screen.UpdateVipReviveBtnActive(free);
  _screen.UpdateReviveBtnActive(!free);
}

void ReviveFlow::Tap() {
  if (_readingHint || Time::Frame() == _hintClosedFrame) return;
  // One tap is enough to make EndOffer treat the offer as given up rather than timed out, even if
  // the rest of the time then runs down by itself.
  _isSkipReviveCountDown = true;
  _remainReviveTime -= kTapSeconds;
}

void ReviveFlow::ReviveCountDown(float deltaSeconds) {
  if (_readingHint) return;
  if (_remainReviveTime > 0) {
    const float before = _remainReviveTime;
    _remainReviveTime -= deltaSeconds;
    _screen.UpdateResumeCoolTime(_remainReviveTime, ReviveTime);
    const int whole = static_cast<int>(std::trunc(_remainReviveTime));
    // A sound plays when the whole second changes: 2.01 to 1.99 plays the first clip, 1.01 to 0.99
    // the last one. Truncation keeps 0.01 to -0.01 at zero, where rounding down would give -1 and
    // play another sound.
    if (whole != static_cast<int>(std::trunc(before))) {
      PlayRunSound(*audioInject, _run, whole == 0 ? "sfx_countdown_2.mp3" : "sfx_countdown_1.mp3");
    }
    // The offer ends on the call after the time has run out, which is also how a tap that takes it
    // below zero ends it.
    return;
  }
  _run.reviveCountDown = false;
  EndOffer();
}

void ReviveFlow::EndOffer() {
  // What follows an interstitial: the no-ads popup if the gate wants it, with the revive panel
  // hidden beneath, and then the end of the run. The paths that skip the interstitial skip this
  // popup too.
  const auto then = [this] {
    if (_gate.CheckShowNoAdPop()) {
      _screen.UpdateRevivePanelActive(false);
      _gate.ShowNoAdPop(Bind(&ReviveFlow::AfterCountDownAd));
    } else {
      AfterCountDownAd();
    }
  };
  if (_isSkipReviveCountDown) {
    if (_gate.SkipInterstitial(InGameInterstitialLocation::SkipReviveCountDown)) {
      AfterCountDownAd();
    } else {
      _gate.Request("inter_revive_giveup", Bind(then));
    }
    return;
  }
  // The player has already used the revive with the put-off ad, so the end of the time brings no
  // interstitial.
  if (_run.reviveWatchLater && !_run.firstNormalRevive) {
    AfterCountDownAd();
  } else if (_gate.SkipInterstitial(InGameInterstitialLocation::AutoReviveCountDown)) {
    AfterCountDownAd();
  } else {
    _gate.Request("inter_revive_timesup", Bind(then));
  }
}

void ReviveFlow::AfterCountDownAd() {
  AnalyticsHelper::ReportLevelNoRevie(_run.deadBeat, _run.deadKey, runModel->level, runModel->ShowRevivePopCount,
                                      reward::ReportedProgress(runModel->Progress));
  // Complete is final for the offer: RunEnded reads it, so a late press on the revive button does
  // nothing.
  gameStateModel->SetState(GameState::Complete);
}

bool ReviveFlow::RunEnded() const { return gameStateModel->State() == GameState::Complete; }

void ReviveFlow::ReviveAd() {
  if (RunEnded()) return;
  // Lowered before each try, because the close callback uses it to tell an ad that paid from one
  // that was closed early.
  _isFinishedReviveAd = false;
  if (dataModel->IsNoAllAD() || dataModel->IsVip()) {
    _isFinishedReviveAd = true;
    PressReviveBtn();
    return;
  }
  // The first revive is given on credit: no ad plays now, and _isFinishedReviveAd stays false.
  if (_run.firstNormalRevive && _run.reviveWatchLater) {
    PressReviveBtn();
    return;
  }
  // Without an ad the offer stays up, and counts down again once the player has closed the hint.
  if (!RewardAdReady(*adModel, "revive", _screen.GetCanvas())) return;
  _run.reviveCountDown = false;
  PlayReviveAd(
      [this] {
        _isFinishedReviveAd = true;
        PressReviveBtn();
      },
      [this] {
        // Closed without a reward, the ad leads back to the offer. After a reward the state is
        // already Revive and must not be set back.
        if (!_isFinishedReviveAd) gameStateModel->SetState(GameState::WaitingRevive);
      });
}

void ReviveFlow::PlayReviveAd(Action given, Action close) {
  // An ad that was ready and then fails to play says so, and the offer comes back with its countdown.
  playAd->Dispatch(WithNoAdHint(
      RewardAdPlayModel{
          .PlacementId = "reward_revive",
          .RewardDidOpenCallback = {},
          .RewardDidClickCallback = {},
          .RewardDidCloseCallback = Bind(std::move(close)),
          .RewardDidGivenCallback = Bind([given = std::move(given)] {
            given();
            AnalyticsHelper::ReportAdRewardSuccess("revive");
          }),
      },
      _screen.GetCanvas()));
}

void ReviveFlow::PressReviveBtn() {
  _screen.SetSettingBtnEnable(false);
  _screen.UpdateRevivePanelActive(false);
  _run.reviveCountDown = false;
  gameStateModel->SetState(GameState::Revive);
  PlayerPrefs().SetInt(kLevelRevive, PlayerPrefs().GetInt(kLevelRevive) + 1);
}

void ReviveFlow::ReviveActiveReadyPanel() {
  if (_run.firstNormalRevive && _run.reviveWatchLater) {
    // The credit is used up here, not at the press, so ReviveAd asks for an ad from the next death
    // on.
    _run.firstNormalRevive = false;
    _screen.UpdateAdWatchLaterUI(true);
    _run.showAdWatchLaterUI = true;
  }
  if (gameStateModel->State() != GameState::UiPause) _screen.UpdateGameReadyPanelActive(true);
}

bool ReviveFlow::OwesDeferredAd() {
  // An ad counts as owed only while one is ready to play; otherwise the answer is no.
  return _run.reviveWatchLater && !_run.firstNormalRevive && adModel->IsRewardReady();
}

void ReviveFlow::PlayDeferredAd(Action gameOver) {
  // The reward and the close of one ad may both call back, so both share a single action. It is
  // emptied before it runs, and the second callback finds nothing to do.
  auto once = std::make_shared<Action>(std::move(gameOver));
  const auto run = [once] {
    if (*once) std::exchange(*once, {})();
  };
  PlayReviveAd(run, run);
}

void ReviveFlow::PauseForOffer() { _run.reviveCountDown = false; }

void ReviveFlow::AfterNoAdOffer() {
  if (dataModel->IsNoAllAD()) {
    // Removing the ads in the popup counts as a finished ad and revives the player. Otherwise the
    // offer starts again, unless an ad has already paid for the revive.
    _isFinishedReviveAd = true;
    PressReviveBtn();
  } else if (!_isFinishedReviveAd) {
    gameStateModel->SetState(GameState::WaitingRevive);
  }
}

}  // namespace marvolune
