#pragma once

#include "catalogue/records/level.h"
#include "catalogue/records/level_rows.h"
#include "engine/locale/lang.h"

// The catalogue's two configuration files. Field names are their format.
namespace marvolune {

// One song on display, with the way to unlock it.
struct LevelExtra {
  int level = 0;
  Unlock unlock = Unlock::Default;
  int unlockLevel = 0;
  int unlockCoin = 0;
  int unlockStar = 0;
  int seasonId = 0;
  FIELDS(level, unlock, unlockLevel, unlockCoin, unlockStar, seasonId)
};

struct LevelConfig {
  std::string version;
  Levels entities;                // every song; the one at position i is level i + 1
  std::vector<LevelExtra> lists;  // in display order
  std::vector<float> threshold;
  FIELDS(version, entities, lists, threshold)
};

// The songs that lead the hot tab, for each language.
struct HotConfig {
  // `Global` stands in for a language without songs.
  const std::vector<int>& getLocationList(Lang lang) const;

  std::vector<int> English, Chinese, Thai, Spanish, French, Indonesian, Vietnamese, Portuguese, Russian, German,
      Turkish, Japanese, Korean, Italian, Arabic, Malay, Chinese_TW, Global;
  FIELDS(English, Chinese, Thai, Spanish, French, Indonesian, Vietnamese, Portuguese, Russian, German, Turkish,
         Japanese, Korean, Italian, Arabic, Malay, Chinese_TW, Global)
};

// One bit for each value. A negative value sets none, and one that doesn't fit is logged and sets none.
int MaskOf(const std::vector<int>& values);

// Fills the level's two filter dictionaries from its tag, difficulty, edition and `levelFtr`.
void BuildFilters(Level& level);

}  // namespace marvolune
