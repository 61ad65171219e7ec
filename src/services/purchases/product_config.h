#pragma once

#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "kit/prelude.h"
#include "platform/billing/billing.h"

namespace marvolune {

using platform::ProductMetadata;
using platform::PurchaseFailureReason;
using platform::StoreProduct;

struct ProductWrapper {
  std::string ProductId;  // as the store knows it
  platform::ProductType productType{};
  std::optional<StoreProduct> Product;  // only in `IIAPModel::Products`, once the store has initialised
};

// All that the game sells for money. Screens and configuration name a product by its key, the store by its id.
namespace ProductConfig {

inline constexpr char Vip_IOS[] = "VIP_Access_1";
inline constexpr char Vip_799_Android[] = "com.brimsolarte.marvolune.vipweekly.799";
inline constexpr const char* Vip = Vip_799_Android;  // both key and id
inline constexpr char NoAd_Android[] = "NO_AD_Android";
inline constexpr char GetDiamond300Key[] = "DIAMONDS_300_Android";

// By key.
const OrderedMap<std::string, ProductWrapper>& IAPProductsDict();
// Both are empty for a product that isn't sold.
std::string IdOf(const std::string& key);
std::string KeyOf(const std::string& productId);

bool IsVipProduct(const std::string& productId);
// Whether it is one of the products that remove ads.
bool NonConsumableAd(const std::string& productId);

}  // namespace ProductConfig
}  // namespace marvolune
