/*
 * Turns the store's JSON into the lists and maps that the shops read, and answers what the player
 * owns, can still win and can afford. `Init` comes first: it fills the public fields, which the
 * queries then combine with the player's save data. Weapon ownership goes through `OwnedItems`.
 * Song questions go through `GetStyleData` to a list marked by ownership, which is then narrowed
 * and drawn from.
 */
#include "store/store_model.h"

#include <climits>

#include "app/rules/item_rules.h"
#include "app/state/data_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/context.h"
#include "store/owned_items.h"

namespace marvolune {
namespace {

// `Add` refuses a key it already holds, so records with the ids a, b, a give a map of two.
template <class Record>
OrderedMap<std::string, Record> FirstOfEachId(const std::vector<Record>& records) {
  OrderedMap<std::string, Record> byId;
  for (const Record& record : records) byId.Add(record.id, record);
  return byId;
}

class StoreModel final : public IStoreModel {
 public:
  void Init(const std::string& storeConf) override {
    // Without a text the store sells nothing, whatever an earlier text held.
    const auto config =
        storeConf.empty() ? StoreConfigModel{.adSongBox = SongBoxStyleData{}} : FromJson<StoreConfigModel>(storeConf);
    Version = config.version;
    ReadWeapons(config.weapons);
    // Each assignment yields the stored list, so the map is built from the new records in the same
    // step.
    BpWeaponTransDic = FirstOfEachId(bpWeaponTrans = config.bpWeaponTranses);
    CoinDic = FirstOfEachId(Coins = config.coins);
    DiamondDic = FirstOfEachId(Diamonds = config.diamonds);
    PropDic = FirstOfEachId(Props = config.props);

    SongBoxDataDic.clear();
    for (const SongBoxStyleData& box : config.songBox) SongBoxDataDic.Add(box.style, box);
    // The empty text passes this check because it was given a blank ad box above; any other text
    // must bring its own.
    if (!config.adSongBox) throw std::runtime_error("The store has no adSongBox");
    AdSongData = *config.adSongBox;
    AdSongData.style = MusicStyle::Null;
  }

  std::vector<WeaponPtr> NonBlockWeapons() const override {
    const std::vector<std::string> blocked = GetBlockWeaponIDs(usrDataModel->SetLang());
    // A copy of the pointers: the filter must not shrink the shared `Weapons`.
    std::vector<WeaponPtr> weapons = Weapons;
    std::erase_if(weapons, [&](const WeaponPtr& weapon) { return Has(blocked, weapon->id); });
    return weapons;
  }

  std::vector<std::string> GetBlockWeaponIDs(Lang lang) const override {
    using enum Lang;
    if (Has(std::array{Indonesian, Russian, Turkish, Arabic, Malay}, lang)) return {"rainbowflag"};
    return {};
  }

  bool OwnedWeapon(const std::string& id) const override {
    return OwnedItems::Owns(WeaponDic, usrDataModel->UsrOwnedWeapon, *dataModel, id, IsVipFreeUnLockWeapon);
  }

  std::vector<WeaponPtr> GetNotOwnedWeaponList() const override {
    // Starts from `Weapons`, so invisible weapons are left out, but those blocked for the player's
    // language are still in.
    return OwnedItems::NotOwned(Weapons, [this](const std::string& id) { return OwnedWeapon(id); });
  }

  void OnPurchasedWeapon(const std::string& id, bool purchased) override {
    OwnedItems::SetOwned(usrDataModel->UsrOwnedWeapon, id, purchased, *syncUsrData);
  }

  void SwitchWeapon(const std::string& id) override { OwnedItems::Wear(usrDataModel->CurrentWeapon, id, *syncUsrData); }

  const SongBoxStyleData* GetStyleData(MusicStyle style) const override {
    using enum MusicStyle;
    // These three styles bypass the map, even if the text lists a box under one of them. The
    // pointer leads into this model's own data, so don't keep it across another `Init`.
    return style == rock || style == kpop || style == Null ? &AdSongData : SongBoxDataDic.Find(style);
  }

