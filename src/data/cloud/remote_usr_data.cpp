/*
 * Converts between the local save and the record stored in the cloud. Both directions walk one
 * list of field pairs, so an upload and a download can't disagree about what is carried, and the
 * few fields that need a conversion or a limit are handled beside it. A download overwrites field
 * by field and merges nothing, so the caller decides beforehand which side wins.
 */
#include "data/cloud/remote_usr_data.h"

#include <algorithm>

#include "app/clock/time_tool.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"

namespace marvolune {
namespace {

constexpr int kPastSongBoxGuide = 2;

// The fields that the cloud carries, each as a pair of the save's and the cloud's; `copy` takes one side into the
// other. The power, the report level and the stamp of the sync are read and written apart.
template <class Usr, class Remote, class Copy>
void EachCarriedField(Usr& usr, Remote& remote, Copy copy) {
  // A new carried field needs a pair here besides its member and its FIELDS entry in
  // RemoteUsrData. Without the pair the cloud file would hold the default and a download would
  // never reach the save.
  copy(usr.Coin, remote.coin);
  copy(usr.Diamond, remote.diamond);
  copy(usr.UseSlotFreeChance, remote.useSlotFreeChance);
  copy(usr.IsNewAdsFeatureUser, remote.isNewAdsFeatureUser);
  copy(usr.usrLevelData, remote.usrLevelData);
  copy(usr.AveHitRate, remote.aveHitRate);
  copy(usr.TotalBestScore, remote.totalBestScore);
  copy(usr.CutCubeNums, remote.cutCubeNums);
  copy(usr.PassedCubeNums, remote.passedCubeNums);
  copy(usr.CutJiuCaiNums, remote.cutJiuCaiNums);
  copy(usr.CutStingNums, remote.cutStingNums);
  copy(usr.PropSCNum, remote.propSCNum);
  copy(usr.IsPurchasedCoin, remote.isPurchasedCoin);
  copy(usr.IsPurchasedDiamond, remote.isPurchasedDiamond);
  copy(usr.UsrOwnedWeapon, remote.usrOwnedWeaponDictionary);
  copy(usr.UsrShopBuyCount, remote.usrShopBuyCountDict);
  copy(usr.UsrGiftPurchasedDict, remote.usrGiftPurchasedDict);
  copy(usr.UsrPassRewardDic, remote.usrPassRewardDic);
  copy(usr.UsrSeasonDataDic, remote.usrSeasonDataDic);
  copy(usr.UsrOwnedDecorationDic, remote.usrOwnedDecorationDic);
  copy(usr.DifDataDictionary, remote.diffcultDataDictionary);
  copy(usr.SaveStrDictionary, remote.usrStoryStrSaveDictionary);
  copy(usr.UsrStoryDataDictionary, remote.usrStoryDataDictionary);
  copy(usr.BpCash, remote.bpCash);
  copy(usr.UsrMemeOwned, remote.usrMemeOwnedDictionary);
  copy(usr.PlayDay, remote.playDay);
  copy(usr.PlaySeconds, remote.playSeconds);
  copy(usr.IsPurchasedBeginner, remote.isPurchasedBeginner);
  copy(usr.RedeemDataDic, remote.redeemDataDic);
  copy(usr.ReportLevelUserProperty, remote.reportLevelUserProperty);
  copy(usr.IsReportLevelSet, remote.isReportLevelSet);
  copy(usr.NonConsumableList, remote.nonConsumableList);
  copy(usr.Christmas2023PowerGainTimes, remote.christmas2023PowerGainTimes);
}

}  // namespace

RemoteUsrData CloneRemote(const IUsrDataModel& usr) {
  RemoteUsrData remote;
  // The save is const here and the cloud record is const in MappingRemote, so a copy in the wrong
  // direction doesn't compile.
  EachCarriedField(usr, remote, [](const auto& local, auto& cloud) { cloud = local; });
  remote.power = usr.Power;
  remote.syncDate = TimeTool::CurTime();
  remote.syncDateTimeStr = TimeTool::CurTime().ToString();
  // Stored as a number, so the numeric values of ReportLevel are part of the file's format and
  // must not be reordered.
  remote.reportLevel = static_cast<int>(usr.reportLevel);
  return remote;
}

void MappingRemote(IUsrDataModel& usr, const RemoteUsrData& remote) {
  Log("MappingRemote!!");
  EachCarriedField(usr, remote, [](auto& local, const auto& cloud) { local = cloud; });
  // A negative power in the file, say -3, comes in as 0.
  usr.Power = std::max(remote.power, 0);
  usr.reportLevel = static_cast<ReportLevel>(remote.reportLevel);
  // Set whatever the local step was. Guides aren't carried, so a fresh device would otherwise show
  // this one to a returning player.
  usr.SongBoxGuiderStep = kPastSongBoxGuide;
}

std::string RemoteToJson(const RemoteUsrData& remote) { return ToJson(remote); }

// The record is read whole before anyone sees it, so a broken file gives nullopt instead of a
// half-filled save.
std::optional<RemoteUsrData> RemoteFromJson(const std::string& text) {
  try {
    return FromJson<RemoteUsrData>(text);
  } catch (const JsonError& error) {
    LogError("qwv the cloud file is no save: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace marvolune
