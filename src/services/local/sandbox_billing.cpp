#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "platform/billing/billing.h"
#include "platform/storage/files.h"
#include "services/local/billing_sheet.h"
#include "services/local/local_services.h"
#include "services/local/stand_in.h"
#include "services/purchases/no_ad_ladder.h"
#include "services/purchases/product_config.h"

namespace marvolune {
namespace {

using namespace platform;
using Path = std::filesystem::path;

constexpr int64_t kSubscriptionSeconds = 7 * 24 * 3600;  // every subscription here is weekly
constexpr char kCurrency[] = "USD";

// One payment, as the store remembers it.
struct Transaction {
  std::string id;
  std::string productId;
  ProductType type{};
  int64_t paidUnixSeconds = 0;
  bool acknowledged = false;
  FIELDS(id, productId, type, paidUnixSeconds, acknowledged)
};

struct Ledger {
  int64_t next = 1;
  std::vector<Transaction> transactions;
  FIELDS(next, transactions)
};

int64_t NowUnixSeconds() { return (Engine::Current().host.UtcNow() - DateTime::UnixEpoch()).WholeSeconds(); }

std::optional<int> NumberIn(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The pieces of "com.studio.game.coins.2000.first" after the studio and game: "coins", "2000", "first".
std::vector<std::string> ItemOf(const std::string& productId) {
  std::vector<std::string> pieces = Split(productId, '.');
  if (pieces.size() > 3) pieces.erase(pieces.begin(), pieces.begin() + 3);
  if (!pieces.empty() && pieces.back() == "first") pieces.pop_back();
  return pieces;
}

// The word and the amount at its end: "stingcrasher10" is "stingcrasher" and 10.
std::pair<std::string, std::optional<int>> Counted(const std::string& piece) {
  size_t digits = piece.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(piece[digits - 1]))) --digits;
  return {piece.substr(0, digits), NumberIn(std::string_view(piece).substr(digits))};
}

// In US cents. Coins and diamonds are sold by amount; every other product carries its price at the end of its id.
// The older no-ads product names none: it sells as the no-ads bundle of 2,000 coins, between the bundle of 4,000 coins
// at 2.99 and the one of no coins at 0.99, so it takes the price between them.
int PriceInCents(const std::string& productId) {
  static const std::map<std::string, std::map<int, int>> kByAmount{
      {"coins", {{2000, 99}, {5000, 199}, {10000, 399}, {25000, 799}, {60000, 1599}, {200000, 3999}}},
      {"diamond", {{50, 99}, {300, 499}, {700, 999}, {1500, 1999}, {3800, 4999}, {7800, 9999}}}};
  constexpr int kNoAdsCents = 199, kVipCents = 799, kUnknownCents = 99;
  const std::vector<std::string> item = ItemOf(productId);
  if (productId == "VIP_Access_1") return kVipCents;
  if (item.size() == 1 && item[0] == "noads") return kNoAdsCents;
  if (item.size() < 2) return kUnknownCents;
  if (const auto table = kByAmount.find(item[0]); table != kByAmount.end()) {
    const auto price = table->second.find(NumberIn(item[1]).value_or(0));
    return price == table->second.end() ? kUnknownCents : price->second;
  }
  return NumberIn(item.back()).value_or(kUnknownCents);
}

std::string Dollars(int cents) { return fmt::format("${}.{:02}", cents / 100, cents % 100); }

// The names under which the store lists the gift packs, one for each, as the packs call themselves in the game.
const std::map<std::string, std::string> kPackTitles{
    {"fantasy.199", "Gift/Sunflare"},      {"summer.99", "Gift/Starfall"},      {"summer.1299", "Gift/Tidecaller"},
    {"halloween.1299", "Gift/Hollowreap"}, {"halloween.599", "Gift/Gloomfang"}, {"xmas.799", "Gift/Hollyspire"}};

// The pass's offers of a season, from the cheapest: the pass, the boosted pass, and everything.
constexpr const char* kPassOffers[] = {"bp/OfferPass", "bp/OfferBoost", "bp/OfferPlus"};

// Which of its season's offers a pass product is: its rank by price among the season's products of its store.
std::optional<size_t> PassOfferOf(const std::string& productId) {
  const std::vector<std::string> item = ItemOf(productId);
  const std::string store = productId.substr(0, productId.find(item[0]));
  const int cents = PriceInCents(productId);
  size_t cheaper = 0;
  for (const auto& [key, product] : ProductConfig::IAPProductsDict()) {
    const std::vector<std::string> other = ItemOf(product.ProductId);
    if (product.ProductId.starts_with(store) && !other.empty() && other[0] == item[0] &&
        PriceInCents(product.ProductId) < cents)
      ++cheaper;
  }
  if (cheaper >= std::size(kPassOffers)) return std::nullopt;
  return cheaper;
}

// A pack's first purchase pays its amount twice over: the store lists it by all it gives, and says how much of that is
// the bonus.
constexpr int kFirstPurchaseTimes = 2;

bool IsFirstPurchase(const std::string& productId) { return productId.ends_with(".first"); }

}  // namespace

