/*
 * Ends a run in two steps joined by one value. `GameOver` has `Settle` count the game, pay the
 * rewards and report, and gathers the outcome in `Shown`; a routine hands that to the screen a
 * frame later. The performance record is both input and output: its stars and hits decide the
 * payments, and the amounts paid are written back for the result. `Settle` therefore depends on
 * its order, as payments come before the balances are read, and the report comes before the revive
 * count is cleared.
 */
#include "run/settlement.h"

#include <algorithm>

#include "app/clock/time_tool.h"
#include "app/sound/audio_inject.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/debug_model.h"
#include "app/state/game_performance_model.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/util/player_prefs.h"
#include "data/config/config_model.h"
#include "data/config/prefs_keys.h"
#include "data/loading/thumb_cache_model.h"
#include "data/save/save_services.h"
#include "data/save/save_signals.h"
#include "engine/core/log.h"
#include "level/run_level_resources_model.h"
#include "popups/settings/pause_signals.h"
#include "run/level_rewards.h"
#include "run/reward_formulas.h"
#include "run/run_record.h"
#include "run/run_scoring.h"
#include "run/run_screen.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

constexpr char kRecommendOnlySwitchTab[] = "recommend_only_switch_tab";
constexpr char kLevelPath[] = "level_path";
constexpr char kLevelRevive[] = "level_revive";
constexpr int kAdPlayOnlyKeepStars = 3;  // an ad's one play of a song keeps it from this many stars
constexpr int kBpGamesBefore = 2;        // games a player finishes before the battle pass pays

bool TestFullCombo() { return PlayerPrefsTool::CheckDubugeIntKeyBool(EditorDebugKey::TestFC); }

// Adds `exp` to the running season, and notes where its bar stood before and where it stands now.
void AddSeasonExp(IBpModel& bp, int exp, BattlePassResult& result) {
  const int season = bp.CurSeason.id;
  // Read before `SetSeasonData`, so that the result holds both ends of the bar's move; read later,
  // the two would be the same.
  const IBpModel::ExpData before = bp.GetExpData(season);
  bp.SetSeasonData(season, exp);
  const IBpModel::ExpData after = bp.GetExpData(season);
  result.seasonActive = true;
  result.rewardExp = exp;
  result.curExp = after.curExp, result.nxtLevelExp = after.nxtLevelExp, result.nxtLevel = after.nxtLevel;
  result.curExpBefore = before.curExp, result.nxtLevelExpBefore = before.nxtLevelExp;
  result.nxtLevelBefore = before.nxtLevel;
  result.availablePassRewardsCount = static_cast<int>(bp.AvailablePassRewards(season).size());
}

}  // namespace

// The four references are kept, not owned. They must outlive the settlement, which still uses the
// screen and the scoring a frame after `GameOver`.
Settlement::Settlement(Owner& parent, RunRecord& run, RunScreen& screen, RunScoring& scoring,
                       LevelRewards& levelRewards)
    : Owner(parent), _run(run), _screen(screen), _scoring(scoring), _levelRewards(levelRewards) {}

void Settlement::AfterSettled(Action then) {
  if (_settled) {
    then();
  } else {
    _afterSettled.push_back(std::move(then));
  }
}

void Settlement::GameOver() {
  if (_settled) return;
  // Set before anything is paid, so that a `GameOver` reached from within the settling returns at
  // once and doesn't pay again.
  _settled = true;
  // The score, the rewards and the pass's experience each ask for a save; the disk sees one, as this returns.
  const SaveTogether saveOnce(*saveService);
  // `Settle` is an argument here, so it runs to its end before the routine starts; only the
  // showing waits.
  StartRoutine(ShowResultNextStep(Settle()));
  // The list is moved out of the member first, so the loop walks its own copy and the callbacks
  // are released afterwards. They run before the result shows and while `saveOnce` still holds, so
  // saves they ask for join the same one.
  for (Action& then : std::exchange(_afterSettled, {})) then();
}

