/*
 * Translates each state of the run into what the screen, the scoring, the emote and the revive
 * offer do, and turns the pause button and the app's moves to and from the background into new
 * states. Where to go from a state is decided by the pause rules; this code asks them and sets the
 * answer. Some states are mere passages, from which the next one is set at once. The end of a run
 * is handed to the settlement, directly or after the owed revive ad.
 */
#include "run/run_reactions.h"

#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/state/game_performance_model.h"
#include "app/state/run_model.h"
#include "app/util/color_tool.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "level/level_signals.h"
#include "platform/analytics/rating_prompt.h"
#include "popups/framework/pop_model.h"
#include "run/interstitial_gate.h"
#include "run/pause_rules.h"
#include "run/revive_flow.h"
#include "run/run_record.h"
#include "run/run_scoring.h"
#include "run/run_screen.h"
#include "run/settlement.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
RunReactions::RunReactions(Owner& parent, Object& host, RunRecord& run, RunScreen& screen, RunScoring& scoring,
                           ReviveFlow& revive, InterstitialGate& gate, Settlement& settlement)
    : Owner(parent),
      _host(host),
      _run(run),
      _screen(screen),
      _scoring(scoring),
      _revive(revive),
      _gate(gate),
      _settlement(settlement) {}

void RunReactions::GameStateUpdate(GameState state) {
  using enum GameState;
  // Enabled first for every state, then disabled again in WaitingRevive and Revive. Any other
  // state thus restores the button without a line of its own.
  _screen.SetSettingBtnEnable(true);
  switch (state) {
    case LoadingFinish:
      if (!usrDataModel->PassBeginnerGuide) AnalyticsHelper::ReportGuidanceTrigger("load_level_finish");
      ShowBeginnerLevelInfo();
      ShowLevelInfo();
      _screen.UpdateGameLoadingPanelActive(false);
      break;
    case InEquipment:
      _screen.ActiveGameUiLayer(true);
      // The permission comes before the request, since RunMeme shows nothing while emotes are not
      // allowed. Running withdraws both in the same order, and the request with false still hides
      // the emote.
      memeSwitch->Dispatch(true);
      showMeme->Dispatch(true, MemeType::START);
      _scoring.ActiveInGameSetUi(true);
      // The hits, stars and coins of a previous game would otherwise count on in this one.
      performance->Reset();
      _scoring.InitMissIcon(_host);
      break;
    case LReady:
      _run.startScNum = dataModel->UsrScProp();
      _screen.GameStartMovePanel();
      break;
    case Running:
      if (!usrDataModel->CutStingOff && dataModel->UsrScProp() > 0) _screen.SetUseCSState(false);
      _screen.ActiveGameUiLayer(false);
      memeSwitch->Dispatch(false);
      showMeme->Dispatch(false, MemeType::START);
      _scoring.ActiveInGameSetUi(true);
      // Running hides the notice of the owed ad, but leaves showAdWatchLaterUI alone, so that the
      // ready panel after a pause can bring it back.
      _screen.UpdateAdWatchLaterUI(false);
      _scoring.UpdateComboandCSNumPanel(true);
      _screen.UpdateAdPlayOnlyUi(false);
      _screen.UpdateProgressSliderActive(true);
      _screen.UpdateBeginnerPanel(false);
      break;
    case Dead:
      _screen.UpdateDamagedImageActive(true);
      _screen.UpdateScoreTextActive(false);
      break;
    case WaitingRevive:
      _screen.SetSettingBtnEnable(false);
      _revive.WaitingRevive();
      break;
    case Revive:
      _screen.UpdateDamagedImageActive(false);
      _screen.SetSettingBtnEnable(false);
      _screen.UpdateGameReadyPanelActive(false);
      _scoring.UpdateComboandCSNumPanel(true);
      break;
    case Complete: OnComplete(); break;
    case SysPPause: _screen.UpdateScoreTextActive(false); break;
    case SysPResume:
    case UiResume:
      // Both kinds of resume lead to the ready panel and PReady rather than straight back into
      // Running, so the player gets a moment before the run goes on.
      _screen.UpdateGameReadyPanelActive(true);
      if (_run.showAdWatchLaterUI) _screen.UpdateAdWatchLaterUI(true);
      gameStateModel->SetState(PReady);
      break;
    case SysRPause:
      // A countdown that a popup had stopped stays stopped when the game comes back.
      _countdownWasRunning = _run.reviveCountDown;
      _run.reviveCountDown = false;
      break;
    // Pairs with SysRPause, which must have come first: the flag kept there is what is put back.
    // An offer that was counting goes on counting, and one held by a popup stays held.
    case SysRResume: _run.reviveCountDown = _countdownWasRunning; break;
    default: break;
  }
  // Reached after the switch for states without a case too, so the sparkle is switched for each
  // state that comes in.
  clickBling->Dispatch(pause::SparkleIn(state));
}

