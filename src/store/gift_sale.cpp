#include "store/gift_sale.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "app/clock/time_tool.h"
#include "app/state/gift_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/locale.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"

namespace marvolune {
namespace {

constexpr int kFullPrice = 100;  // percent

// A price's amount as the store's locale writes it, with the marks that its culture uses.
struct Amount {
  int64_t hundredths = 0;
  char decimalMark = '.';
  std::string_view after;  // what follows the last digit, as a currency sign written after the amount
};

bool IsGroupingSpace(std::string_view text, size_t at) {
  if (text[at] == ' ') return true;
  return text.substr(at, 2) == "\xc2\xa0" || text.substr(at, 3) == "\xe2\x80\xaf";  // (narrow) no-break space
}

size_t SpaceLength(std::string_view text, size_t at) {
  if (text[at] == ' ') return 1;
  return text.substr(at, 2) == "\xc2\xa0" ? 2 : 3;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The amount that starts at the first character of `text`, a digit. The decimal mark is the last "." or "," when
// one or two digits end the amount after it ("4,99", "1.299,50", "12.5"); any other mark or space groups thousands
// ("1,299", "1.299", "1 299"). None past a trillion hundredths.
std::optional<Amount> ReadAmount(std::string_view text) {
  // The amount runs to its last digit, across marks and spaces between digits.
  size_t end = 0, at = 0;
  while (at < text.size()) {
    if (IsDigit(text[at])) {
      end = ++at;
    } else if (text[at] == '.' || text[at] == ',') {
      ++at;
    } else if (IsGroupingSpace(text, at)) {
      at += SpaceLength(text, at);
    } else {
      break;
    }
  }
  const std::string_view number = text.substr(0, end);
  Amount amount{.after = text.substr(end)};
  const size_t mark = number.find_last_of(".,");
  size_t decimals = 0;
  if (mark != std::string_view::npos) {
    const std::string_view tail = number.substr(mark + 1);
    const bool digitsOnly = std::all_of(tail.begin(), tail.end(), IsDigit);
    if (digitsOnly && !tail.empty() && tail.size() <= 2) {
      amount.decimalMark = number[mark];
      decimals = tail.size();
    } else if (number[mark] == '.') {
      amount.decimalMark = ',';  // "." groups thousands here, so "," marks decimals
    }
  }
  int64_t value = 0;
  for (const char c : number.substr(0, decimals ? mark : number.size())) {
    if (!IsDigit(c)) continue;
    value = value * 10 + (c - '0');
    if (value > int64_t{1} << 40) return std::nullopt;
  }
  int64_t cents = 0;
  for (size_t i = 0; i < 2; ++i) cents = cents * 10 + (i < decimals ? number[mark + 1 + i] - '0' : 0);
  amount.hundredths = value * 100 + cents;
  return amount;
}

}  // namespace

std::optional<std::string> GiftSale::OldPrice(std::string_view price, int discount) {
  if (discount <= 0 || discount >= kFullPrice) return std::nullopt;
  const size_t first = price.find_first_of("0123456789");
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view prefix = price.substr(0, first);
  while (!prefix.empty() && prefix.back() == ' ') prefix.remove_suffix(1);
  const std::optional<Amount> amount = ReadAmount(price.substr(first));
  if (!amount || amount->hundredths == 0) return std::nullopt;
  // amount / ((100 - discount) / 100), in hundredths, rounded half to even.
  const int64_t numerator = amount->hundredths * kFullPrice, denominator = kFullPrice - discount;
  int64_t old = numerator / denominator;
  const int64_t twice = 2 * (numerator % denominator);
  if (twice > denominator || (twice == denominator && old % 2 == 1)) ++old;
  // Written as the price is: its sign where it stood, its decimal mark, no grouping.
  const std::string value = fmt::format("{}{}{:02}", old / 100, amount->decimalMark, old % 100);
  if (prefix.empty()) return fmt::format("{}{}", value, amount->after);
  return fmt::format("{} {}{}", prefix, value, amount->after);
}

namespace {

// The units are the player's language's, as every countdown of the game writes them.
std::string TimeLeft(int64_t seconds, const char* minutes) {
  constexpr int64_t kDay = 86400, kHour = 3600, kMinute = 60;
  const int64_t n = std::max<int64_t>(seconds, 0);
  const std::string day = Translate("time/day"), hour = Translate("time/hour"), minute = Translate("time/min"),
                    second = Translate("time/sec");
  if (n >= kDay) return fmt::format("{}{} {}{}", n / kDay, day, n % kDay / kHour, hour);
  if (n >= kHour) return fmt::format("{}{} {}{}", n / kHour, hour, n % kHour / kMinute, minute);
  if (n >= kMinute) return fmt::format(fmt::runtime(minutes), n / kMinute, minute, n % kMinute, second);
  return fmt::format("{}{}", n, second);
}

}  // namespace

std::string GiftSale::CardTime(int64_t seconds) { return TimeLeft(seconds, "{}{}{}{}"); }
std::string GiftSale::PopTime(int64_t seconds) { return TimeLeft(seconds, "{}{} {}{}"); }

const char* GiftSale::ShowFault(const GiftEntry& offer, const std::function<bool(int)>& knownSong) {
  if (offer.level.empty()) return "no song";
  if (offer.level.size() > kMaxSongs) return "more songs than CDs";
  for (const int level : offer.level) {
    if (!knownSong(level)) return "unknown song";
  }
  if (offer.discount >= kFullPrice) return "a discount of 100 or more";
  return nullptr;
}

GiftSale::GiftSale(Owner& screen, GiftPtr sold, double timeOutSeconds)
    : Owner(screen), offer(std::move(sold)), _checkout(screen), _loading(screen), _timeOutSeconds(timeOutSeconds) {
  Listen(*purchaseFailed, [this](const StoreProduct& product, PurchaseFailureReason) { Failed(product.id); });
}

void GiftSale::Open(std::function<void()> granted) {
  _granted = std::move(granted);
  if (iapModel) _checkout.Open([this](const PaidOrder& order) { return Grant(order); });
}

bool GiftSale::Buy() {
  if (!OnSale()) {
    Log("The gift pack {} is no longer on sale", offer->id);
    return false;
  }
  _loading.Show(_timeOutSeconds);
  if (_checkout.Buy(ProductConfig::IdOf(offer->androidItemId))) return true;
  _loading.Hide();
  return false;
}

bool GiftSale::OnSale() const { return giftModel && giftModel->GiftDic.contains(offer->id); }

// A failure of another screen's purchase of the pack also takes the panel away: this screen's purchase of it, if
// any, can't go on either.
void GiftSale::Failed(const std::string& productId) {
  if (!Sells(productId)) return;
  Log("The gift pack {} was not bought", offer->id);
  _loading.Hide();
}

bool GiftSale::Sells(const std::string& productId) const {
  return productId == ProductConfig::IdOf(offer->androidItemId) ||
         (!offer->iosItemId.empty() && productId == ProductConfig::IdOf(offer->iosItemId));
}

// The checkout stores what the grant changes, with the transaction, in one write.
bool GiftSale::SellsKey(const GiftEntry& offer, const std::string& key) {
  return !key.empty() && (key == offer.androidItemId || key == offer.iosItemId);
}

bool GiftSale::Grant(const PaidOrder& order) {
  if (!SellsKey(*offer, order.key)) return false;
  Log("The gift pack {} is granted", offer->id);
  giftModel->GetGiftById(offer->id, false);
  giftModel->RemoveGiftsNumber(offer);
  _loading.Hide();
  if (_granted) _granted();
  return true;
}

std::optional<std::string> GiftSale::Price(bool bothKeys) const {
  if (!iapModel) return std::nullopt;
  const auto attached = [this](const std::string& key) {
    const ProductWrapper* listing = iapModel->Products.Find(ProductConfig::IdOf(key));
    return listing && listing->Product;
  };
  if (!attached(offer->androidItemId)) return std::nullopt;
  if (bothKeys && !offer->iosItemId.empty() && !attached(offer->iosItemId)) return std::nullopt;
  return iapModel->GetProductPrice(offer->androidItemId);
}

std::optional<std::string> GiftSale::OldPriceNow(bool bothKeys) const {
  const std::optional<std::string> price = Price(bothKeys);
  if (!price) return std::nullopt;
  const int discount = configModel->ChristmasSale ? configModel->ChristmasDiscount : offer->discount;
  return OldPrice(*price, discount);
}

std::optional<double> GiftSale::SecondsLeft() const {
  const GiftData* record = usrDataModel->UsrGiftPurchasedDict.Find(offer->id);
  if (!record || !record->isLimitedTime) return std::nullopt;
  return (record->endTime.Local() - TimeTool::CurTime()).TotalSeconds();
}

}  // namespace marvolune