Settlement::Shown Settlement::Settle() {
  IUsrDataModel& usr = *usrDataModel;
  IGamePerformanceModel& record = *performance;
  const int level = runModel->level;

  PlayerPrefs().SetInt(kRecommendOnlySwitchTab, 0);
  ++sessionModel->PlayCount;
  // A 1 under this key keeps the run out of `GamesCount`; clearing it below limits that to a
  // single run. The count must rise before `AddRunBpExp`, which compares it with `kBpGamesBefore`.
  if (PlayerPrefs().GetInt(kPauseOverKey) != 1) {
    ++usr.GamesCount;
    Log("GameCount {}", usr.GamesCount);
  }
  PlayerPrefs().SetInt(kPauseOverKey, 0);

  runModel->IsGamingUnlock = false;
  ++sessionModel->ShowGameCompleteNoADPanelCount;
  usr.IsTripleCoin = true;
  // The flag is cleared below whatever the stars, so it must be read first: 3 stars keep the song,
  // 2 don't.
  if (runModel->IsAdPlayOnly && record.Star >= kAdPlayOnlyKeepStars) {
    PlayerPrefs().SetString(RewardCauseKey::Level, "other");
    dataModel->GetReward(PassRewardType::Level, level, true);
  }
  runModel->IsAdPlayOnly = false;

  // Pays experience, coins and diamonds too, so it must come before the amounts and balances are
  // read below.
  Shown shown{.best = CalculateScore()};
  // In a level of 120 beats a combo of 120 is full, one of 119 isn't. The debug key can force it.
  shown.fullCombo = record.Combo >= runLevelResources->BeatModelsCount || TestFullCombo();
  runLevelResources->IsFullCombo = shown.fullCombo;
  // A full combo earns both rewards whatever the stars; the highest star count without one earns
  // only the reward for passing.
  if (shown.fullCombo) {
    _levelRewards.FullCombolAction(level);
    _levelRewards.PassLevelAction(level);
  } else if (record.Star == reward::kMaxStars) {
    _levelRewards.PassLevelAction(level);
  }
  AddRunBpExp();

  shown.star = record.Star;
  shown.coin = record.Coin, shown.coinBalance = dataModel->UsrCoin();
  shown.diamond = record.Diamond, shown.diamondBalance = dataModel->UsrDiamond();
  shown.passExp = _run.battlePass.rewardExp;
  shown.restDiamondAds = configModel->DailyGameOverAdsDiamondLimit - usr.DailyGameOverAdsDiamondTimes;
  // Stays empty during the beginner's guide, and `ShowResult` then skips its call. A run begun
  // with 5 props gives true if 5 are left, false if 4 are.
  if (usr.PassBeginnerGuide) shown.noStingSpent = _run.startScNum == dataModel->UsrScProp();

  if (runModel->PreScene == GameScene::Story && record.Star == reward::kMaxStars) {
    runModel->BackStoryStage = runModel->NextStoryStage;
    Log("Complete {}", runModel->BackStoryStage);
  }
  // Must follow `CalculateScore`, which counts this play, and precede the reset of `kLevelRevive`,
  // which the report reads.
  ReportLevelOver(shown.fullCombo);
  if (!usr.PassBeginnerGuide) AnalyticsHelper::ReportGuidanceTrigger("level_finish");
  if (!usr.ReportBeginner) {
    usr.ReportBeginner = true;
    // The dispatch in `CalculateScore` came before this flag was set, so the change needs its own.
    syncUsrData->Dispatch();
  }
  PlayerPrefs().SetInt(kLevelRevive, 0);
  return shown;
}

// Until then the run's controls stay as they stood, so that the last picture of the run isn't followed by one of
// neither; the revive offer and the pause button no longer answer.
Routine Settlement::ShowResultNextStep(Shown shown) {
  // `shown` was passed by value and lives in the routine across this wait; a reference would
  // dangle once `GameOver` had returned.
  co_await NextFrame();
  ShowResult(shown);
}

