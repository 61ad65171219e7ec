#pragma once

#include "catalogue/records/level.h"
#include "data/config/config_records.h"

// The records inside store.json. Their field names, odd spellings too, are the file's format.
namespace marvolune {

// A weapon. Each list of floats is x, y and z; see `WeaponData` for what the values mean.
struct WeaponProductcc {
  std::string id;
  int index = 0;
  std::string name, desc;
  Unlock unlock = Unlock::Default;
  int adTimes = 0;
  int coins = 0;
  bool visible = false;
  bool showScabbard = false;
  int possAnim = 0;
  std::vector<float> position, rotation, localScale;
  std::vector<float> gridPosition, gridRotation, gridScale;
  std::vector<float> showPosition, showRotation, showScale;
  int boomEffect = 0;
  int slashEffect = 0;
  std::vector<float> endCamOffset;
  std::string effect;
  std::vector<float> effectPos, effectRotation, effectScale;
  Theme theme{};
  bool limitedOffer = false;
  RangeTime rangeTime;
  FIELDS(id, index, name, desc, unlock, adTimes, coins, visible, showScabbard, possAnim, position, rotation, localScale,
         gridPosition, gridRotation, gridScale, showPosition, showRotation, showScale, boomEffect, slashEffect,
         endCamOffset, effect, effectPos, effectRotation, effectScale, theme, limitedOffer, rangeTime)
};

// How a weapon lies in a cell of the battle pass.
struct BpWeaponTrans {
  std::string id;
  std::vector<float> gridRotation, gridPosition, gridScale;
  FIELDS(id, gridRotation, gridPosition, gridScale)
};

enum class Platform { All, iOS, Android };
// A pack is offered in its first-purchase variant until it has been bought once.
enum class PackType { FirstPurchase, Normal };
enum class PropType { CutSting };

// A pack that costs real money.
struct PackProduct {
  std::string id;  // its key in the product catalogue
  int num = 0;
  int rewardNum = 0;  // the bonus on top
  bool hot = false;
  bool bestValue = false;
  int logo = 0;
  Platform platform{};
  PackType type{};
  FIELDS(id, num, rewardNum, hot, bestValue, logo, platform, type)
};
struct CoinProduct : PackProduct {};
struct DiamondProduct : PackProduct {};
struct PropProduct : PackProduct {
  PropType propType{};
  FIELDS(id, num, rewardNum, hot, bestValue, logo, platform, type, propType)
};

// A song box.
struct SongBoxStyleData {
  MusicStyle style{};
  int price = 0;  // diamonds
  std::vector<int> previewList;
  std::vector<int> songList;
  std::vector<int> coldSongList;  // preferred for the player's first box
  FIELDS(style, price, previewList, songList, coldSongList)
};

struct StoreConfigModel {
  std::string version;
  std::vector<WeaponProductcc> weapons;
  std::vector<BpWeaponTrans> bpWeaponTranses;
  std::vector<CoinProduct> coins;
  std::vector<DiamondProduct> diamonds;
  std::vector<PropProduct> props;
  std::vector<SongBoxStyleData> songBox;
  std::optional<SongBoxStyleData> adSongBox;
  FIELDS(version, weapons, bpWeaponTranses, coins, diamonds, props, songBox, adSongBox)
};

}  // namespace marvolune
