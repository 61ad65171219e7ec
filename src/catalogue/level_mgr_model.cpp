/*
 * Unlocks songs one by one or by category, and gathers songs for the screens that offer the next
 * one. Rows come from `LevelFtrModel` and unlock states from the save. An unlock updates the save
 * and the display before its signal goes out, so listeners find both up to date.
 */
#include "catalogue/level_mgr_model.h"

#include "app/state/level_config_model.h"
#include "catalogue/level_ftr_model.h"
#include "data/config/config_model.h"
#include "data/config/data_assets.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"

namespace marvolune {

LevelRows LevelMgrModel::LevelList() {
  return levelFtrModel->FtrLevel(LevelFtrCondition{.withCondition = WithCondition::None});
}

LevelRows LevelMgrModel::LevelListWithDS() {
  return levelFtrModel->FtrLevel(LevelFtrCondition{.withCondition = WithCondition::DailySongs});
}

// Callers that unlock several songs pass false for `isSync` and dispatch the sync once at the end.
void LevelMgrModel::UnlockLevel(int level, bool isSync) {
  usrDataModel->MarkUnlocked(level);
  catalogue->ResumeHideLevel(level);
  levelUnlocked->Dispatch(level);
  if (isSync) syncUsrData->Dispatch();
}

void LevelMgrModel::UnlockAllLevel(Unlock category, bool isSync) {
  // `LevelList` returns a copy, so the changes that `UnlockLevel` makes to the display don't
  // disturb this loop.
  for (const LevelRow& row : LevelList()) {
    if (row->Content && row->Content->unlock == category) UnlockLevel(row->Content->level, false);
  }
  if (isSync) syncUsrData->Dispatch();
}

void LevelMgrModel::UnlockNoAdLevel(bool isSync) {
  UnlockAllLevel(Unlock::Ad, isSync);
  UnlockAllLevel(Unlock::CoinOrAd, isSync);
  if (!usrDataModel->IsNewAdsFeatureUser) return;
  Log("qwv IsNewAdsFeatureUser UnlockAllLevel ");
  UnlockAllLevel(Unlock::Coin, isSync);
}

void LevelMgrModel::CheckLevelUnlock() {
  if (!usrDataModel->IsNoAllAD) return;
  Log("qwv IsNoAllAD UnlockAllLevel");
  UnlockNoAdLevel(true);
}

bool LevelMgrModel::LevelLocked(int level) const { return !usrDataModel->IsUnLockLevel(level); }

ILevelMgrModel::SessionList LevelMgrModel::SessionUnlockLevelList(int limitCount, const Tab* currentTab) {
  // Daily songs are offered only while the player can still earn experience today.
  const bool canEarnExp = usrDataModel->DailyGetExp < configModel->DailyExpLimit;
  const LevelRows daily = canEarnExp ? levelFtrModel->FtrBpLevel(false) : LevelRows();
  SessionList list{.bpLevelCount = static_cast<int>(daily.size())};
  for (const LevelRows& part : {daily, levelFtrModel->FtrUnlockableLevelInTab(currentTab, limitCount)}) {
    for (const LevelRow& row : part) {
      const auto isSameSong = [&](const LevelRow& other) { return other->Content == row->Content; };
      // The first occurrence stays, so a daily song that is also in the tab keeps its place in
      // front. Daily A B and tab B C give A B C.
      if (std::ranges::none_of(list.rows, isSameSong)) list.rows.push_back(row);
    }
  }
  return list;
}

void LevelMgrModel::SearchLevel(int startIndex, int count, int limitCount, bool locked, const Tab* currentTab,
                                LevelRows& levelListData) {
  const LevelRows rows = currentTab ? levelFtrModel->FtrLevel(currentTab->levelFtrCondition) : LevelList();
  // `count` bounds the index: a start of 10 and a count of 30 cover rows 10 to 29.
  const int end = std::min(count, static_cast<int>(rows.size()));
  // Rows are appended, and those already in `levelListData` count towards the limit.
  for (int i = std::max(startIndex, 0); i < end && std::ssize(levelListData) < limitCount; ++i) {
    const LevelPtr& song = rows[i]->Content;
    if (song && LevelLocked(song->level) == locked) levelListData.push_back(RowOf(song));
  }
}

}  // namespace marvolune
