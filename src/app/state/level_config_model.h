#pragma once

#include <map>
#include <string>

#include "catalogue/records/level_config.h"
#include "engine/core/ordered_map.h"

namespace marvolune {

// The song catalogue. Its `Level` records are shared with every reader.
class ILevelConfigModel {
 public:
  virtual ~ILevelConfigModel() = default;

  // Throws if two songs have the same id.
  virtual void Init(LevelConfig levelConfig, HotConfig hotConfig) = 0;
  // Puts a price on the songs of past battle-pass seasons.
  virtual void InitBpSongList() = 0;
  // Takes the unreleased and the secret songs off display, and finds the newest batch.
  virtual void InitHideSongList() = 0;
  // Recounts the save's statistics for each difficulty.
  virtual void InitDiffcultFcSongsDic() = 0;
  // Moves the player's chosen styles up. Only the first call does anything.
  virtual void ReSetSortEntity() = 0;
  // Puts a hidden song back on display, at the end.
  virtual void ResumeHideLevel(int level) = 0;
  // Rebuilds the hot list for the player's language.
  virtual void InvalidateLevelConfig() = 0;

  // None for an unknown id.
  LevelPtr Find(int level) const { return MapEntities.Get(level); }
  // An unknown id is logged and gets no row.
  virtual LevelRows RowsOfIds(const std::vector<int>& levels) const = 0;
  // Whether the song is on display.
  virtual bool CheckLevel(int level) const = 0;
  virtual bool isHideSong(int level) const = 0;
  // Whether the song is part of a gift offer that is open.
  virtual bool IsActiveGiftLevel(int level) const = 0;
  // How many ads unlock the song under the newer rules: 1 to 3.
  virtual int NewAdUnlockMaxTime(int level) const = 0;

  // A song to offer after a run, or none. With `isMapDiff`, one of that difficulty if there is any.
  virtual LevelPtr GetLevelByStyleAndDiff(MusicStyle style, Difficulty difficulty, int selfLevel,
                                          bool isMapDiff) const = 0;
  // Four songs to suggest under this one, or none at all.
  virtual LevelRows GetRecommendLevel(int level) = 0;
  // The songs that pass one of the styles, one of the difficulties and the state, if there is one, and whose title or
  // artist has the text in any case.
  virtual LevelRows GetLevelsByFilter(const std::vector<LevelPredicate>& stylefilters,
                                      const std::vector<LevelPredicate>& difffilters, const LevelPredicate& statefilter,
                                      std::string_view searchStr) const = 0;

  std::string Version;
  std::vector<float> Threshold;
  Levels Entities;  // every song; the one at position i is level i + 1
  OrderedMap<int, LevelPtr> MapEntities;
  std::vector<LevelExtra> ExtraEntities;

  Levels SortedEntities;  // the songs on display, in their order
  Levels HotSongList;
  std::vector<int> NewLevelList;  // the newest batch
  OrderedMap<Difficulty, Levels> DisplayLevelWithDifficultyDic;
  OrderedMap<MusicStyle, Levels> MusicStyleDic;  // these keep their hidden songs

  // A level's position among the song rows and among the suggestions on screen. The menu fills both.
  std::map<int, int> CurLevelListMap;
  std::map<int, int> RecommendLevelListMap;

  bool firstLoadComplete = false;
};

}  // namespace marvolune
