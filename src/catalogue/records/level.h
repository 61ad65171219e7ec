#pragma once

#include "catalogue/records/music_style.h"
#include "data/config/theme.h"
#include "engine/core/ordered_map.h"
#include "engine/core/record.h"
#include "kit/prelude.h"

namespace marvolune {

enum class Edition { None, FullVer, PracticeVer };
enum class Tag { None, Hot, New, Updated };

// How the player gets a song.
enum class Unlock {
  Default,
  Level,
  Coin,
  Ad,
  Vip,
  CoinOrAd,
  Iap,
  Gift,
  Star,
  Redeem,
  BattlePass,
  BattlePassFree,
  Free,
  SlotMachine,
  Story,
  RollingMachine,
  LevelReward,
  BeginnerPack,
  Songbox,
  Null,
};

// A song's values for one of the conditions that tabs filter by.
struct LevelFtr {
  int condition = 0;
  std::vector<int> ftr;
  FIELDS(condition, ftr)
};

// One song of the catalogue.
struct Level {
  int level = 0;
  std::string title;
  std::string artist;
  Edition edition = Edition::None;
  Unlock unlock = Unlock::Default;
  int unlockLevel = 0;
  int unlockCoin = 0;
  int unlockStar = 0;
  int seasonId = 0;
  Tag tag = Tag::None;
  Difficulty difficulty = Difficulty::Easy;
  bool useFixScene = false;  // its own scene, whatever look the player has chosen
  Theme scene{};
  int corner = 0;       // the cell's flag: 0 none, 1 weapon gift, 2 summer gift, 3 Halloween, 4 Christmas
  int forceADCoin = 0;  // other than 0, one ad always unlocks it
  std::vector<LevelFtr> levelFtr;
  FIELDS(level, title, artist, edition, unlock, unlockLevel, unlockCoin, unlockStar, seasonId, tag, difficulty,
         useFixScene, scene, corner, forceADCoin, levelFtr)

  // By condition; built when the catalogue is mapped.
  OrderedMap<int, int> levelFtrBitDictionary;
  OrderedMap<int, LevelFtr> levelFtrDictionary;
};

}  // namespace marvolune
