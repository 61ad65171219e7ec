#pragma once

#include "data/save/save_records.h"
#include "services/analytics/report_level.h"

namespace marvolune {

// The player's save. It has no format version: a member that an older save lacks keeps its default, so members may be
// added but never renamed. Those that nothing uses any more stay, so that stored saves keep them.
struct UsrData {
  int Exp = 0;
  int Coin = 0;
  int Diamond = 0;
  bool HasStartApp = false;                             // the splash has completed once
  bool IsNewAdsFeatureUser = false;                     // falls under the newer rules for unlocking by ads
  int level = 0;                                        // the player's own level
  SerializeDictionary<int, UsrLevelData> usrLevelData;  // by level number
  int Power = 0;                                        // energy
  int Star = 0;                                         // not kept
  bool UseSlotFreeChance = false;
  int BuySongBoxCount = 0;
  int AdSongBoxCount = 0;
  int SongBoxGuiderStep = 0;
  int TipCostDiamondTimer = 0;

  SerializeDateTime PowerRestoreTime;  // when the current restore period began
  bool PowerInit = false;
  int PowerRewardCountDaily = 0;
  int CoinRewardCountDaily = 0;
  int DiamondRewardCountDaily = 0;

  int LastPlayLevel = 0;
  SerializeDateTime LastClearDate;  // the last daily reset
  int LastWeekNum = 0;
  SerializeDateTime LastLaunchDate;
  SerializeDateTime InstallDate;
  bool ClearDataDaily = false;

  bool PassBeginnerGuide = false;
  std::string UnlockADCountABTest;
  bool PassMusicStyleChoose = false;
  bool IsTripleCoin = false;
  int BeginnerNoAdTime = 0;  // seconds left, counted from the ad time stamp; -1 for none
  int AdCdTime = 0;          // likewise, of the pause between interstitials
  bool IsShownRate = false;
  bool ReportBeginner = false;
  bool HasFirstColdStart = false;
  int SessionCount = 0;
  int GamesCount = 0;  // runs finished
  std::vector<int> SongsList;
  int ShowVipPopCount = 0;
  SerializeDictionary<std::string, UsrIapSubscription> usrIapSubscription;  // by product id

  UsrSettingModel usrSettingModel;
  std::string SyncUsrId;  // the cloud account; empty when logged out
  std::string AppleLoginId;
  std::string AppleToken;  // sealed in the stored text, like the other two tokens
  std::string GoogleToken;
  std::string DiscordUserId;
  int SyncSdk = 0;
  int LoginSdk = 0;
  bool GrantAutoAsync = false;
  std::string FacebookAccessToken;
  std::string SyncDateTimeStr;
  float SetDelay = 0;  // audio offset

  bool IsNoAd = false;
  bool IsPurchasedCoin = false;
  bool IsPurchasedDiamond = false;
  SerializeDictionary<std::string, int> UsrShopBuyCount;  // by shop item id
  int AfpShowCount = 0;
  int AfpBuyCount = 0;
  int AfpCloseCount = 0;
  bool IsShownWarning = false;
  int PlayInterAdCountDaily = 0;
  int ShowNoAdPopCount = 0;

  SerializeDictionary<std::string, bool> UsrOwnedWeapon;
  std::string CurrentWeapon;
  std::string CurDecoration;
  int LaunchCount = 0;
  int TodayLaunchCount = 0;
  int RewardGiftInterstitialLeftCount = 0;  // interstitials still to be waived
  bool IsNoAllAD = false;
  int CurrentNoADPriceIndex = 0;
  SerializeDictionary<std::string, int> UsrPurchasedConsumableDic;
  SerializeDictionary<std::string, int> UsrDailyRecvDictionary;  // red-dot rewards taken today
  SerializeDictionary<int, bool> UsrNewStarLevelDict;
  SerializeDictionary<int, GiftData> UsrGiftPurchasedDict;
  bool HasShowNewGift = false;

