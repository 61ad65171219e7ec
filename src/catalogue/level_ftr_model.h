#pragma once

#include <map>
#include <optional>
#include <string>

#include "catalogue/records/level_rows.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class IConfigModel;
class IDataModel;
class ILevelConfigModel;
class IUsrDataModel;
struct LevelFtrCondition;
struct Tab;

// Turns a tab's condition into its rows, and picks the daily songs.
class ILevelFtrModel {
 public:
  virtual ~ILevelFtrModel() = default;

  virtual LevelRows FtrLevel(const LevelFtrCondition& condition) = 0;
  // The songs with this in their title or artist. Without any: a `SearchNone` row, then every song.
  virtual LevelRows FtrLevel(std::string_view key) = 0;
  // Today's songs; `refresh` draws five others.
  virtual LevelRows FtrBpLevel(bool refresh) = 0;
  // Up to `limit` songs of the tab (null: of all songs) from the last played one on: those to unlock, then to replay.
  virtual LevelRows FtrUnlockableLevelInTab(const Tab* tab, int limit) = 0;
  // Takes today's songs from the plan, unless the save has some.
  virtual void BpLevelCheck() = 0;
  // Drops the cached lists.
  virtual void Invalidate() = 0;
};

class LevelFtrModel final : public ILevelFtrModel {
 public:
  LevelRows FtrLevel(const LevelFtrCondition& condition) override;
  LevelRows FtrLevel(std::string_view key) override;
  LevelRows FtrBpLevel(bool refresh) override;
  LevelRows FtrUnlockableLevelInTab(const Tab* tab, int limit) override;
  void BpLevelCheck() override;
  void Invalidate() override;

 private:
  const LevelRows& FullList();
  const LevelRows& DailySongsFirst();
  const LevelRows& HotList();
  const LevelRows& NewSongsFirst(const LevelFtrCondition& condition);
  LevelRows ByPlayable(bool isPlayable) const;
  LevelRows ByFullCombo(bool isFull);
  LevelRows ByBits(const LevelFtrCondition& condition) const;
  LevelRows Displayed(const LevelPredicate& passes) const;
  void DrawDailySongs();

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<ILevelConfigModel> catalogue;
  Inject<IUsrDataModel> usrDataModel;

  std::optional<LevelRows> _levelListData;
  std::optional<LevelRows> _levelListDataWithDS;
  std::optional<LevelRows> _hotListData;
  std::map<std::string, LevelRows> _levelListDataWithNS;  // by the text of the condition

 public:
  // The cached lists, for the debug inspector.
  FIELDS(_levelListData, _levelListDataWithDS, _hotListData, _levelListDataWithNS)
};

}  // namespace marvolune
