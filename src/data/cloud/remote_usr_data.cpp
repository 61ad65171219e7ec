#include "data/cloud/remote_usr_data.h"

#include <algorithm>

#include "app/clock/time_tool.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"

namespace marvolune {
namespace {

constexpr int kPastSongBoxGuide = 2;

}  // namespace

RemoteUsrData CloneRemote(const IUsrDataModel& usr) {
  RemoteUsrData remote;
  remote.coin = usr.Coin;
  remote.diamond = usr.Diamond;
  remote.useSlotFreeChance = usr.UseSlotFreeChance;
  remote.isNewAdsFeatureUser = usr.IsNewAdsFeatureUser;
  remote.usrLevelData = usr.usrLevelData;
  remote.power = usr.Power;
  remote.aveHitRate = usr.AveHitRate;
  remote.totalBestScore = usr.TotalBestScore;
  remote.cutCubeNums = usr.CutCubeNums;
  remote.passedCubeNums = usr.PassedCubeNums;
  remote.cutJiuCaiNums = usr.CutJiuCaiNums;
  remote.cutStingNums = usr.CutStingNums;
  remote.propSCNum = usr.PropSCNum;
  remote.syncDate = TimeTool::CurTime();
  remote.syncDateTimeStr = TimeTool::CurTime().ToString();
  remote.isPurchasedCoin = usr.IsPurchasedCoin;
  remote.isPurchasedDiamond = usr.IsPurchasedDiamond;
  remote.usrOwnedWeaponDictionary = usr.UsrOwnedWeapon;
  remote.usrShopBuyCountDict = usr.UsrShopBuyCount;
  remote.usrGiftPurchasedDict = usr.UsrGiftPurchasedDict;
  remote.usrPassRewardDic = usr.UsrPassRewardDic;
  remote.usrSeasonDataDic = usr.UsrSeasonDataDic;
  remote.usrOwnedDecorationDic = usr.UsrOwnedDecorationDic;
  remote.diffcultDataDictionary = usr.DifDataDictionary;
  remote.usrStoryStrSaveDictionary = usr.SaveStrDictionary;
  remote.usrStoryDataDictionary = usr.UsrStoryDataDictionary;
  remote.bpCash = usr.BpCash;
  remote.usrMemeOwnedDictionary = usr.UsrMemeOwned;
  remote.playDay = usr.PlayDay;
  remote.playSeconds = usr.PlaySeconds;
  remote.isPurchasedBeginner = usr.IsPurchasedBeginner;
  remote.redeemDataDic = usr.RedeemDataDic;
  remote.reportLevel = static_cast<int>(usr.reportLevel);
  remote.reportLevelUserProperty = usr.ReportLevelUserProperty;
  remote.isReportLevelSet = usr.IsReportLevelSet;
  remote.nonConsumableList = usr.NonConsumableList;
  remote.christmas2023PowerGainTimes = usr.Christmas2023PowerGainTimes;
  return remote;
}

void MappingRemote(IUsrDataModel& usr, const RemoteUsrData& remote) {
  Log("MappingRemote!!");
  usr.Coin = remote.coin;
  usr.Diamond = remote.diamond;
  usr.UseSlotFreeChance = remote.useSlotFreeChance;
  usr.IsNewAdsFeatureUser = remote.isNewAdsFeatureUser;
  usr.usrLevelData = remote.usrLevelData;
  usr.Power = std::max(remote.power, 0);
  usr.AveHitRate = remote.aveHitRate;
  usr.TotalBestScore = remote.totalBestScore;
  usr.CutCubeNums = remote.cutCubeNums;
  usr.PassedCubeNums = remote.passedCubeNums;
  usr.CutJiuCaiNums = remote.cutJiuCaiNums;
  usr.CutStingNums = remote.cutStingNums;
  usr.PropSCNum = remote.propSCNum;
  usr.IsPurchasedCoin = remote.isPurchasedCoin;
  usr.IsPurchasedDiamond = remote.isPurchasedDiamond;
  usr.UsrOwnedWeapon = remote.usrOwnedWeaponDictionary;
  usr.UsrShopBuyCount = remote.usrShopBuyCountDict;
  usr.UsrGiftPurchasedDict = remote.usrGiftPurchasedDict;
  usr.UsrPassRewardDic = remote.usrPassRewardDic;
  usr.UsrSeasonDataDic = remote.usrSeasonDataDic;
  usr.UsrOwnedDecorationDic = remote.usrOwnedDecorationDic;
  usr.DifDataDictionary = remote.diffcultDataDictionary;
  usr.SaveStrDictionary = remote.usrStoryStrSaveDictionary;
  usr.UsrStoryDataDictionary = remote.usrStoryDataDictionary;
  usr.BpCash = remote.bpCash;
  usr.UsrMemeOwned = remote.usrMemeOwnedDictionary;
  usr.PlayDay = remote.playDay;
  usr.PlaySeconds = remote.playSeconds;
  usr.IsPurchasedBeginner = remote.isPurchasedBeginner;
  usr.RedeemDataDic = remote.redeemDataDic;
  usr.reportLevel = static_cast<ReportLevel>(remote.reportLevel);
  usr.ReportLevelUserProperty = remote.reportLevelUserProperty;
  usr.IsReportLevelSet = remote.isReportLevelSet;
  usr.NonConsumableList = remote.nonConsumableList;
  usr.Christmas2023PowerGainTimes = remote.christmas2023PowerGainTimes;
  usr.SongBoxGuiderStep = kPastSongBoxGuide;
}

std::string RemoteToJson(const RemoteUsrData& remote) { return ToJson(remote); }

std::optional<RemoteUsrData> RemoteFromJson(const std::string& text) {
  try {
    return FromJson<RemoteUsrData>(text);
  } catch (const JsonError& error) {
    LogError("qwv the cloud file is no save: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace marvolune
