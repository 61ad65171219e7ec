#pragma once

namespace marvolune {

// What a gain of experience did to the battle pass. Experience is counted within a level.
struct BattlePassResult {
  bool seasonActive = false;
  int rewardExp = 0;
  // After the gain.
  int curExp = 0, nxtLevelExp = 0, nxtLevel = 0;
  int availablePassRewardsCount = 0;
  bool gotExpFromBp = false;  // the run itself earned it, out of the day's allowance
  // Before the gain. At the last level `nxtLevelExpBefore` is the largest int.
  int curExpBefore = 0, nxtLevelExpBefore = 0, nxtLevelBefore = 0;
  // What is left of the day's allowance, before and after.
  int idxLeftExp = 0, idxLeftExpAfter = 0;
  bool dailyLimitReached = false;
};

}  // namespace marvolune
