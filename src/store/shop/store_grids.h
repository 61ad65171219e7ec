#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/store_config.h"

namespace marvolune {

class IStoreModel;

// What one cell of a pack grid shows.
struct StoreGridItem {
  std::string ItemID;  // its key in the product catalogue
  std::string Price;   // as the store words it
  int Num = 0;
  int RewardNum = 0;
  bool IsBestValue = false;
  bool IsFirstPurchase = false;
  bool IsHot = false;
  int Logo = 0;
};

enum class PackKind { Coin, Diamond, Prop };

// The rules of the three grids of packs: which pack each cell offers, and what a paid pack gives.
namespace StoreGrids {

// A grid's keys in catalogue order, for this platform. A first-purchase pack stands in for the normal pack of the same
// place until it has been bought once. Diamonds have no first-purchase packs: each normal one is its own.
struct Keys {
  std::vector<std::string> first, normal;
};
Keys KeysOf(const std::vector<PackProduct>& products, PackKind kind);

// A pack's price, and how often it has been bought.
using PriceOf = std::function<std::string(const std::string& key)>;
using BoughtOf = std::function<int(const std::string& key)>;

// One cell for each first-purchase key: that pack until bought, then its normal partner. In review mode every normal
// pack is listed, then (except for diamonds) every first-purchase one.
std::vector<StoreGridItem> Cells(const Keys& keys, const std::vector<PackProduct>& products, PackKind kind, bool review,
                                 const PriceOf& price, const BoughtOf& bought);

// The catalogue's packs of a kind, in its order.
std::vector<PackProduct> PacksOf(const IStoreModel& store, PackKind kind);

// A grid's height for so many cells: its rows and the gaps between them, and below the last row a foot of `kGridFoot`
// that keeps the section after it clear of the cells' tags. In three columns of cells 180 high and 10 apart, six cells
// take 405 and seven 595; no cell at all, the foot alone.
inline constexpr float kGridFoot = 35;
float GridHeight(int cells, int columns, float cellHeight, float spacing);

// Whether a grid shows its first-purchase banner.
bool ShowsFirstBanner(const std::vector<StoreGridItem>& cells, PackKind kind);

// What a paid pack of the store gives: none for a product that another screen sells.
struct PackGrant {
  PackKind kind{};
  int amount = 0;  // its number and its bonus
};
std::optional<PackGrant> GrantOf(const std::string& key, const IStoreModel& store);

}  // namespace StoreGrids
}  // namespace marvolune