void Settlement::ShowResult(const Shown& shown) {
  _scoring.UpdateComboandCSNumPanel(false);
  _screen.UpdateProgressSliderActive(false);
  _screen.UpdateRevivePanelActive(false);
  _screen.UpdateGameCompletePanelActive(true);
  _scoring.ActiveInGameSetUi(false);
  _screen.UpdateDiamondAdsBtnActive(shown.restDiamondAds > 0);
  _screen.SetRestExtraDiamondTimes(shown.restDiamondAds);
  _screen.UpdateGameCompleteData(*_run.level, shown.star, shown.best.isNewScore, static_cast<int>(shown.best.score),
                                 shown.fullCombo, static_cast<int>(shown.best.combo), shown.coin, shown.coinBalance,
                                 shown.diamond, shown.diamondBalance);
  _screen.UpdateExp(shown.passExp);
  if (shown.noStingSpent) _screen.SetCutStingEndONOFFState(*shown.noStingSpent);
  PlayRunSound(*audioInject, _run, "sfx_endscreen_1.mp3");

  // The callback uses `this`, so it must not run once the settlement is gone; the settlement is
  // passed along as the first argument.
  thumbCache->LoadThumb(*this, _run.level->level,
                        [this](std::shared_ptr<Sprite> cover) { _screen.SetSongThumb(std::move(cover)); });
}

Settlement::Best Settlement::CalculateScore() {
  IGamePerformanceModel& record = *performance;
  UsrLevelData& saved = usrDataModel->usrLevelData[runModel->level];
  ++saved.playtimes;
  Best best;
  // Strictly less, so equalling the best is no new score. A float holds whole numbers exactly up
  // to 16,777,216; beyond that, close scores may compare equal.
  if (saved.bestScore < static_cast<float>(record.TotalScore)) {
    saved.bestScore = static_cast<float>(record.TotalScore);
    best.isNewScore = true;
  }
  best.score = saved.bestScore;
  saved.bestCombo = std::max(saved.bestCombo, static_cast<float>(record.Combo));
  best.combo = saved.bestCombo;
  AddExp();
  AddCoin();
  AddDiamond();
  // Sent after the three payments, so that one signal covers them and the new bests.
  syncUsrData->Dispatch();
  return best;
}

void Settlement::AddExp() {
  IGamePerformanceModel& record = *performance;
  // Without a star, only the length of the song adds experience.
  if (record.Star > 0) record.Exp += reward::StarEntry(configModel->StarExpList, record.Star);
  record.Exp += reward::SongSecondsExp(_run.songSecond, configModel->ExpFactor);
  IUsrDataModel& usr = *usrDataModel;
  usr.Exp += record.Exp;
  // Worked out from the total, this run's gain included. An empty answer leaves the level as it
  // was.
  if (const auto level = reward::PlayerLevel(configModel->ExpToLevelList, usr.Exp)) usr.level = *level;
}

void Settlement::AddCoin() {
  IGamePerformanceModel& record = *performance;
  IConfigModel& config = *configModel;
  const int accuracy = reward::AccuracyCoins(record.Perfect + record.Oops,
                                             runLevelResources->BeatModelsCount + runLevelResources->JiucaiModelsCount);
  record.Coin += accuracy;
  // Tests the mark in the save, not this run's combo; `Settle` calls `FullCombolAction` only after
  // the coins are paid.
  if (usrDataModel->usrLevelData[runModel->level].isFullCombo) record.Coin += reward::kFullComboCoins;
  const int unlocked = usrDataModel->UnlockLevelCount();
  if (unlocked <= reward::kNewPlayerLevels) {
    // Raised before `CoinFactor` uses it, and written back to the config model, so the next run
    // starts from the raised value.
    config.NewPlayerCoinFactor = reward::RaisedNewPlayerFactor(config.NewPlayerCoinFactor);
    Log("qwv  ConfigModel.NewPlayerCoinFactor {}", config.NewPlayerCoinFactor);
  }
  const float factor = reward::CoinFactor(debugModel->ForDesign, _run.level->edition, config.FullLevelCoinFactor,
                                          config.NormalLevelCoinFactor, unlocked, config.NewPlayerCoinFactor);
  // The factor applies to the whole sum, full-combo coins included, while the report below gets
  // the accuracy coins unscaled.
  record.Coin = reward::Scaled(factor, record.Coin);
  dataModel->GetCoin(CoinReceive::passLevel, record.Coin);
  coinReport->Dispatch("GameComplete", accuracy);
}

