#pragma once

#include "engine/locale/lang.h"
#include "store/item_data.h"
#include "store/store_config.h"

namespace engine {
class Context;
}

namespace marvolune {

// A song of a box.
struct LevelState {
  int level = 0;
  bool enable = false;  // the player doesn't own it yet
};

// The catalogue behind every shop: weapons, packs and song boxes.
class IStoreModel {
 public:
  virtual ~IStoreModel() = default;

  // An empty text changes nothing. Throws for an unreadable one, a repeated weapon or a missing ad box.
  virtual void Init(const std::string& storeConf) = 0;

  // `Weapons` without those that are hidden in the player's language: what a grid shows.
  virtual std::vector<WeaponPtr> NonBlockWeapons() const = 0;
  virtual std::vector<std::string> GetBlockWeaponIDs(Lang lang) const = 0;
  virtual bool OwnedWeapon(const std::string& id) const = 0;
  virtual std::vector<WeaponPtr> GetNotOwnedWeaponList() const = 0;
  // These two save. Equipping doesn't ask whether the weapon is owned.
  virtual void OnPurchasedWeapon(const std::string& id, bool purchased) = 0;
  virtual void SwitchWeapon(const std::string& id) = 0;

  // `rock`, `kpop` and `Null` stand for the ad box. A style without a box gives null here, and no songs below.
  virtual const SongBoxStyleData* GetStyleData(MusicStyle style) const = 0;
  virtual std::vector<LevelState> GetStyleStateList(MusicStyle style) const = 0;
  // The songs that the box can still give.
  virtual std::vector<LevelState> GetEnableStateList(MusicStyle style) const = 0;
  // Draws one of them without granting it; -1 if there is none.
  virtual int GetOneSongBoxLevel(MusicStyle style, bool isFristBuy) const = 0;
  virtual bool IsEnoughDiamod(MusicStyle style) const = 0;
  bool IsBoxHasSong(MusicStyle style) const { return !GetEnableStateList(style).empty(); }
  bool IsCanBuySongBox(MusicStyle style) const { return IsEnoughDiamod(style) && IsBoxHasSong(style); }
  bool IsCanAdSongBox() const { return IsBoxHasSong(MusicStyle::Null); }
  // The first box that holds the song: `rock` for the ad box, `Null` for none.
  virtual MusicStyle GetLevelStyle(int level) const = 0;

  std::string Version;
  std::vector<WeaponPtr> Weapons;                // the visible ones, in grid order
  OrderedMap<std::string, WeaponPtr> WeaponDic;  // all of them

  // A list keeps every entry of the file, and its map the first of each id.
  std::vector<BpWeaponTrans> bpWeaponTrans;
  OrderedMap<std::string, BpWeaponTrans> BpWeaponTransDic;
  std::vector<CoinProduct> Coins;
  OrderedMap<std::string, CoinProduct> CoinDic;
  std::vector<DiamondProduct> Diamonds;
  OrderedMap<std::string, DiamondProduct> DiamondDic;
  std::vector<PropProduct> Props;
  OrderedMap<std::string, PropProduct> PropDic;

  OrderedMap<MusicStyle, SongBoxStyleData> SongBoxDataDic;
  SongBoxStyleData AdSongData;
  MusicStyle CurSongBoxStyle{};  // of the box on screen

  // For the debug inspector.
  FIELDS(Version, Weapons, WeaponDic, bpWeaponTrans, BpWeaponTransDic, Coins, CoinDic, Diamonds, DiamondDic, Props,
         PropDic, SongBoxDataDic, AdSongData, CurSongBoxStyle)
};

namespace ValueCalculater {
// The coin price of a sting prop after `time` were bought today: 200, doubling at most `maxPriceUpTime` times.
int GetCSCoinPrice(int time, int maxPriceUpTime);
}  // namespace ValueCalculater

void BindStoreModel(Context& context);

}  // namespace marvolune
