#pragma once

#include "data/config/config_records.h"
#include "engine/locale/lang.h"

// The catalogues that ship with the game and that Config.zip overwrites. Field names are the files' format.
namespace marvolune {

struct Season {
  std::string title;  // these three are terms
  std::string subTitle;
  std::string storeDesc;
  int id = 0;
  RangeTime rangeTime;
  int preSeason = 0;
  int nxtSeason = 0;
  int bpId = 0;
  FIELDS(title, subTitle, storeDesc, id, rangeTime, preSeason, nxtSeason, bpId)
};

struct PassRewardEntity {
  std::string desc;
  int id = 0;
  PassRewardType passRewardType{};
  std::string value;
  bool consume = false;  // on the paid track
  std::string combinedId;
  FIELDS(desc, id, passRewardType, value, consume, combinedId)
};

// One level of a pass.
struct PassEntity {
  int level = 0;
  int id = 0;
  int exp = 0;
  std::vector<PassRewardEntity> passRewardEntities;
  std::string combinedId;
  FIELDS(level, id, exp, passRewardEntities, combinedId)
};

struct BattlePass {
  std::string name;
  int id = 0;
  std::vector<PassEntity> passEntities;
  std::vector<std::string> appleStoreId;
  std::vector<std::string> gpStoreId;
  std::string combinedId;
  FIELDS(name, id, passEntities, appleStoreId, gpStoreId, combinedId)
};

struct BattlePassConfig {
  std::string version;
  std::vector<Season> seasons;
  std::vector<BattlePass> bps;
  FIELDS(version, seasons, bps)
};

// A head decoration, and where it sits on the head and in the previews.
struct DecorationEntity {
  std::string name;
  int unlock = 0;
  int adTimes = 0;
  int coins = 0;
  bool active = false;
  Theme theme{};
  RangeTime rangeTime;
  Vec3 position{}, rotation{}, scale{};
  Vec3 wingsPos{}, wingsRot{}, wingsScale{};
  std::string wingsEffectName;
  Vec3 wingsEffectPos{}, wingsEffectRot{}, wingsEffectScale{};
  Vec3 gridViewPosition{}, gridViewRotation{}, gridViewScale{};
  Vec3 showViewPosition{}, showViewRotation{}, showViewScale{};
  FIELDS(name, unlock, adTimes, coins, active, theme, rangeTime, position, rotation, scale, wingsPos, wingsRot,
         wingsScale, wingsEffectName, wingsEffectPos, wingsEffectRot, wingsEffectScale, gridViewPosition,
         gridViewRotation, gridViewScale, showViewPosition, showViewRotation, showViewScale)
};

struct DecorationConfigModel {
  std::string version;
  std::vector<DecorationEntity> decoration;
  FIELDS(version, decoration)
};

struct RewardGift {
  PassRewardType rewardType{};
  std::string value;
  int weight = 0;
  bool consume = false;
  int giftId = 0;
  FIELDS(rewardType, value, weight, consume, giftId)
};

struct SlotGiftConfig {
  std::string des;
  std::string ver;  // a new one resets the player's draw record
  std::vector<RewardGift> rewardGifts;
  std::vector<RewardGift> giftsCandidateList;
  FIELDS(des, ver, rewardGifts, giftsCandidateList)
};

enum class WithCondition {
  None = -1,
  Language,
  Tag,
  Content,
  Genre,
  Difficulty,
  Length,
  Locked,
  DailySongs,
  FullCombo,
  NotFullCombo,
  Favorite,
  Hot,
};
enum class FtrOrder { None, Asc, Desc };
enum class TabJumpType { Top, CurrentPlayed };

// Which songs a tab lists.
struct LevelFtrCondition {
  WithCondition withCondition{};
  std::vector<int> ftr;  // the values that the condition matches
  bool granted = false;
  FtrOrder order{};
  bool topNew = false;
  std::vector<int> newSongs;
  FIELDS(withCondition, ftr, granted, order, topNew, newSongs)
};

struct Tab {
  std::string name;
  int id = 0;
  bool enable = false;
  std::string langKey;  // the title's term
  LevelFtrCondition levelFtrCondition;
  int order = 0;
  bool isShowRedPoint = false;
  bool isShowNextTime = false;
  FIELDS(name, id, enable, langKey, levelFtrCondition, order, isShowRedPoint, isShowNextTime)
};

struct TabWrapper {
  Lang lang{};
  std::vector<Tab> tabs;
  FIELDS(lang, tabs)
};

struct TabConfig {
  std::vector<TabWrapper> tabWrappers;
  FIELDS(tabWrappers)
};

struct Translation {
  Lang language{};
  std::string value;
  FIELDS(language, value)
};

struct TermDataDelta {
  std::string term;
  std::vector<Translation> translations;
  FIELDS(term, translations)
};

// Corrections to the packaged terms.
struct LanguagesDelta {
  std::vector<TermDataDelta> deltaTerms;
  FIELDS(deltaTerms)
};

// A code to type, or a reward that is pushed to players.
struct Redeem {
  std::string code;  // compared exactly
  std::string des;   // for the file's authors
  bool available = false;
  PassRewardType rewardType{};
  std::string giftId;                   // a count, or ids between commas
  RangeTime rangeTime;                  // always open without both bounds
  std::vector<std::string> targetUsrs;  // whom a pushed reward is for; empty means everyone
  FIELDS(code, des, available, rewardType, giftId, rangeTime, targetUsrs)
};

struct RedeemConfigModel {
  std::string version;
  std::vector<Redeem> redeem;
  std::vector<Redeem> reciveRedeem;
  FIELDS(version, redeem, reciveRedeem)
};

}  // namespace marvolune