std::pair<std::string, Icon> ProductInWords(const std::string& productId) {
  const std::vector<std::string> item = ItemOf(productId);
  if (productId == "VIP_Access_1" || (!item.empty() && item[0] == "vipweekly")) {
    return {Translate("LocalBilling/Vip"), Icon::Crown};
  }
  if (item.empty()) return {productId, Icon::Gift};
  const auto [word, count] = Counted(item[0]);
  const int amount = count.value_or(item.size() > 1 ? NumberIn(item[1]).value_or(0) : 0);
  const int given = IsFirstPurchase(productId) ? amount * kFirstPurchaseTimes : amount;
  const auto withBonus = [&](std::string words) {
    return given == amount ? words : Translate("LocalBilling/WithBonus", words, Grouped(given - amount));
  };
  if (word == "coins") return {withBonus(Translate("LocalBilling/Coins", Grouped(given))), Icon::Coin};
  if (word == "diamond") return {withBonus(Translate("LocalBilling/Diamonds", Grouped(given))), Icon::Diamond};
  if (word == "stingcrasher") return {withBonus(Translate("LocalBilling/StingProps", given)), Icon::StingProp};
  if (word == "season") {
    if (const std::optional<size_t> offer = PassOfferOf(productId)) {
      return {Translate("LocalBilling/SeasonOffer", amount, Translate(kPassOffers[*offer])), Icon::Ticket};
    }
    return {Translate("LocalBilling/Season", amount), Icon::Ticket};
  }
  if (word == "noads" || word == "removeallads") {
    // The same right sells alone, or with coins in a bundle.
    if (const auto bundle = NoAdLadder::BundleOf(ProductConfig::KeyOf(productId)); bundle && bundle->coins > 0) {
      return {Translate("LocalBilling/CoinsNoAds", Grouped(bundle->coins)), Icon::NoAds};
    }
    return {Translate("LocalBilling/NoAds"), Icon::NoAds};
  }
  if (word == "beginner") {
    constexpr int kDeluxeCents = 199;
    return {
        Translate(PriceInCents(productId) == kDeluxeCents ? "LocalBilling/BeginnerDeluxe" : "LocalBilling/Beginner"),
        Icon::Gift};
  }
  if (const auto listed = kPackTitles.find(item[0] + (item.size() > 1 ? "." + item[1] : ""));
      listed != kPackTitles.end()) {
    return {Translate(listed->second), Icon::Gift};
  }
  std::string name = word;
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return {Translate("LocalBilling/Pack", name), Icon::Gift};
}

namespace {

// A store that charges nothing. It asks on a sheet whether to buy, and keeps a ledger in the profile folder, so that
// what was bought and not yet acknowledged comes again after a restart. "fail" declines payments and restores,
// "cancel" cancels every purchase before its sheet shows, and "hang" holds every answer back.
class SandboxBilling final : public StandIn<Billing> {
 public:
  explicit SandboxBilling(Path file) : _file(std::move(file)) {
    if (const auto text = ReadFile(_file)) {
      try {
        FromJsonOverwrite(*text, _ledger);
      } catch (const std::exception& error) {
        LogError("The sandbox store's ledger can't be read: {}", error.what());
      }
    }
  }

  void Poll(double seconds) override {
    StandIn::Poll(seconds);
    // A ledger that the disk refused is written again until it is kept, so that no payment is lost at a restart.
    if (_unkept && seconds >= _nextKeep) {
      _nextKeep = seconds + kKeepRetrySeconds;
      Keep();
    }
  }

  // So that the game grants what it sells, as it does on the phones.
  AppStore Store() const override { return AppStore::Android; }

  void Initialise(std::vector<StoreProduct> products, Listener listener) override {
    _listener = std::move(listener);
    Later([this, products = std::move(products)]() mutable {
      if (mode == ServiceMode::Fail)
        return _listener.initializeFailed(InitializationFailureReason::PurchasingUnavailable);
      for (StoreProduct& product : products) {
        const int cents = PriceInCents(product.id);
        product.metadata = {Dollars(cents), cents / 100.0, kCurrency};
        _products[product.id] = product;
        // What the player owns comes with its receipt, as a real store's does.
        if (const Transaction* owned = Owned(product.id)) {
          product.transactionId = owned->id;
          product.finished = owned->acknowledged;
        }
      }
      _listener.initialized(products);
      for (const Transaction& paid : _ledger.transactions) {
        if (!paid.acknowledged) Deliver(paid);
      }
    });
  }