void RunReactions::OnComplete() {
  // The store's rating prompt counts finished runs, and the menu asks it later whether its time has come.
  if (auto* rating = Engine::Current().host.Find<platform::RatingPrompt>()) rating->CountEvent();
  _screen.UpdateScoreTextActive(false);
  // Asked only for its notes: this place never shows an interstitial.
  _gate.SkipInterstitial(InGameInterstitialLocation::InterWatchLaterCn);
  // Keeps a run that is already settled from being paid a second time.
  if (_settlement.Settled()) return;
  if (_revive.OwesDeferredAd()) {
    // GameOver runs only when the ad pays or closes. Until then the run is Complete but not
    // settled, which is the gap that RunExit waits out.
    _revive.PlayDeferredAd(Bind([this] { _settlement.GameOver(); }));
  } else {
    _settlement.GameOver();
  }
}

void RunReactions::ClearHudForEndPose() {
  _screen.UpdateScoreTextActive(false);
  _scoring.UpdateComboandCSNumPanel(false);
  _screen.UpdateProgressSliderActive(false);
  _scoring.ActiveInGameSetUi(false);
}

void RunReactions::SetClick() {
  // The button stands until the result replaces it, a step after the run was settled.
  if (_settlement.Settled()) return;
  // Without the settings nothing would lift the pause.
  UpdateGameUiState(true);
  showMeme->Dispatch(false, MemeType::START);
  // The close action undoes the pause set above, so it has to go with the popup on each opening.
  // The level is read when the settings close, not when they open.
  SettingPopExtraDataModel settings{.InGame = true, .CloseAction = Bind([this] {
                                                      AnalyticsHelper::ReportClickLevelStopReturnLevel(runModel->level);
                                                      UpdateGameUiState(false);
                                                    })};
  popSignal->Open(PrefabsPaths::SettingPop, _screen.GetCanvas(), std::move(settings), PopCaching::DontCache);
  AnalyticsHelper::ReportClickLevelStopIcon(runModel->level);
}

void RunReactions::UpdateGameUiState(bool uiPause) {
  // An empty answer means that the pause or resume does not apply in the present state, and the
  // state is left as it is.
  if (const auto target = pause::UiTarget(gameStateModel->State(), gameStateModel->PreState, uiPause)) {
    gameStateModel->SetState(*target);
  }
}

void RunReactions::ApplicationToBackground(bool background) {
  // A full-screen ad can itself send the app to the background; that must not pause or resume the
  // run.
  if (runModel->IsPlayAd) return;
  const auto target = pause::BackgroundTarget(gameStateModel->State(), background);
  if (!target) return;
  gameStateModel->SetState(*target);
  // SysRResume is only passed through, to give the countdown its flag back. The state then goes on
  // to Dead, whose case does not open the offer anew, as WaitingRevive would.
  if (*target == GameState::SysRResume) gameStateModel->SetState(GameState::Dead);
}

void RunReactions::ShowBeginnerLevelInfo() {
  // This guard and the one in ShowLevelInfo are opposites, so both can be called in a row and just
  // one fills the ready screen.
  if (usrDataModel->PassBeginnerGuide) return;
  _screen.ActiveStoreBtn(false);
  _screen.UpdateBeginnerLevelInfo(_run.level->title, _run.level->artist);
}

void RunReactions::ShowLevelInfo() {
  if (!usrDataModel->PassBeginnerGuide) return;
  _screen.ActiveStoreBtn(usrDataModel->GamesCount > 1);
  const int difficulty = static_cast<int>(_run.level->difficulty);
  // Checked before the term and colour are looked up by index. A difficulty outside the range gets
  // an empty label in white.
  const bool known = difficulty >= 0 && difficulty < kDifficultyCount;
  const std::string label = known ? Translate(DifficaltTool::DifTerm(difficulty)) : std::string();
  _screen.UpdateLevelInfo(_run.level->title, label, known ? DifficaltTool::DifColor(difficulty) : kWhite);
}

}  // namespace marvolune
