#pragma once

#include <deque>

#include "catalogue/records/music_style.h"
#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"
#include "level/level_signals.h"

namespace marvolune {

class IConfigModel;
class IDataModel;
class IRunLevelResourcesModel;
class IRunModel;
class IUsrDataModel;
class RunScreen;
struct AudioInjectSignal;
struct DifData;
struct IGamePerformanceModel;
struct RunRecord;
struct SyncUsrDataSignal;

// Turns the judged objects of a run into score, combo and stars, and shows what the HUD says of them.
class RunScoring : public Owner {
 public:
  static constexpr int CubeScore = 3, JiucaiScore = 3;
  static constexpr int MissIconNum = 30;
  static constexpr double kMissSeconds = 0.35;
  static constexpr double kComboPanelSeconds = 0.16;

  RunScoring(Owner& parent, RunRecord& run, RunScreen& screen);

  void InputHitRank(marvolune::InputHitRank rank);
  // Pays the stars that this share of the song has reached, one step for each call that pays.
  void SyncGameStat(float progress);
  // The runner touched the end marker: the last star, and a full combo.
  void CheckStarWhenGameFinish();
  void ShowMissIcon(Vec3 cube);
  // Adds miss markers under `parent`, from the level's template.
  void InitMissIcon(Object& parent);
  void CutStingTrigger();
  void SetPlayerDeadBeat(float beat, float key);

  void UpdateComboandCSNumPanel(bool active);
  void ActiveInGameSetUi(bool active);

  int checkCount() const { return _checkCount; }
  int comboNum() const { return _comboNum; }

 private:
  void CountCombo(marvolune::InputHitRank rank);
  Routine PlayComboCountAnim(int comboNum);
  Routine IEShowMissIcon(Vec3 cube);
  DifData& LevelDifData();

  RunRecord& _run;
  RunScreen& _screen;
  int _comboNum = 0;
  int _checkCount = 0;
  std::deque<Ref<Object>> _missIconQueue;

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IGamePerformanceModel> performance;
  Inject<IRunLevelResourcesModel> runLevelResources;
  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<AudioInjectSignal> audioInject;
  Inject<SyncUsrDataSignal> syncUsrData;
};

// The save's statistics of a difficulty, made if the save lacks them.
DifData& DifDataOf(IUsrDataModel& usr, Difficulty difficulty);

}  // namespace marvolune
