#pragma once

// The members of the stored save, in order. Players' saves depend on them: add at the end, and never rename.
inline constexpr char kStoredSaveMembers[] =
    "exp coin diamond hasStartApp isNewAdsFeatureUser level usrLevelData power star useSlotFreeChance "
    "buySongBoxCount adSongBoxCount songBoxGuiderStep tipCostDiamondTimer powerRestoreTime powerInit "
    "powerRewardCountDaily coinRewardCountDaily diamondRewardCountDaily lastPlayLevel lastClearDate lastWeekNum "
    "lastLaunchDate installDate clearDataDaily passBeginnerGuide unlockADCountABTest passMusicStyleChoose "
    "isTripleCoin beginnerNoAdTime adCdTime isShownRate reportBeginner isFirstColdStart sessionCount gamesCount "
    "songsList showVipPopCount usrIapSubscriptionData usrSettingModel syncUsrId appleLoginId appleToken googleToken "
    "discordUserId syncSdk loginSdk grantAutoAsync facebookAccessToken syncDateTimeStr setDelay isNoAd "
    "isPurchasedCoin isPurchasedDiamond usrShopBuyCount afpShowCount afpBuyCount afpCloseCount isShownWarning "
    "playInterAdCountDaily showNoAdPopCount usrOwnedWeaponDictionary currentWeapon curDecoration launchCount "
    "todayLaunchCount rewardGiftInterstitialLeftCount isNoAllAD currentNoADPriceIndex usrPurchasedConsumableDic "
    "usrDailyRecvDictionary usrNewStarLevelDict usrGiftPurchasedDict showGiftPop usrPassRewardDic bpLevel bpLevelIdx "
    "bpDisplayedLevel bpLevelIdxResetDateTime bpLevelRefreshedTimes usrSeasonDataDic usrBpLevelDailyTotalExpDic "
    "bBpVersionInstallDateTime usrOwnedDecorationDic headDecorationAutoEquip dailyGetExp "
    "usrCheckedNewSongsDictionary tabShowRedDotDictionary dailyAdd300CoinTimes dailyGameOverDiamondTimes "
    "dailyStoreAdsDiamondTimes dailyGameOverAdsDiamondTimes dailyCoinGetCSTimes dailyAdsGetCSTimes cutStingOff "
    "cutStingItemNum passedPropGuide enableUpdateLang difDataDictionary aveHitRate totalBestScore cutCubeNums "
    "passedCubeNums cutJiuCaiNums cutStingNums usrId dailyCoinGetSlotGiftTimes dailyAdGetBpExpTimes chooseSceneId "
    "fireBaseInstallId drawThing firstToMEnu usrStorySaves currentMeme sponsor follower topDonators saveDictionary "
    "usrMemeOwnedDictionary passedMemeGuide isUsedReemCode bpCash showGiftPower usrStoryDataDictionary "
    "useSpecialParkour playerChooseStyle noticePopDic playDay playSecond isFirstStart adReportDictionary "
    "beginnerPackInitTime isPurchasedBeginner curBeginnerPopTimes showWarningTimes redeemDataDic "
    "levelActionDictionary usrDailyAdRecommendDictionary styleTimes diffTimes nonConsumableList reportLevel "
    "reportLevelUserProperty isReportLevelSet lastRecordVIPDateTime recordVIPCount lastVIPState "
    "christmas2023PowerGainTimes grantedTransactions arrivedRewards arrivedVip";
