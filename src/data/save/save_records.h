#pragma once

#include "app/util/serialize.h"
#include "data/config/pass_reward_type.h"

// The records inside the save. Their field names, odd spellings too, are the stored format.
namespace marvolune {

// The player's progress on one song.
struct UsrLevelData {
  int level = 0;
  float bestScore = 0;
  float bestCombo = 0;
  int star = 0;
  bool isFavorite = false;
  bool isFullCombo = false;
  bool unlock = false;
  int playtimes = 0;
  FIELDS(level, bestScore, bestCombo, star, isFavorite, isFullCombo, unlock, playtimes)
};

struct UsrIapSubscription {
  std::string id;
  SerializeDateTime expireSerializeDateTime;
  FIELDS(id, expireSerializeDateTime)
};

struct GiftData {
  bool isPuchased = false;
  bool isLimitedTime = false;
  SerializeDateTime endTime;
  FIELDS(isPuchased, isLimitedTime, endTime)
};

struct CheckedNewSongs {
  int version = 0;
  std::vector<int> checkedSongs;
  FIELDS(version, checkedSongs)
};

struct Tab4ShowRed {
  int tabId = 0;
  bool isShowRedDot = false;
  FIELDS(tabId, isShowRedDot)
};

struct TabShowRedDot {
  std::vector<Tab4ShowRed> tab4ShowReds;
  FIELDS(tab4ShowReds)
};

// One chapter of the story.
struct StorySaveData {
  std::string chaption;  // the chapter's key
  bool unlock = false;
  bool passed = false;
  int thisLevel = -1;
  bool gotReward = false;
  std::string lastStage;
  std::vector<std::string> stageList;
  FIELDS(chaption, unlock, passed, thisLevel, gotReward, lastStage, stageList)
};

struct UsrStoryData {
  int thisLevel = 0;
  bool gotReward = false;
  FIELDS(thisLevel, gotReward)
};

// The moments of a run that have an emote.
enum class MemeType : uint32_t { START, COMPLETE, FULLCOMBO };

struct MemeEquipData {
  std::string StartMeme;
  std::string CompleteMeme;
  std::string FullComboMeme;
  FIELDS(StartMeme, CompleteMeme, FullComboMeme)
};

// The state of one notice.
struct UsrPopShow {
  int id = 0;
  int type = 0;  // how often it may show; 0 and 1 start afresh each day
  int rewardState = 0;
  bool notPop = false;
  FIELDS(id, type, rewardState, notPop)
};

// Battle-pass progress in one season.
struct UsrSeasonData {
  int seasonId = 0;
  int level = 0;
  int exp = 0;
  bool bpPurchased = false;
  bool loged = false;  // the season was entered, so its unclaimed rewards may be offered later
  FIELDS(seasonId, level, exp, bpPurchased, loged)
};

// The statistics of one difficulty.
struct DifData {
  int allSongs = 0;
  int fullComboNums = 0;
  int passedNums = 0;
  int deathCount = 0;
  FIELDS(allSongs, fullComboNums, passedNums, deathCount)
};

// The slot machine's state. A prize of each kind may come from its "min" draw on, and is due by its "max".
struct DrawThing {
  std::string ver;
  int drawCount = 0;
  int waterLevel = 0;
  int curSongMinTimes = 0, curSongMaxTimes = 0;
  int curWeaponMinTimes = 0, curWeaponMaxTimes = 0;
  int curDecMinTimes = 0, curDecMaxTimes = 0;
  std::vector<int> gotGiftList;
  std::vector<int> drawPool;
  FIELDS(ver, drawCount, waterLevel, curSongMinTimes, curSongMaxTimes, curWeaponMinTimes, curWeaponMaxTimes,
         curDecMinTimes, curDecMaxTimes, gotGiftList, drawPool)
};

struct ADReport {
  std::string id;
  int showTimes = 0;
  int watchTimes = 0;
  FIELDS(id, showTimes, watchTimes)
};

// A reward that a payment gave while no screen that sells it was in sight, kept until the menu has shown it.
struct ArrivedReward {
  PassRewardType type = PassRewardType::Null;
  int nums = 0;         // coins, diamonds or props
  std::string objName;  // an offer's id, or the kind of an `Others` reward
  FIELDS(type, nums, objName)
};

struct UsrSettingModel {
  int renderQuality = -1;  // -1 leaves it to the device's score
  bool vibration = false;
  bool ambientColorChangeable = true;
  float soundVolume = 0.5f;
  float musicVolume = 0.5f;
  float customSensitive = 0.5f;
  FIELDS(renderQuality, vibration, ambientColorChangeable, soundVolume, musicVolume, customSensitive)
};

}  // namespace marvolune
