#pragma once

#include "catalogue/records/level_rows.h"
#include "engine/core/signal.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IConfigModel;
class ILevelConfigModel;
class ILevelFtrModel;
class IUsrDataModel;
enum class Unlock;
struct SyncUsrDataSignal;
struct Tab;

// This level was unlocked, so its cells should redraw.
struct UpdateBaseLevelUiSignal : Signal<int> {};

// Records which songs the player owns.
class ILevelMgrModel {
 public:
  // Songs to play next, of which the first `bpLevelCount` are daily songs.
  struct SessionList {
    LevelRows rows;
    int bpLevelCount = 0;
  };

  virtual ~ILevelMgrModel() = default;

  // The rows of all songs, as they are and with the daily songs moved up.
  virtual LevelRows LevelList() = 0;
  virtual LevelRows LevelListWithDS() = 0;

  virtual void UnlockLevel(int level, bool isSync) = 0;
  // Every song on display that is unlocked in this way. Saves unless `isSync` is false.
  virtual void UnlockAllLevel(Unlock category, bool isSync = true) = 0;
  // What comes with freedom from ads.
  virtual void UnlockNoAdLevel(bool isSync = true) = 0;
  // Does that for a player who has it, which covers songs added since.
  virtual void CheckLevelUnlock() = 0;
  virtual bool LevelLocked(int level) const = 0;

  // A null tab stands for all songs.
  virtual SessionList SessionUnlockLevelList(int limitCount, const Tab* currentTab = nullptr) = 0;
  // Adds the tab's locked or unlocked songs at positions `startIndex` to `count` - 1, up to `limitCount` rows in all.
  virtual void SearchLevel(int startIndex, int count, int limitCount, bool locked, const Tab* currentTab,
                           LevelRows& levelListData) = 0;
};

class LevelMgrModel final : public ILevelMgrModel {
 public:
  LevelRows LevelList() override;
  LevelRows LevelListWithDS() override;
  void UnlockLevel(int level, bool isSync) override;
  void UnlockAllLevel(Unlock category, bool isSync) override;
  void UnlockNoAdLevel(bool isSync) override;
  void CheckLevelUnlock() override;
  bool LevelLocked(int level) const override;
  SessionList SessionUnlockLevelList(int limitCount, const Tab* currentTab) override;
  void SearchLevel(int startIndex, int count, int limitCount, bool locked, const Tab* currentTab,
                   LevelRows& levelListData) override;

 private:
  Inject<IConfigModel> configModel;
  Inject<ILevelConfigModel> catalogue;
  Inject<ILevelFtrModel> levelFtrModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UpdateBaseLevelUiSignal> levelUnlocked;
};

}  // namespace marvolune