  void Purchase(const std::string& productId) override {
    Later([this, productId] {
      const auto product = _products.find(productId);
      if (product == _products.end())
        return Refuse(StoreProduct{.id = productId}, PurchaseFailureReason::UserCancelled);
      if (mode == ServiceMode::Cancel) return Refuse(product->second, PurchaseFailureReason::UserCancelled);
      const auto [words, icon] = ProductInWords(productId);
      const Ref<Object> sheet =
          BillingSheetTemplate(words, icon, product->second.metadata.localizedPriceString).Instantiate();
      sheet->Get<BillingSheet>()->answered = [this, productId](bool bought) { Answer(productId, bought); };
    });
  }

  void Acknowledge(const std::string& transactionId) override {
    Later([this, transactionId] {
      for (Transaction& paid : _ledger.transactions) {
        if (paid.id == transactionId) paid.acknowledged = true;
      }
      Keep();
    });
  }

  void Restore(std::function<void(bool)> done) override {
    Later([this, done] {
      if (mode == ServiceMode::Fail) return done(false);
      for (const Transaction& paid : _ledger.transactions) {
        if (paid.type == ProductType::Consumable || (paid.type == ProductType::Subscription && !Active(paid))) continue;
        Deliver(paid);
      }
      done(true);
    });
  }

  std::optional<SubscriptionInfo> Subscription(const std::string& productId) const override {
    const Transaction* latest = nullptr;
    for (const Transaction& paid : _ledger.transactions) {
      if (paid.productId == productId && paid.type == ProductType::Subscription) latest = &paid;
    }
    if (!latest) return std::nullopt;
    const bool active = Active(*latest);
    return SubscriptionInfo{.subscribed = active,
                            .expired = !active,
                            .freeTrial = false,
                            .expiryUnixSeconds = latest->paidUnixSeconds + kSubscriptionSeconds};
  }

 private:
  // The latest transaction that still holds: of a non-consumable, or of a subscription that runs.
  const Transaction* Owned(const std::string& productId) const {
    const Transaction* owned = nullptr;
    for (const Transaction& paid : _ledger.transactions) {
      const bool holds =
          paid.type == ProductType::NonConsumable || (paid.type == ProductType::Subscription && Active(paid));
      if (paid.productId == productId && holds) owned = &paid;
    }
    return owned;
  }

  static bool Active(const Transaction& paid) { return NowUnixSeconds() < paid.paidUnixSeconds + kSubscriptionSeconds; }

  void Answer(const std::string& productId, bool bought) {
    StoreProduct product = _products.at(productId);
    if (!bought) return Later([this, product] { Refuse(product, PurchaseFailureReason::UserCancelled); });
    if (mode == ServiceMode::Fail)
      return Later([this, product] { Refuse(product, PurchaseFailureReason::PaymentDeclined); });
    // The payment stands from here on, whatever becomes of the game.
    const Transaction& paid = _ledger.transactions.emplace_back(Transaction{
        fmt::format("sandbox-{}-{}", NowUnixSeconds(), _ledger.next++), productId, product.type, NowUnixSeconds()});
    Keep();
    Later([this, paid] { Deliver(paid); });
  }

  void Deliver(const Transaction& paid) {
    const auto product = _products.find(paid.productId);
    if (product == _products.end()) return;
    StoreProduct delivered = product->second;
    delivered.transactionId = paid.id;
    delivered.finished = paid.acknowledged;
    _listener.purchased(delivered);
  }

  void Refuse(const StoreProduct& product, PurchaseFailureReason reason) {
    if (_listener.purchaseFailed) _listener.purchaseFailed(product, reason);
  }

  void Keep() {
    const bool kept = WriteFile(_file, ToJson(_ledger));
    if (!kept && !_unkept) LogError("The sandbox store can't write {}: it tries again", _file.string());
    _unkept = !kept;
  }

  static constexpr double kKeepRetrySeconds = 2;

  Path _file;
  bool _unkept = false;
  double _nextKeep = 0;
  Ledger _ledger;
  Listener _listener;
  std::map<std::string, StoreProduct> _products;
};

}  // namespace

void InstallSandboxBilling(Host& host, const Path& profileFolder) {
  host.Emplace<Billing, SandboxBilling>(profileFolder / "sandbox_store.json");
}

}  // namespace marvolune
