#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/service.h"

namespace platform {

enum class AppStore { Android, iOS, Other };
enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason { UserCancelled, PaymentDeclined, DuplicateTransaction };

struct ProductMetadata {
  std::string localizedPriceString;  // "$4.99"
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

// The store's record of a product.
struct StoreProduct {
  std::string id;
  ProductType type{};
  ProductMetadata metadata;
  std::string transactionId;  // empty unless the player holds a receipt for it
  bool finished = false;      // that transaction was acknowledged
};

struct SubscriptionInfo {
  bool subscribed = false, expired = false, freeTrial = false;
  int64_t expiryUnixSeconds = 0;
};

// An app store's in-app purchases. It answers on a later frame, on the main thread.
class Billing : public Service {
 public:
  struct Listener {
    std::function<void(const std::vector<StoreProduct>&)> initialized;
    std::function<void(InitializationFailureReason)> initializeFailed;
    // Comes again after every initialisation until the transaction is acknowledged.
    std::function<void(const StoreProduct&)> purchased;
    std::function<void(const StoreProduct&, PurchaseFailureReason)> purchaseFailed;
    // Someone else must approve it first; the result follows.
    std::function<void(const StoreProduct&)> deferred;
  };

  virtual AppStore Store() const = 0;
  // Of the products only the id and the type count.
  virtual void Initialise(std::vector<StoreProduct> products, Listener listener) = 0;
  virtual void Purchase(const std::string& productId) = 0;
  virtual void Acknowledge(const std::string& transactionId) = 0;
  // Delivers all that the player owns as `purchased`, and then answers.
  virtual void Restore(std::function<void(bool succeeded)> done) = 0;
  // None without a receipt.
  virtual std::optional<SubscriptionInfo> Subscription(const std::string& productId) const = 0;
};

}  // namespace platform
