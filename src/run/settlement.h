#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IBpModel;
class IConfigModel;
class IDataModel;
class IRunLevelResourcesModel;
class IRunModel;
class LevelRewards;
class ISessionModel;
class ISyncUsrDataService;
class IUsrDataModel;
class RunScreen;
class RunScoring;
class ThumbCacheModel;
struct AudioInjectSignal;
struct IDebugModel;
struct IGamePerformanceModel;
struct RunRecord;
struct SyncUsrDataSignal;
struct UsrGetCoinReportSignal;

// Closes a run: counts the game, keeps the level's bests, pays experience, coins, diamonds and battle-pass experience,
// grants the level's one-time rewards (through `LevelRewards`), and fills the result's first step. It pays once for
// each run, however often the run is ended.
//
// The run is settled and its save stored in the step that ends it; the result shows in the next, filled with what the
// settling found. Each step then carries half of the work, and the save stands before the result can be seen or left.
class Settlement : public Owner {
 public:
  Settlement(Owner& parent, RunRecord& run, RunScreen& screen, RunScoring& scoring, LevelRewards& levelRewards);

  void GameOver();
  bool Settled() const { return _settled; }
  // Runs `then` once the run is settled: at once if it is.
  void AfterSettled(Action then);

  // Battle-pass experience from an ad, with the bar's animation.
  void AddBpExpWithAnim(int rewardExp);

  // The count-ups of the result's first step.
  void GameOverCountBar();
  void GameOverCountScore();

 private:
  struct Best {
    bool isNewScore = false;
    float score = 0, combo = 0;
  };
  // What the result's first step shows, as the settling found it.
  struct Shown {
    int star = 0;
    Best best;
    bool fullCombo = false;
    int coin = 0, coinBalance = 0, diamond = 0, diamondBalance = 0, passExp = 0;
    int restDiamondAds = 0;
    std::optional<bool> noStingSpent;  // for a player past the beginner's guide
  };
  Best CalculateScore();
  Shown Settle();
  void ShowResult(const Shown& shown);
  Routine ShowResultNextStep(Shown shown);
  void AddExp();
  void AddCoin();
  void AddDiamond();
  void AddRunBpExp();
  bool DailyExpLimitReached() const;
  void ReportLevelOver(bool fullCombo);

  RunRecord& _run;
  RunScreen& _screen;
  RunScoring& _scoring;
  LevelRewards& _levelRewards;
  bool _settled = false;
  std::vector<Action> _afterSettled;

  Inject<IBpModel> bpModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IDebugModel> debugModel;
  Inject<IGamePerformanceModel> performance;
  Inject<IRunLevelResourcesModel> runLevelResources;
  Inject<IRunModel> runModel;
  Inject<ISessionModel> sessionModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<ThumbCacheModel> thumbCache;
  Inject<AudioInjectSignal> audioInject;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<ISyncUsrDataService> saveService;
  Inject<UsrGetCoinReportSignal> coinReport;
};

}  // namespace marvolune
