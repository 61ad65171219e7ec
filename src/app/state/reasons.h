#pragma once

namespace marvolune {

// Why a currency changes.
enum class CoinComsume { buyLevel, buySCProp, buyDecoration, buyWeapon, playSlotMachine };
enum class CoinReceive { passLevel, passLevelExtraCoin, gift, redDot, flavorCnCoinPop, buyNoAdCoin, watchAd, buyCoin };
enum class DiamondConsume { SongBox };
enum class DiamondReceive { gift, watchAd, buyDiamond, passLevelExtraDiamond, passLevel };

// What a rewarded ad is watched for. The numbers are keys in the save.
enum class ADRewardType { prop, coin, slot, revive, weapon, energy, level, decoration, Null };

}  // namespace marvolune
