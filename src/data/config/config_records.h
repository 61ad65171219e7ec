#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogue/records/music_style.h"
#include "data/config/pass_reward_type.h"
#include "data/config/theme.h"
#include "engine/core/record.h"
#include "kit/prelude.h"

// The records inside config.json. Their field names, odd spellings too, are the file's format.
namespace marvolune {

// A window of time: its start and its end, both included, in the seconds of `TimeTool::CurTotleSecond`.
using RangeTime = std::vector<int64_t>;

struct BeginnerPackContent {
  std::string weaponId;
  std::string decId;
  int chooseCount = 0;  // how many of `songList` the player picks
  std::vector<int> songList;
  int disCount = 0;
  FIELDS(weaponId, decId, chooseCount, songList, disCount)
};

struct BeginnerPack {
  bool isEnable = false;
  int showDay = 0;  // days for which it is on sale
  BeginnerPackContent normal;
  BeginnerPackContent deluxe;
  FIELDS(isEnable, showDay, normal, deluxe)
};

struct StoryRewardData {
  PassRewardType rewardType{};
  std::vector<std::string> rewardList;  // one grant each: a count, an item's id or a level
  FIELDS(rewardType, rewardList)
};

struct LevelAction {
  int Level = 0;
  std::vector<StoryRewardData> storyRewardList;
  BeginnerPack beginnerPack;
  FIELDS(Level, storyRewardList, beginnerPack)
};

// The rewards for the first full combo and the first pass of certain levels.
struct LevelActionConfig {
  std::vector<LevelAction> FCLevelActions;
  std::vector<LevelAction> PassLevelActions;
  FIELDS(FCLevelActions, PassLevelActions)
};

// A batch of songs that stays hidden until its start.
struct ComingSongConfigModel {
  int64_t startTime = 0;
  std::vector<int> songList;
  FIELDS(startTime, songList)
};

// After how many draws the slot machine owes a big prize.
struct DrawThingConfig {
  int songMinTimes = 0, songMaxTimes = 0;
  int weaponMinTimes = 0, weaponMaxTimes = 0;
  int eachWaterLevel = 0;  // draws for each rise of the player's luck
  FIELDS(songMinTimes, songMaxTimes, weaponMinTimes, weaponMaxTimes, eachWaterLevel)
};

// A seasonal variant of one kind of track object.
struct SpecialParkour {
  std::string specialPath;
  bool use = false;
  bool canChangeColor = false;
  FIELDS(specialPath, use, canChangeColor)
};

struct ConfigStoryData {
  int chapter = 0;
  int section = 0;
  bool showLiveUi = false;
  std::vector<int> levelList;
  int storyType = 0;
  std::string storyScript;
  std::vector<StoryRewardData> storyRewardList;
  FIELDS(chapter, section, showLiveUi, levelList, storyType, storyScript, storyRewardList)
};

struct SeasonTime {
  std::string dec;
  Theme theme{};
  RangeTime rangeTime;
  FIELDS(dec, theme, rangeTime)
};

struct RecommendStyle {
  MusicStyle style{};
  int defaultCoverLevel = 0;
  int preViewLevel = 0;
  int beginLevel = 0;
  FIELDS(style, defaultCoverLevel, preViewLevel, beginLevel)
};

// The choice of favourite styles at the first start.
struct RecommendMusic {
  int maxChoose = 0;
  int minChoose = 0;
  std::vector<int> beginLevelSortList;  // in order of preference
  std::vector<RecommendStyle> recommendStyles;
  FIELDS(maxChoose, minChoose, beginLevelSortList, recommendStyles)
};

// A song whose difficulty has changed.
struct DiffChang {
  int oldDiff = 0;
  int level = 0;
  FIELDS(oldDiff, level)
};

// Overrides the window of one battle-pass season.
struct BpConfigModel {
  int seasonId = 0;
  RangeTime rangeTime;
  FIELDS(seasonId, rangeTime)
};

// The plan of the daily songs: each part has five levels for each weekday, Sunday first.
struct BpLevelModel {
  int64_t startTime = 0;
  std::vector<int> partOne;
  std::vector<int> partTwo;
  FIELDS(startTime, partOne, partTwo)
};

// A gift offer.
struct GiftEntry {
  int id = 0;
  int weight = 0;
  int time = 0;
  int showTime = 0;
  bool weekendShow = false;
  RangeTime rangeTime;
  int abgroup = 0;
  bool abDefault = false;
  int uiModel = 0;
  bool showUnStartTime = false;
  std::string iosItemId;
  std::string androidItemId;
  std::string name;
  std::string weapon;
  std::string weapon2;
  std::string decoration;
  std::vector<int> level;
  int coins = 0;
  int diamonds = 0;
  int discount = 0;
  bool showDiscount = false;
  Theme theme{};
  FIELDS(id, weight, time, showTime, weekendShow, rangeTime, abgroup, abDefault, uiModel, showUnStartTime, iosItemId,
         androidItemId, name, weapon, weapon2, decoration, level, coins, diamonds, discount, showDiscount, theme)
};

// Offers are shared: the items and songs that an offer names link to it.
using GiftPtr = std::shared_ptr<GiftEntry>;

// A one-shot event; see `VersionFlagModel`.
struct FlagConifgModel {
  std::string flagName;
  std::string message;
  RangeTime rangeTime;
  FIELDS(flagName, message, rangeTime)
};

}  // namespace marvolune
