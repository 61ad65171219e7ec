/*
 * Keeps the score while a run is played: each hit updates the combo, the counts and the score, and
 * the progress of the song earns stars and their coins. The counts go to the shared performance
 * record, while best stars and full combos go to the save. CheckStarWhenGameFinish closes the
 * account at the end of the song. A small pool of markers, filled by InitMissIcon before the first
 * miss, shows where targets were missed.
 */
#include "run/run_scoring.h"

#include <fmt/format.h>

#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/state/game_performance_model.h"
#include "app/state/run_model.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/numbers.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "level/run_level_resources_model.h"
#include "run/reward_formulas.h"
#include "run/run_record.h"
#include "run/run_screen.h"

namespace marvolune {

DifData& DifDataOf(IUsrDataModel& usr, Difficulty difficulty) {
  return usr.DifDataDictionary[static_cast<int>(difficulty)];
}

RunScoring::RunScoring(Owner& parent, RunRecord& run, RunScreen& screen) : Owner(parent), _run(run), _screen(screen) {}

void RunScoring::InputHitRank(marvolune::InputHitRank rank) {
  // Counted first, so that the text below shows the combo with this hit in it.
  CountCombo(rank);
  _screen.UpdateComboText(_comboNum);
  IGamePerformanceModel& record = *performance;
  switch (rank) {
    case InputHitRank::Perfect: ++record.Perfect; break;
    case InputHitRank::Great: ++record.Great; break;
    case InputHitRank::Good: ++record.Good; break;
    case InputHitRank::Oops: ++record.Oops; break;
    case InputHitRank::Bad: ++record.Bad; break;
    case InputHitRank::Miss: ++record.Miss; break;
    case InputHitRank::Empty: ++record.Empty; break;
  }
}

// An `Oops` neither raises nor breaks the combo.
void RunScoring::CountCombo(marvolune::InputHitRank rank) {
  IGamePerformanceModel& record = *performance;
  if (rank == InputHitRank::Miss) {
    // A miss resets only the running combo; the best one, in the record and in the run, stays.
    _comboNum = 0;
    return;
  }
  if (rank == InputHitRank::Oops) {
    record.TotalScore += JiucaiScore;
    ++record.JiuCaiCount;
  } else if (rank == InputHitRank::Perfect) {
    ++_comboNum;
    record.Combo = std::max(record.Combo, _comboNum);
    _run.highestCombo = std::max(_run.highestCombo, _comboNum);
    // Fires at 100, 200 and so on. Zero cannot get here, as the combo has just been raised.
    if (_comboNum % 100 == 0) StartRoutine(PlayComboCountAnim(_comboNum));
    record.TotalScore += CubeScore;
    ++record.BeatCount;
  } else {
    // Great, Good, Bad and Empty leave combo and score alone and are only counted by the caller.
    return;
  }
  _screen.UpdateScoreTextActive(true);
  _screen.UpdateScoreText(Grouped(record.TotalScore));
}

Routine RunScoring::PlayComboCountAnim(int comboNum) {
  _screen.UpdateComboCountPanel(true, comboNum);
  co_await Seconds(kComboPanelSeconds);
  _screen.UpdateComboCountPanel(false, comboNum);
}

void RunScoring::SyncGameStat(float progress) {
  const int star = reward::ProgressStar(progress);
  // _checkCount is the number of stars paid so far, so progress may be reported as often as one
  // likes. With two paid, shares from 0.4 up to 0.6 return here, and 0.6 itself goes on to the
  // third.
  if (star <= 0 || _checkCount >= star) return;
  IGamePerformanceModel& record = *performance;
  const int coins = reward::StarEntry(configModel->StarCoinList, star);
  ++_checkCount;
  record.Star = star;
  record.Coin += coins;
  _screen.ChangeStatImage(star - 1);
  _screen.PlayRewardEffect(coins);
  PlayRunSound(*audioInject, _run, "sfx_star.mp3");

  UsrLevelData& saved = usrDataModel->usrLevelData[runModel->level];
  if (saved.star < record.Star) {
    // Compared with the old best before that is overwritten: a level counts as passed when its
    // best first reaches five stars, not on later runs. Practice levels raise their best but are
    // not counted.
    if (saved.star != reward::kMaxStars && record.Star == reward::kMaxStars &&
        _run.level->edition != Edition::PracticeVer) {
      ++LevelDifData().passedNums;
    }
    saved.star = record.Star;
  }
}

void RunScoring::CheckStarWhenGameFinish() {
  // The last share reported may fall short of the end, and 0.99 is still four stars. 1.05 / 0.2 is
  // 5.25, which is cut to the fifth.
  if (_checkCount != reward::kMaxStars) SyncGameStat(1.05f);
  UsrLevelData& saved = usrDataModel->usrLevelData[runModel->level];
  // A full combo needs one unbroken chain as long as the level's beats. With 200 beats and a miss
  // after 120, the best chain is at most 120.
  if (performance->Combo < runLevelResources->BeatModelsCount) return;
  // Read before the flag is set, so that a level adds to the count once, though the animation and
  // sound come with each full combo.
  if (!saved.isFullCombo) ++LevelDifData().fullComboNums;
  saved.isFullCombo = true;
  syncUsrData->Dispatch();
  _screen.UpdateComboAnim(true);
  PlayRunSound(*audioInject, _run, "sfx_fullcombo.mp3");
}

DifData& RunScoring::LevelDifData() { return DifDataOf(*usrDataModel, _run.level->difficulty); }

void RunScoring::InitMissIcon(Object& parent) {
  const auto& marker = runLevelResources->MissIconObj;
  // Without a marker the pool stays empty, and ShowMissIcon then does nothing.
  if (!marker) return;
  for (int i = 0; i < MissIconNum; ++i) _missIconQueue.push_back(marker->Instantiate(&parent));
}

void RunScoring::ShowMissIcon(Vec3 cube) {
  // Also the case when all markers are on show: that miss goes unmarked. The routine takes the
  // front of the queue and relies on this test.
  if (_missIconQueue.empty()) return;
  StartRoutine(IEShowMissIcon(cube));
}

Routine RunScoring::IEShowMissIcon(Vec3 cube) {
  const Ref<Object> marker = _missIconQueue.front();
  _missIconQueue.pop_front();
  if (!marker) co_return;
  _screen.UpdateMissIcon(true, *marker);
  _screen.MoveMissIcon(cube, *marker);
  co_await Seconds(kMissSeconds);
  // The marker may have been destroyed during the wait, so it is tested again. One that is gone
  // does not return to the pool.
  if (!marker) co_return;
  _screen.UpdateMissIcon(false, *marker);
  _missIconQueue.push_back(marker);
}

void RunScoring::CutStingTrigger() { _screen.SetCutStingStateItemNums(dataModel->UsrScProp()); }

void RunScoring::SetPlayerDeadBeat(float beat, float key) {
  _run.deadBeat = beat;
  _run.deadKey = key;
}

void RunScoring::UpdateComboandCSNumPanel(bool active) {
  _screen.UpdateComboPanel(active);
  // The sting count needs more than the combo does: the guide must be passed and stings must not
  // be switched off.
  _screen.UpdateCutStingNumPanel(active && usrDataModel->PassBeginnerGuide && !usrDataModel->CutStingOff);
}

// The pause button opens the settings: without them there is no pause.
void RunScoring::ActiveInGameSetUi(bool active) { _screen.UpdateSetUi(active && usrDataModel->PassBeginnerGuide); }

}  // namespace marvolune