  SerializeDictionary<std::string, bool> UsrPassRewardDic;
  std::vector<int> BpLevel;  // today's battle-pass songs
  int BpLevelIdx = 0;        // which of the two song sets applies this week
  std::vector<int> BpDisplayedLevel;
  SerializeDateTime BpLevelIdxResetDateTime;
  int BpLevelRefreshedTimes = 0;
  SerializeDictionary<int, std::shared_ptr<UsrSeasonData>> UsrSeasonDataDic;  // by season id
  SerializeDictionary<int, float> UsrBpLevelDailyTotalExpDic;                 // by level number
  SerializeDateTime BpVersionInstallDateTime;
  SerializeDictionary<std::string, bool> UsrOwnedDecorationDic;
  bool HeadDecorationAutoEquip = false;
  int DailyGetExp = 0;
  SerializeDictionary<int, CheckedNewSongs> UsrCheckedNewSongsDictionary;  // by language
  SerializeDictionary<int, TabShowRedDot> TabShowRedDotDictionary;         // by language

  int DailyAdd300CoinTimes = 0;
  int DailyGameOverDiamondTimes = 0;
  int DailyStoreAdsDiamondTimes = 0;
  int DailyGameOverAdsDiamondTimes = 0;
  int DailyCoinGetCSTimes = 0;
  int DailyAdsGetCSTimes = 0;
  bool CutStingOff = false;
  int PropSCNum = 0;  // sting props
  bool PassedPropGuide = false;
  int EnableUpdateLang = 0;  // always stored as 0

  SerializeDictionary<int, DifData> DifDataDictionary;  // by difficulty
  float AveHitRate = 0;
  int64_t TotalBestScore = 0;
  int64_t CutCubeNums = 0;
  int64_t PassedCubeNums = 0;
  int64_t CutJiuCaiNums = 0;  // targets of the second kind
  int64_t CutStingNums = 0;

  std::string UsrId;
  int DailyCoinGetSlotGiftTimes = 0;
  int DailyAdGetBpExpTimes = 0;
  int ChooseSceneId = 0;
  std::string FireBaseInstallId;
  DrawThing drawThing;
  bool FirstToMenu = false;

  std::vector<std::shared_ptr<StorySaveData>> UsrStorySaves;  // in the order of the configured chapters
  MemeEquipData CurrentMeme;
  std::string Sponsor;
  int Follower = 0;
  std::vector<std::string> TopDonators;
  SerializeDictionary<std::string, std::string> SaveStrDictionary;  // the story's text variables
  SerializeDictionary<std::string, bool> UsrMemeOwned;
  bool PassedMemeGuide = false;
  bool IsUsedReemCode = false;
  int BpCash = 0;
  int ShowGiftPower = 0;
  SerializeDictionary<std::string, UsrStoryData> UsrStoryDataDictionary;
  bool UseSpecialParkour = false;
  std::vector<int> PlayerChooseStyle;                 // `MusicStyle` numbers
  SerializeDictionary<int, UsrPopShow> NoticePopDic;  // by notice id

  int PlayDay = 0;
  float PlaySeconds = 0;
  bool IsFirstStart = false;
  SerializeDictionary<int, ADReport> AdReportDictionary;  // by `ADRewardType`
  int64_t BeginnerPackInitTime = 0;                       // Unix seconds
  bool IsPurchasedBeginner = false;
  int CurBeginnerPopTimes = 0;
  int ShowWarningTimes = 0;
  SerializeDictionary<std::string, bool> RedeemDataDic;
  SerializeDictionary<std::string, bool> LevelActionDictionary;
  SerializeDictionary<int, int> UsrDailyAdRecommendDictionary;
  std::vector<int> StyleTimes;  // recent plays, by `MusicStyle`
  std::vector<int> DiffTimes;   // recent plays, by `Difficulty`
  std::vector<std::string> NonConsumableList;

  ReportLevel reportLevel = ReportLevel::None;
  std::string ReportLevelUserProperty;
  bool IsReportLevelSet = false;
  SerializeDateTime LastRecordVIPDateTime;
  int RecordVIPCount = 0;
  bool LastVIPState = false;
  int Christmas2023PowerGainTimes = 0;
  std::vector<std::string> GrantedTransactions;  // the store's ids of the payments whose goods were given
  // What such payments gave out of sight and the menu has not shown yet; stored in the same write as the goods.
  std::vector<ArrivedReward> ArrivedRewards;
  bool ArrivedVip = false;  // a VIP subscription paid out of sight, whose welcome waits

