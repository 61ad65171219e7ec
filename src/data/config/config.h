#pragma once

#include "app/util/serialize.h"
#include "data/config/config_records.h"

namespace marvolune {

// config.json: the game's tuning values, switches and links. What the file leaves out reads as 0.
struct Config {
  // A key is its member's name with a small first letter, unless the list of fields names another.
  void ReadJson(const Json& json);
  Json WriteJson() const;

  // Addresses.
  std::string Version;
  std::string Host;
  std::string SongHost;
  std::string StoryHost;
  std::string RecommendSongUrl;
  std::string RedeemTourUrl;
  std::string StudioHost;  // where the studio's policy and terms lie: "https://host"
  std::string AppStoreUrl;
  std::string AppShareUrl;
  std::string FacebookOfficialUrl;
  std::string FacebookOfficialUrlScheme;
  std::string TikTokOfficialUrl;
  std::string TikTokOfficialUrlScheme;
  std::string YoutubeOfficialUrl;
  std::string DiscordOfficialUrl;
  std::string DiscordOfficialUrlScheme;

  // Bundles.
  uint32_t AbChangeVer = 0;               // the version with which the bundles of `AbChangeList` are fetched
  std::vector<std::string> AbChangeList;  // bundles that come from the server even if they are packaged
  SerializeDictionary<std::string, uint32_t> AbVersionDictionary;

  // What a run pays. Lists by stars start at one star.
  std::vector<int> StarExpList;
  float ExpFactor = 0;  // experience for each second of song
  std::vector<int> ExpToLevelList;
  std::vector<int> StarCoinList;
  float NewPlayerCoinFactor = 0;
  int ReviveCount = 0;
  bool IsReviveWatchLater = false;
  int SendSCPropsNum = 0;  // sting props given by their tutorial
  int GameOverDiamondLimit = 0;
  int GameOverDiamondCount = 0;
  int GameOverAdsDiamondCount = 0;
  int DailyGameOverAdsDiamondLimit = 0;
  int DailyAdd300CoinCount = 0;
  LevelActionConfig levelActionConfig;
  bool UseGlow = false;
  std::vector<SpecialParkour> SpecialParkourList;

  // Energy.
  int InitPower = 0;
  int MaxPower = 0;
  float GetPowerTime = 0;  // minutes for one point
  int LevelPower = 0;      // the cost of a run
  int MaxPopPowerCountDaily = 0;
  int RewardPowerCountOnce = 0;

  // The song list. An index is the row of that special cell.
  int BeginnerLevel = 0;
  RecommendMusic recommendMusic;
  bool OpenFeedback = false;
  int FeedbackIndex = 0;
  bool OpenRecommend = false;
  int RecommendIndex = 0;
  bool OpenChristmas = false;
  int ChristmasIndex = 0;
  int SongBoxIndex = 0;  // negative hides the cell
  int ToppingSongs = 0;
  std::vector<ComingSongConfigModel> ComingSongList;
  std::vector<int> HideSongList;
  std::vector<int> ResumeSongList;
  std::vector<DiffChang> DiffChangeSongList;
  BpLevelModel bpLevelModel;
  int RefreshBpLevelTimes = 0;
  int TipCostDiamondTime = 0;
  bool forCheck = false;  // see `IConfigModel::ForCheck`
  std::vector<int> ForCheckSongList;
  std::string MusicLib;

  // Ads.
  bool IsOpenABTest = false;  // whether remote A/B values replace the defaults given here
  std::vector<std::string> NewAdsFeatureUserIDList;
  std::vector<std::string> OldAdsFeatureUserIDList;
  int BeginnerNoAd = 0;                                       // seconds
  int AdCd = 0;                                               // seconds between interstitials
  SerializeDictionary<std::string, uint32_t> AdCdDictionary;  // the same by language name, or "Other"
  int MaxPlayInterAdCountDaily = 0;
  bool IsOpenNoInterAdAfterReward = false;
  std::string InterProtectType;
  std::string InterRemitOn;

  // The store.
  int MaxPopCoinCountDaily = 0;
  int RewardCoinCountOnce = 0;
  int FirstAdRewardCoin = 0;
  int DailyAdsDiamondLimit = 0;
  int DailyAdsDiamondAmountFirst = 0;
  int DailyAdsDiamondAmount = 0;
  int CSPriceUpTime = 0;  // how often the coin price of a sting prop doubles
  int DailyCoinGetCSCount = 0;
  int DailyAdsGetCSCount = 0;
  std::vector<int> NoAdPopShowCount;
  std::vector<int> NoADDiscount;
  int NoADDiscountSessionCount = 0;
  int NoADDiscountActiveCount = 0;
  int NoADOldUserPriceIndex = 0;
  bool IsNoAdAddCoin = false;
  bool IsShowVipBtn = false;
  std::vector<std::shared_ptr<GiftEntry>> Gifts;
  std::vector<int> GiftCoin;
  int ShowGiftPower = 0;  // raising it shows the new-gift popup once more
  bool ChristmasSale = false;
  int ChristmasDiscount = 0;
  BeginnerPack beginnerPack;
  int MaxBeginnerPopTimes = 0;

  // The battle pass, the lucky draws and the story.
  std::vector<BpConfigModel> bpConfigModel;
  int LastBp = 0;
  int BpDidntGetSongsPriceF = 0;  // coins for a song of a past season
  int BpDidntGetSongsPriceC = 0;  // the same for a player who bought its pass
  int DailyExpLimit = 0;
  int AdGetBpExpTimes = 0;
  int EachAdGetExp = 0;
  bool IsShowSlotMachine = false;
  bool SlotNewTag = false;
  int CoinGetSlotGiftMaxPrice = 0;
  int CoinGetSlotGiftTimes = 0;
  DrawThingConfig drawThingConfig;
  std::vector<ConfigStoryData> StoryData;

