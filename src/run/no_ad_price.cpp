#include "run/no_ad_price.h"

#include "services/purchases/iap_model.h"
#include "services/purchases/no_ad_ladder.h"

namespace marvolune {

std::optional<std::string> NoAdPrice(const IIAPModel& iap, int step) {
  const std::string key = NoAdLadder::SingleKey(step);
  if (key.empty()) return std::nullopt;
  const ProductWrapper* entry = iap.Products.Find(ProductConfig::IdOf(key));
  if (!entry || !entry->Product || entry->Product->metadata.localizedPriceString.empty()) return std::nullopt;
  return entry->Product->metadata.localizedPriceString;
}

}  // namespace marvolune