  std::vector<LevelState> GetStyleStateList(MusicStyle style) const override {
    std::vector<LevelState> songs;
    if (const SongBoxStyleData* box = GetStyleData(style)) {
      for (const int level : box->songList) songs.push_back({level, !dataModel->CheckOwnedLevel(level)});
    }
    return songs;
  }

  std::vector<LevelState> GetEnableStateList(MusicStyle style) const override {
    std::vector<LevelState> songs = GetStyleStateList(style);
    std::erase_if(songs, [](LevelState song) { return !song.enable; });
    return songs;
  }

  int GetOneSongBoxLevel(MusicStyle style, bool isFristBuy) const override {
    const std::vector<LevelState> songs = isFristBuy ? GetColdLevelStateList(style) : GetEnableStateList(style);
    if (songs.empty()) return -1;
    // The empty list has to be turned away first, as there would be no index to draw.
    const int index = Engine::Get<Random>().Range(0, static_cast<int>(songs.size()));
    Log("qwv i {}", index);
    return songs[index].level;
  }

  bool IsEnoughDiamod(MusicStyle style) const override {
    const SongBoxStyleData* box = GetStyleData(style);
    return box && usrDataModel->Diamond >= box->price;
  }

  MusicStyle GetLevelStyle(int level) const override {
    using enum MusicStyle;
    // The order decides for a song in several boxes. `rock` and `kpop` both lead to the ad box, so
    // a song in it is found at `rock`, even if the `anim` box holds it too.
    for (const MusicStyle style : {elec, hipop, popular, rock, anim, kpop}) {
      const SongBoxStyleData* box = GetStyleData(style);
      if (box && Has(box->songList, level)) return style;
    }
    return Null;
  }

 private:
  void ReadWeapons(const std::vector<WeaponProductcc>& products) {
    Weapons.clear();
    WeaponDic.clear();
    std::string& current = usrDataModel->CurrentWeapon;
    for (const WeaponProductcc& product : products) {
      const auto weapon = std::make_shared<WeaponData>(product);
      if (!WeaponDic.Add(weapon->id, weapon)) throw std::runtime_error("The store repeats the weapon " + weapon->id);
      if (weapon->visible) Weapons.push_back(weapon);
      // Only a player without a weapon gets one here: the first default one in the text's order,
      // before sorting and whether visible or not.
      if (current.empty() && weapon->unlock == Unlock::Default) current = weapon->id;
    }
    // Stable, so weapons with equal indexes keep the order of the text.
    std::ranges::stable_sort(Weapons, {}, &WeaponData::index);
  }

  // The songs meant for a first box or, if the player has those, all that are left.
  std::vector<LevelState> GetColdLevelStateList(MusicStyle style) const {
    const SongBoxStyleData* box = GetStyleData(style);
    if (!box) return {};
    Log("qwv  coldSongList {}", box->coldSongList.size());
    // With songs 1 to 4, cold songs 2 and 9, and 1 already owned, 2, 3 and 4 are left and only 2
    // is offered. Once 2 is owned too, the result is 3 and 4. Song 9 never comes up, as it isn't
    // in the box's own list.
    const std::vector<LevelState> songs = GetEnableStateList(style);
    std::vector<LevelState> cold = songs;
    std::erase_if(cold, [&](LevelState song) { return !Has(box->coldSongList, song.level); });
    return cold.empty() ? songs : cold;
  }

  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
};

}  // namespace

int ValueCalculater::GetCSCoinPrice(int time, int maxPriceUpTime) {
  constexpr double kFirstPrice = 200;
  // With a limit of 5, three purchases give 200 * 2^3 = 1600, and seven give the same 6400 as
  // five. The sum is done in double because 24 doublings would exceed an int; the price then stays
  // at INT_MAX.
  return static_cast<int>(std::min<double>(std::ldexp(kFirstPrice, std::min(time, maxPriceUpTime)), INT_MAX));
}

void BindStoreModel(Context& context) { context.BindShared<IStoreModel, StoreModel>(); }

}  // namespace marvolune