  // Events and rewards for sharing.
  std::vector<SeasonTime> SeasonTimeList;
  std::vector<FlagConifgModel> FlagConifgModelList;
  bool OpenShareReward = false;
  int DataShareReward = 0;
  int GameOverShareReward = 0;
  std::vector<int> DevilDecorationShareLevel;
  RangeTime DevilDecorationShareRangeTime;
  std::vector<int> ChristmasWeaponShareLevel;
  std::vector<int> Christmas2023WeaponShareLevel;
  std::vector<int> ChristmasMemeShareLevel;
  std::vector<int> ChristmasPowerShareLevel;
  RangeTime ChristmasShareRangeTime;
  std::vector<int> ValentineFlowerShareLevelExcept;
  RangeTime ValentineFlowerShareRangeTime;

  // Part of the file's format, but without effect.
  std::vector<int> ScoreFactorList;
  std::vector<float> CoinFactorList;
  float NormalLevelCoinFactor = 0;
  float FullLevelCoinFactor = 0;
  int BeginnerLevelA = 0;
  int BeginnerLevelB = 0;
  int AdUnlockSongNeedTime = 0;
  bool AdUnlockPlayOnly = false;
  std::vector<int> SettlementCountShowIap;
  bool IsShowAllCoinItems = false;
  bool IsShowAllPropItems = false;
  bool IsShowLimitedGift = false;
  bool IsShowSongBoxAdTopImgCDs = false;
  int SongBoxGuiderDiamond = 0;
  int CoinGetScType = 0;
  int CoinGetScMaxPrice = 0;
  std::vector<float> BpExpConf;
  std::vector<std::string> AllMemeNameList;

  FIELDS(Version, Host, SongHost, StoryHost, RecommendSongUrl, RedeemTourUrl, StudioHost, AppStoreUrl, AppShareUrl,
         FacebookOfficialUrl, FacebookOfficialUrlScheme, TikTokOfficialUrl, TikTokOfficialUrlScheme, YoutubeOfficialUrl,
         DiscordOfficialUrl, DiscordOfficialUrlScheme, AbChangeVer, AbChangeList, AbVersionDictionary, StarExpList,
         ExpFactor, ExpToLevelList, StarCoinList, NewPlayerCoinFactor, ReviveCount, IsReviveWatchLater, SendSCPropsNum,
         GameOverDiamondLimit, GameOverDiamondCount, GameOverAdsDiamondCount, DailyGameOverAdsDiamondLimit,
         Named("dailyadd300CoinCount", DailyAdd300CoinCount), levelActionConfig, UseGlow, SpecialParkourList, InitPower,
         MaxPower, GetPowerTime, LevelPower, MaxPopPowerCountDaily, RewardPowerCountOnce, BeginnerLevel, recommendMusic,
         OpenFeedback, FeedbackIndex, OpenRecommend, RecommendIndex, OpenChristmas, ChristmasIndex, SongBoxIndex,
         Named("topping", ToppingSongs), Named("comingSong", ComingSongList), HideSongList, ResumeSongList,
         DiffChangeSongList, Named("bpLevel", bpLevelModel), RefreshBpLevelTimes, TipCostDiamondTime, forCheck,
         ForCheckSongList, MusicLib, IsOpenABTest, NewAdsFeatureUserIDList, OldAdsFeatureUserIDList, BeginnerNoAd, AdCd,
         AdCdDictionary, MaxPlayInterAdCountDaily, IsOpenNoInterAdAfterReward, InterProtectType, InterRemitOn,
         MaxPopCoinCountDaily, RewardCoinCountOnce, FirstAdRewardCoin, DailyAdsDiamondLimit, DailyAdsDiamondAmountFirst,
         DailyAdsDiamondAmount, CSPriceUpTime, DailyCoinGetCSCount, DailyAdsGetCSCount, NoAdPopShowCount, NoADDiscount,
         NoADDiscountSessionCount, NoADDiscountActiveCount, NoADOldUserPriceIndex, IsNoAdAddCoin, IsShowVipBtn, Gifts,
         GiftCoin, ShowGiftPower, ChristmasSale, ChristmasDiscount, beginnerPack, MaxBeginnerPopTimes,
         Named("bp", bpConfigModel), LastBp, DailyExpLimit, AdGetBpExpTimes, EachAdGetExp, IsShowSlotMachine,
         SlotNewTag, CoinGetSlotGiftMaxPrice, CoinGetSlotGiftTimes, drawThingConfig, StoryData,
         Named("seasonTimes", SeasonTimeList), FlagConifgModelList, OpenShareReward, DataShareReward,
         GameOverShareReward, DevilDecorationShareLevel, DevilDecorationShareRangeTime, ChristmasWeaponShareLevel,
         Christmas2023WeaponShareLevel, ChristmasMemeShareLevel, ChristmasPowerShareLevel, ChristmasShareRangeTime,
         ValentineFlowerShareLevelExcept, ValentineFlowerShareRangeTime, ScoreFactorList, CoinFactorList,
         NormalLevelCoinFactor, FullLevelCoinFactor, BeginnerLevelA, BeginnerLevelB, AdUnlockSongNeedTime,
         AdUnlockPlayOnly, SettlementCountShowIap, IsShowAllCoinItems, IsShowAllPropItems, IsShowLimitedGift,
         IsShowSongBoxAdTopImgCDs, SongBoxGuiderDiamond, CoinGetScType, CoinGetScMaxPrice, BpExpConf,
         BpDidntGetSongsPriceF, BpDidntGetSongsPriceC, AllMemeNameList)
};

}  // namespace marvolune
