#pragma once

#include <optional>
#include <string>

#include "data/save/save_records.h"

namespace marvolune {

class IUsrDataModel;

// The part of the save that goes to the cloud: purchases, owned items, currencies, progress and statistics. Settings,
// daily counters, guides and logins stay on the device. The member names are the cloud file's format.
struct RemoteUsrData {
  int coin = 0;
  int diamond = 0;
  bool hasStartApp = false;  // always false in the cloud
  bool useSlotFreeChance = false;
  bool isNewAdsFeatureUser = false;
  SerializeDictionary<int, UsrLevelData> usrLevelData;
  int power = 0;
  float aveHitRate = 0;
  int64_t totalBestScore = 0;
  int64_t cutCubeNums = 0;
  int64_t passedCubeNums = 0;
  int64_t cutJiuCaiNums = 0;
  int64_t cutStingNums = 0;
  int propSCNum = 0;
  SerializeDateTime syncDate;
  std::string syncDateTimeStr;
  bool isPurchasedCoin = false;
  bool isPurchasedDiamond = false;
  SerializeDictionary<std::string, bool> usrOwnedWeaponDictionary;
  SerializeDictionary<std::string, int> usrShopBuyCountDict;
  SerializeDictionary<int, GiftData> usrGiftPurchasedDict;
  SerializeDictionary<std::string, bool> usrPassRewardDic;
  SerializeDictionary<int, std::shared_ptr<UsrSeasonData>> usrSeasonDataDic;
  SerializeDictionary<std::string, bool> usrOwnedDecorationDic;
  SerializeDictionary<int, DifData> diffcultDataDictionary;
  SerializeDictionary<std::string, std::string> usrStoryStrSaveDictionary;
  SerializeDictionary<std::string, UsrStoryData> usrStoryDataDictionary;
  int bpCash = 0;
  SerializeDictionary<std::string, bool> usrMemeOwnedDictionary;
  int playDay = 0;
  float playSeconds = 0;
  bool isPurchasedBeginner = false;
  SerializeDictionary<std::string, bool> redeemDataDic;
  int reportLevel = 0;
  std::string reportLevelUserProperty;
  bool isReportLevelSet = false;
  std::vector<std::string> nonConsumableList;
  int christmas2023PowerGainTimes = 0;

  FIELDS(coin, diamond, hasStartApp, useSlotFreeChance, isNewAdsFeatureUser, usrLevelData, power, aveHitRate,
         totalBestScore, cutCubeNums, passedCubeNums, cutJiuCaiNums, cutStingNums, propSCNum, syncDate, syncDateTimeStr,
         isPurchasedCoin, isPurchasedDiamond, usrOwnedWeaponDictionary, usrShopBuyCountDict, usrGiftPurchasedDict,
         usrPassRewardDic, usrSeasonDataDic, usrOwnedDecorationDic, diffcultDataDictionary, usrStoryStrSaveDictionary,
         usrStoryDataDictionary, bpCash, usrMemeOwnedDictionary, playDay, playSeconds, isPurchasedBeginner,
         redeemDataDic, reportLevel, reportLevelUserProperty, isReportLevelSet, nonConsumableList,
         christmas2023PowerGainTimes)
};

// The cloud copy of the save, stamped with the game clock's now.
RemoteUsrData CloneRemote(const IUsrDataModel& usr);
// Takes a downloaded copy into the save. What the cloud doesn't carry keeps its local value; a player restored from
// the cloud counts as past the song-box guide.
void MappingRemote(IUsrDataModel& usr, const RemoteUsrData& remote);

// The cloud file's text, and back. A text that is no cloud save reads as none.
std::string RemoteToJson(const RemoteUsrData& remote);
std::optional<RemoteUsrData> RemoteFromJson(const std::string& text);

}  // namespace marvolune
