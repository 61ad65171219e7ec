/*
 * Turns the store's catalogue into grid cells and paid packs into amounts. PacksOf copies out one
 * kind of pack, KeysOf sorts its ids into first-purchase and normal keys, and Cells pairs the two
 * lists by index and builds what the grid shows. GrantOf goes the other way, from a paid key back
 * to its kind and amount. Nothing is kept between calls: prices and purchase counts come in
 * through the caller's functions.
 */
#include "store/shop/store_grids.h"

#include <algorithm>

#include "store/store_model.h"

namespace marvolune::StoreGrids {
namespace {

// The game is sold for Android; the store's packs for the other platform are left out.
bool OnThisPlatform(const PackProduct& product) {
  return product.platform == Platform::All || product.platform == Platform::Android;
}

// The pointer leads into the given vector, so it holds only while that vector lives unchanged.
const PackProduct* Find(const std::vector<PackProduct>& products, const std::string& key) {
  const auto found = std::ranges::find(products, key, &PackProduct::id);
  return found == products.end() ? nullptr : &*found;
}

StoreGridItem CellOf(const PackProduct& product, std::string price, bool first) {
  return {.ItemID = product.id,
          .Price = std::move(price),
          .Num = product.num,
          .RewardNum = product.rewardNum,
          .IsBestValue = product.bestValue,
          .IsFirstPurchase = first,
          .IsHot = product.hot,
          .Logo = product.logo};
}

// Copies each element as a plain PackProduct, so that the three lists can share the functions
// below.
template <class Product>
std::vector<PackProduct> Sliced(const std::vector<Product>& products) {
  return {products.begin(), products.end()};
}

}  // namespace

Keys KeysOf(const std::vector<PackProduct>& products, PackKind kind) {
  Keys keys;
  for (const PackProduct& product : products) {
    if (!OnThisPlatform(product)) continue;
    if (product.type == PackType::FirstPurchase) {
      keys.first.push_back(product.id);
    } else if (product.type == PackType::Normal) {
      keys.normal.push_back(product.id);
      // With the same key at the same index in both lists, a bought diamond pack is replaced in
      // Cells by itself, without the first-purchase mark.
      if (kind == PackKind::Diamond) keys.first.push_back(product.id);
    }
  }
  return keys;
}

std::vector<PackProduct> PacksOf(const IStoreModel& store, PackKind kind) {
  switch (kind) {
    case PackKind::Coin: return Sliced(store.Coins);
    case PackKind::Diamond: return Sliced(store.Diamonds);
    case PackKind::Prop: return Sliced(store.Props);
  }
  return {};
}

std::vector<StoreGridItem> Cells(const Keys& keys, const std::vector<PackProduct>& products, PackKind kind, bool review,
                                 const PriceOf& price, const BoughtOf& bought) {
  std::vector<StoreGridItem> cells;
  auto add = [&](const std::string& key, bool first) {
    // A key missing from the products gives no cell, so there can be fewer cells than keys.
    if (const PackProduct* product = Find(products, key)) cells.push_back(CellOf(*product, price(key), first));
  };
  // Purchase counts aren't asked for in this mode.
  if (review) {
    for (const std::string& key : keys.normal) add(key, false);
    if (kind != PackKind::Diamond) {
      for (const std::string& key : keys.first) add(key, true);
    }
    return cells;
  }
  for (size_t i = 0; i < keys.first.size(); ++i) {
    // A first-purchase pack without a partner stays on offer as it is.
    const bool bought_once = bought(keys.first[i]) > 0 && i < keys.normal.size();
    if (bought_once) {
      add(keys.normal[i], false);
    } else {
      add(keys.first[i], true);
    }
  }
  return cells;
}

float GridHeight(int cells, int columns, float cellHeight, float spacing) {
  // Rounds up to whole rows: 4 cells in 3 columns give (4 + 2) / 3 = 2.
  const int rows = columns > 0 ? (cells + columns - 1) / columns : 0;
  return static_cast<float>(rows) * cellHeight + kGridFoot + static_cast<float>(std::max(rows - 1, 0)) * spacing;
}

bool ShowsFirstBanner(const std::vector<StoreGridItem>& cells, PackKind kind) {
  // Diamond cells carry the first-purchase mark as well, so without this test they would raise the
  // banner.
  if (kind == PackKind::Diamond) return false;
  return std::ranges::any_of(cells, &StoreGridItem::IsFirstPurchase);
}

std::optional<PackGrant> GrantOf(const std::string& key, const IStoreModel& store) {
  for (const PackKind kind : {PackKind::Coin, PackKind::Diamond, PackKind::Prop}) {
    const std::vector<PackProduct> packs = PacksOf(store, kind);
    // The amount is added up while the local copy still lives, as product points into it. A pack
    // of 1000 with a bonus of 200 grants 1200.
    if (const PackProduct* product = Find(packs, key)) return PackGrant{kind, product->num + product->rewardNum};
  }
  return std::nullopt;
}

}  // namespace marvolune::StoreGrids
