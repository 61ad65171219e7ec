/*
 * One pass over the listed items gathers all their ids and, apart, those still to be won; the full
 * list stands in when the second stays empty.
 */
#include "equipment/shop/daily_coin.h"

#include "catalogue/records/level.h"
#include "equipment/shop/shop_items.h"

namespace marvolune {

std::vector<std::string> DailyCoinCandidates(const ShopItems& items) {
  std::vector<std::string> locked, all;
  for (const std::shared_ptr<ItemData>& item : items.Listed()) {
    all.push_back(item->id);
    const bool had = items.Kind() == PassRewardType::Weapon ? items.MarkedOwned(item->id) : items.Owned(item->id);
    if (item->unlock != Unlock::Default && !had) locked.push_back(item->id);
  }
  // The result is empty only when nothing is listed, so a caller must expect that.
  return locked.empty() ? all : locked;
}

}  // namespace marvolune
