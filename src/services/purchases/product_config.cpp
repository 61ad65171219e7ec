/*
 * Builds the catalogue of everything sold, for both platforms at once, and translates between
 * catalogue keys and store ids. The first lookup fills it, one `Shelf` per platform after the VIP
 * subscriptions, and later lookups read the same map. Keys and ids are composed from short parts,
 * so changing a part renames a product that the store, the configuration or a save may know.
 */
#include "services/purchases/product_config.h"

#include <fmt/format.h>

namespace marvolune::ProductConfig {
namespace {

using enum platform::ProductType;
using Catalogue = OrderedMap<std::string, ProductWrapper>;

// The products of one platform, in the order in which the store is told of them.
class Shelf {
 public:
  Shelf(Catalogue& catalogue, bool android) : _catalogue(catalogue), _android(android) {}

  void Fill() {
    Add("NO_AD", "noads", NonConsumable);
    for (const int coins : {2000, 5000, 10000, 25000, 60000, 200000}) {
      AddWithFirstPurchase(fmt::format("COINS_{}", coins), fmt::format("coins.{}", coins));
    }
    for (const int diamonds : {50, 300, 700, 1500, 3800, 7800}) {
      Add(fmt::format("DIAMONDS_{}", diamonds), fmt::format("diamond.{}", diamonds));
    }
    // The tier counts up as the price falls: 999 becomes NO_AD_NO1 and 99 becomes NO_AD_NO4, with
    // the id ending in removeallads.099. `NoAdLadder::SingleKey` builds the same keys from its
    // steps, so the order must stay.
    for (int tier = 0; const int cents : {999, 599, 299, 99}) {
      Add(fmt::format("NO_AD_NO{}", ++tier), fmt::format("removeallads.{:03}", cents), NonConsumable);
    }
    AddGiftPacks();
    // Only the Android key carries the 2: BeginnerPack2_099_Android against BeginnerPack_099_iOS.
    // The item is beginner2.099 on both.
    for (const int cents : {99, 199}) {
      Add(fmt::format("BeginnerPack{}_{:03}", _android ? "2" : "", cents), fmt::format("beginner2.{:03}", cents));
    }
    AddSeason(1, {499, 999, 1899});
    for (const auto& [props, cents] : {std::pair{10, 199}, {40, 699}, {100, 1599}}) {
      AddWithFirstPurchase(fmt::format("Prop_SC_{}", props), fmt::format("stingcrasher{}.{}", props, cents));
    }
    AddSeason(2, {499, 999, 1899});
    AddSeason(3, {599, 1299, 2199});
    // The price is part of the key, so the middle pass is S4_1099_Android on one platform and
    // S4_1199 on the other.
    AddSeason(4, {599, _android ? 1099 : 1199, _android ? 1899 : 1999});
  }

 private:
  void AddGiftPacks() {
    Add("SUMMER_99", "summer.99");
    Add("SUMMER_1299", "summer.1299");
    Add("SpaceRhythm_799", "space.799", Consumable, "_IOS");
    Add("FANTASY_199", "fantasy.199");
    Add("DOOM_1699", "doom.1699");
    Add("DOOM_999", "doom.999");
    Add("ASH_1699", "ash.1699");
    Add("ASH_999", "ash.999");
    Add("Halloween_1299", "halloween.1299");
    Add("Halloween_599", "halloween.599");
    Add("WorldCup_1499", "fifa.1499");
    Add("XMAS_799", "xmas.799");
  }

  void AddSeason(int season, std::initializer_list<int> prices) {
    for (const int cents : prices) {
      // The empty suffix applies to iOS alone, giving S1_499 there and S1_499_Android on Android.
      Add(fmt::format("S{}_{}", season, cents), fmt::format("season{}.{}", season, cents), NonConsumable, "");
    }
  }

  void AddWithFirstPurchase(const std::string& key, const std::string& item) {
    // COINS_2000 yields COINS_2000_FIRST with item coins.2000.first, then the regular product.
    Add(key + "_FIRST", item + ".first");
    Add(key, item);
  }

  void Add(const std::string& key, const std::string& item, platform::ProductType type = Consumable,
           const char* iosSuffix = "_iOS") {
    const char* prefix = _android ? "com.brimsolarte.marvolune." : "com.pravendulomiste.tolvermanix.";
    _catalogue.Add(key + (_android ? "_Android" : iosSuffix), {prefix + item, type});
  }

  Catalogue& _catalogue;
  bool _android;
};

Catalogue MakeCatalogue() {
  Catalogue catalogue;
  // A subscription's id is also its key, so it bypasses the prefix and suffix of `Add`.
  for (const char* vip : {Vip_IOS, Vip_799_Android}) catalogue.Add(vip, {vip, Subscription});
  for (const bool android : {false, true}) Shelf(catalogue, android).Fill();
  return catalogue;
}

}  // namespace

const Catalogue& IAPProductsDict() {
  static const Catalogue catalogue = MakeCatalogue();
  return catalogue;
}

std::string IdOf(const std::string& key) { return IAPProductsDict().Get(key).ProductId; }

std::string KeyOf(const std::string& productId) {
  // A linear search, since the map is ordered by key; the platform prefixes keep the ids of the
  // two shelves apart.
  for (const auto& [key, product] : IAPProductsDict()) {
    if (product.ProductId == productId) return key;
  }
  return {};
}

bool IsVipProduct(const std::string& productId) { return productId == Vip_IOS || productId == Vip; }

// Tested on the key, as the ids say noads or removeallads. An unknown id has an empty key and
// gives false.
bool NonConsumableAd(const std::string& productId) { return KeyOf(productId).starts_with("NO_AD_"); }

}  // namespace marvolune::ProductConfig