  FIELDS(Exp, Coin, Diamond, HasStartApp, IsNewAdsFeatureUser, level, usrLevelData, Power, Star, UseSlotFreeChance,
         BuySongBoxCount, AdSongBoxCount, SongBoxGuiderStep, TipCostDiamondTimer, PowerRestoreTime, PowerInit,
         PowerRewardCountDaily, CoinRewardCountDaily, DiamondRewardCountDaily, LastPlayLevel, LastClearDate,
         LastWeekNum, LastLaunchDate, InstallDate, ClearDataDaily, PassBeginnerGuide, UnlockADCountABTest,
         PassMusicStyleChoose, IsTripleCoin, BeginnerNoAdTime, AdCdTime, IsShownRate, ReportBeginner,
         Named("isFirstColdStart", HasFirstColdStart), SessionCount, GamesCount, SongsList, ShowVipPopCount,
         Named("usrIapSubscriptionData", usrIapSubscription), usrSettingModel, SyncUsrId, AppleLoginId, AppleToken,
         GoogleToken, DiscordUserId, SyncSdk, LoginSdk, GrantAutoAsync, FacebookAccessToken, SyncDateTimeStr, SetDelay,
         IsNoAd, IsPurchasedCoin, IsPurchasedDiamond, UsrShopBuyCount, AfpShowCount, AfpBuyCount, AfpCloseCount,
         IsShownWarning, PlayInterAdCountDaily, ShowNoAdPopCount, Named("usrOwnedWeaponDictionary", UsrOwnedWeapon),
         CurrentWeapon, CurDecoration, LaunchCount, TodayLaunchCount, RewardGiftInterstitialLeftCount, IsNoAllAD,
         CurrentNoADPriceIndex, UsrPurchasedConsumableDic, UsrDailyRecvDictionary, UsrNewStarLevelDict,
         UsrGiftPurchasedDict, Named("showGiftPop", HasShowNewGift), UsrPassRewardDic, BpLevel, BpLevelIdx,
         BpDisplayedLevel, BpLevelIdxResetDateTime, BpLevelRefreshedTimes, UsrSeasonDataDic, UsrBpLevelDailyTotalExpDic,
         Named("bBpVersionInstallDateTime", BpVersionInstallDateTime), UsrOwnedDecorationDic, HeadDecorationAutoEquip,
         DailyGetExp, UsrCheckedNewSongsDictionary, TabShowRedDotDictionary, DailyAdd300CoinTimes,
         DailyGameOverDiamondTimes, DailyStoreAdsDiamondTimes, DailyGameOverAdsDiamondTimes, DailyCoinGetCSTimes,
         DailyAdsGetCSTimes, CutStingOff, Named("cutStingItemNum", PropSCNum), PassedPropGuide, EnableUpdateLang,
         DifDataDictionary, AveHitRate, TotalBestScore, CutCubeNums, PassedCubeNums, CutJiuCaiNums, CutStingNums, UsrId,
         DailyCoinGetSlotGiftTimes, DailyAdGetBpExpTimes, ChooseSceneId, FireBaseInstallId, drawThing,
         Named("firstToMEnu", FirstToMenu), UsrStorySaves, CurrentMeme, Sponsor, Follower, TopDonators,
         Named("saveDictionary", SaveStrDictionary), Named("usrMemeOwnedDictionary", UsrMemeOwned), PassedMemeGuide,
         IsUsedReemCode, BpCash, ShowGiftPower, UsrStoryDataDictionary, UseSpecialParkour, PlayerChooseStyle,
         NoticePopDic, PlayDay, Named("playSecond", PlaySeconds), IsFirstStart, AdReportDictionary,
         BeginnerPackInitTime, IsPurchasedBeginner, CurBeginnerPopTimes, ShowWarningTimes, RedeemDataDic,
         LevelActionDictionary, UsrDailyAdRecommendDictionary, StyleTimes, DiffTimes, NonConsumableList, reportLevel,
         ReportLevelUserProperty, IsReportLevelSet, LastRecordVIPDateTime, RecordVIPCount, LastVIPState,
         Christmas2023PowerGainTimes, GrantedTransactions, ArrivedRewards, ArrivedVip)

  // In the stored text every name begins in lower case.
  Json WriteJson() const;
  void ReadJson(const Json& json);
};

}  // namespace marvolune
