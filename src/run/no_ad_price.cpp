#include "run/no_ad_price.h"

#include "engine/locale/locale.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/no_ad_ladder.h"

namespace marvolune {
namespace {

const ProductMetadata* Listed(const IIAPModel& iap, const std::string& key) {
  const ProductWrapper* entry = iap.Products.Find(ProductConfig::IdOf(key));
  if (!entry || !entry->Product || entry->Product->metadata.localizedPriceString.empty()) return nullptr;
  return &entry->Product->metadata;
}

}  // namespace

std::optional<std::string> NoAdPrice(const IIAPModel& iap, int step, bool bundles) {
  if (!bundles) {
    const std::string key = NoAdLadder::SingleKey(step);
    const ProductMetadata* single = key.empty() ? nullptr : Listed(iap, key);
    if (!single) return std::nullopt;
    return single->localizedPriceString;
  }
  // The offer opens on every bundle at once: only a price that all of them are told at counts as the cheapest.
  const ProductMetadata* cheapest = nullptr;
  for (const NoAdLadder::Bundle& bundle : NoAdLadder::kBundles) {
    const ProductMetadata* listed = Listed(iap, bundle.key);
    if (!listed) return std::nullopt;
    if (!cheapest || listed->localizedPrice < cheapest->localizedPrice) cheapest = listed;
  }
  return Translate("GameCanvas/NoAdsFrom", Isolated(cheapest->localizedPriceString));
}

}  // namespace marvolune