void Settlement::AddDiamond() {
  IUsrDataModel& usr = *usrDataModel;
  const int grantsToday = usr.DailyGameOverDiamondTimes;
  // With a limit of 2, runs that find 0 or 1 grants today pay, and one that finds 2 doesn't.
  const bool limitReached = grantsToday >= configModel->GameOverDiamondLimit;
  if (limitReached) {
    performance->Diamond = 0;
  } else {
    ++usr.DailyGameOverDiamondTimes;
    dataModel->GetDiamond(DiamondReceive::passLevel, configModel->GameOverDiamondCount);
    performance->Diamond = configModel->GameOverDiamondCount;
  }
  _screen.SetDiamondCompleteTimeOutActivate(limitReached);
}

void Settlement::AddRunBpExp() {
  // The pass pays by stars alone.
  IBpModel& bp = *bpModel;
  // Out of season the default values still replace the run's result, so no older numbers stay in
  // it.
  BattlePassResult result;
  if (bp.SeasonActive()) {
    result.idxLeftExp = bp.IdxLeftExp();
    // With `kBpGamesBefore` at 2 the flag is first true at a count of 3, this run included if it
    // was counted.
    const IBpModel::RunExp gained = bp.AddExp(performance->Star, usrDataModel->GamesCount > kBpGamesBefore);
    result.idxLeftExpAfter = bp.IdxLeftExp();
    result.gotExpFromBp = gained.addLeftExp;
    AddSeasonExp(bp, gained.exp, result);
  }
  result.dailyLimitReached = DailyExpLimitReached();
  _run.battlePass = result;
}

void Settlement::AddBpExpWithAnim(int rewardExp) {
  Log("qwv  AddBpExpWithAnim {}", rewardExp);
  IBpModel& bp = *bpModel;
  if (!bp.SeasonActive()) return;
  BattlePassResult result;
  // An ad's experience leaves this index where it stands, so before and after are the same.
  result.idxLeftExp = result.idxLeftExpAfter = bp.IdxLeftExp();
  AddSeasonExp(bp, rewardExp, result);
  result.dailyLimitReached = DailyExpLimitReached();
  _run.battlePass = result;
  constexpr float kBarDelay = 0.3f;
  _screen.UpdateStepTwoBattlePassData(result, kBarDelay);
}

// With a limit of 500, having 500 or more today gives true and 499 gives false.
bool Settlement::DailyExpLimitReached() const { return configModel->DailyExpLimit - usrDataModel->DailyGetExp <= 0; }

void Settlement::ReportLevelOver(bool fullCombo) {
  const IGamePerformanceModel& record = *performance;
  const IUsrDataModel& usr = *usrDataModel;
  const int level = runModel->level;
  const UsrLevelData saved = usr.usrLevelData.Get(level);
  const auto& novices = configModel->recommendMusic.beginLevelSortList;
  const double duration = (TimeTool::CurTime() - sessionModel->TouchStartGameDateTime).TotalSeconds();
  const int beats = runLevelResources->BeatModelsCount;
  // The check avoids dividing by zero in a level without beats, and the cast keeps the division
  // from dropping its fraction: 45 of 60 beats give 75.
  const double cubeProp = beats > 0 ? static_cast<double>(static_cast<float>(record.BeatCount) / beats * 100) : 0;
  // -1 tells a player with `CutStingOff` set from one who used none. Starting with 5 and ending
  // with 3 reports 2.
  const int stingsUsed = usr.CutStingOff ? -1 : _run.startScNum - dataModel->UsrScProp();
  AnalyticsHelper::ReportLevelOver(level, std::ranges::find(novices, level) != novices.end(), saved.playtimes,
                                   PlayerPrefs().GetString(kLevelPath, "error"), record.TotalScore,
                                   PlayerPrefs().GetInt(kLevelRevive), saved.star == reward::kMaxStars, fullCombo,
                                   duration, reward::ReportedProgress(runModel->Progress), cubeProp, stingsUsed,
                                   runModel->HavePass, runModel->HaveFC);
}

// Both count-ups read the models when called, not the `Shown` values, so those must still hold
// this run's numbers.
void Settlement::GameOverCountBar() {
  _screen.CountBar(performance->BeatCount, runLevelResources->BeatModelsCount, performance->JiuCaiCount,
                   runLevelResources->JiucaiModelsCount);
}

void Settlement::GameOverCountScore() { _screen.CountScore(performance->TotalScore, _run.highestCombo); }

}  // namespace marvolune
