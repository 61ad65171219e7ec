#include "engine/locale/numbers.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/locale/locale.h"

namespace engine {
namespace {

namespace number = icu::number;

// The game writes Latin digits in every language, Arabic's too. The locale is named with its keyword,
// "ar@numbers=latn": the same locale as the language tag "ar-u-nu-latn", but a tag's extension has the library load
// its whole table of keys and types first, 7 to 14 ms of the menu's build at launch.
icu::Locale IcuLocale(Lang lang) {
  const icu::Locale locale(fmt::format("{}@numbers=latn", LanguageOf(lang).tag).c_str());
  return locale.isBogus() ? icu::Locale::getEnglish() : locale;
}

struct LanguageNumbers {
  number::LocalizedNumberFormatter counts, percents;
  NumberMarks marks;
};

std::string Utf8(const icu::UnicodeString& text) {
  std::string bytes;
  text.toUTF8String(bytes);
  return bytes;
}

// Without the marks that set a direction and don't show: U+200E, U+200F and U+061C.
std::string Visible(std::string text) {
  for (const std::string_view mark : {"\u200e", "\u200f", "\u061c"}) {
    for (size_t at = text.find(mark); at != text.npos; at = text.find(mark, at)) text.erase(at, mark.size());
  }
  return text;
}

LanguageNumbers MakeNumbers(Lang lang) {
  const icu::Locale locale = IcuLocale(lang);
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(locale, status);
  LanguageNumbers language;
  language.counts = number::NumberFormatter::withLocale(locale).roundingMode(UNUM_ROUND_HALFUP);
  language.marks.group = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
  language.marks.decimal = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
  const std::string thousand = Utf8(language.counts.formatInt(1000, status).toString(status));
  language.marks.leastGrouped = thousand.size() > 4 ? 4 : 5;
  language.percents = language.counts.unit(icu::NoUnit::percent());
  const std::string thirty = Visible(Utf8(language.percents.formatInt(30, status).toString(status)));
  const size_t digits = thirty.find("30");
  language.marks.percentBefore = thirty.substr(0, digits);
  language.marks.percentAfter = digits == thirty.npos ? "%" : thirty.substr(digits + 2);
  return language;
}

// None if the library has no rules for the language.
std::unique_ptr<icu::PluralRules> MakePluralRules(Lang lang) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(IcuLocale(lang), status));
  if (U_FAILURE(status)) rules.reset();
  return rules;
}

// What a language needs, made when that language is first asked for, on whichever thread asks: the library's data
// of each language costs memory, and a player reads one language (and English, where the game falls back to it).
template <typename T, T (*Make)(Lang)>
const T& OfLanguage(Lang lang) {
  static std::array<std::once_flag, kLangCount> made;
  static std::array<std::optional<T>, kLangCount> languages;
  const int at = static_cast<int>(LanguageOf(lang).lang);
  std::call_once(made[at], [at] { languages[at].emplace(Make(static_cast<Lang>(at))); });
  return *languages[at];
}

const LanguageNumbers& Formats(Lang lang) { return OfLanguage<LanguageNumbers, MakeNumbers>(lang); }

Lang InUse() { return Locale::Get().Current().lang; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Spaces that group thousands: a plain one, a no-break one and a narrow no-break one.
size_t SpaceAt(std::string_view text, size_t at) {
  if (text[at] == ' ') return 1;
  if (text.substr(at, 2) == "\u00a0") return 2;
  return text.substr(at, 3) == "\u202f" ? 3 : 0;
}

}  // namespace

const NumberMarks& MarksOf(Lang lang) { return Formats(lang).marks; }

std::string Grouped(int64_t count) { return Grouped(count, InUse()); }

std::string Fraction(int64_t done, int64_t whole) { return Grouped(done) + "/" + Grouped(whole); }

std::string Grouped(int64_t count, Lang lang) {
  UErrorCode status = U_ZERO_ERROR;
  return Utf8(Formats(lang).counts.formatInt(count, status).toString(status));
}

std::string Decimal(double value, int decimals) { return Decimal(value, decimals, InUse()); }

std::string Decimal(double value, int decimals, Lang lang) {
  UErrorCode status = U_ZERO_ERROR;
  const auto format = Formats(lang).counts.precision(number::Precision::fixedFraction(std::clamp(decimals, 0, 9)));
  return Utf8(format.formatDouble(std::isfinite(value) ? value : 0, status).toString(status));
}

std::string Percent(double percent, int decimals) { return Percent(percent, decimals, InUse()); }

std::string Percent(double percent, int decimals, Lang lang) {
  UErrorCode status = U_ZERO_ERROR;
  const auto format = Formats(lang).percents.precision(number::Precision::fixedFraction(std::clamp(decimals, 0, 9)));
  return Utf8(format.formatDouble(std::isfinite(percent) ? percent : 0, status).toString(status));
}

std::string Times(int64_t count) { return fmt::format("{}{}", kTimesSign, Grouped(count)); }

std::string PluralForm(int64_t count, Lang lang) {
  const icu::PluralRules* own = OfLanguage<std::unique_ptr<icu::PluralRules>, MakePluralRules>(lang).get();
  // The rules take a double; counts past 2^53 are never shown.
  return own ? Utf8(own->select(static_cast<double>(count))) : "other";
}

std::optional<Price> ReadPrice(std::string_view text) {
  const size_t first = text.find_first_of("0123456789");
  if (first == text.npos) return std::nullopt;
  Price price{.before = std::string(text.substr(0, first))};
  // The amount runs to its last digit, across marks and spaces between digits.
  size_t end = first, at = first;
  std::string group;
  while (at < text.size()) {
    if (IsDigit(text[at])) {
      end = ++at;
    } else if (text[at] == '.' || text[at] == ',') {
      ++at;
    } else if (const size_t space = SpaceAt(text, at)) {
      at += space;
    } else {
      break;
    }
  }
  const std::string_view amount = text.substr(first, end - first);
  price.after = std::string(text.substr(end));
  const size_t mark = amount.find_last_of(".,");
  size_t decimalsAt = amount.size();
  if (mark != amount.npos) {
    const std::string_view tail = amount.substr(mark + 1);
    if (!tail.empty() && tail.size() <= 2 && std::ranges::all_of(tail, IsDigit)) {
      price.decimal = amount[mark];
      price.decimals = static_cast<int>(tail.size());
      decimalsAt = mark;
    } else if (amount[mark] == '.') {
      price.decimal = ',';  // "." groups thousands here, so "," would mark decimals
    }
  }
  // What stands between the digits of the whole part groups them.
  const std::string_view whole = amount.substr(0, decimalsAt);
  if (const size_t digit = whole.find_first_not_of("0123456789"); digit != whole.npos) {
    price.group = std::string(whole.substr(digit, whole.find_first_of("0123456789", digit) - digit));
  }
  int64_t value = 0;
  for (const char c : whole) {
    if (!IsDigit(c)) continue;
    value = value * 10 + (c - '0');
    if (value > int64_t{1} << 40) return std::nullopt;
  }
  int64_t cents = 0;
  for (int i = 0; i < 2; ++i) cents = cents * 10 + (i < price.decimals ? amount[decimalsAt + 1 + i] - '0' : 0);
  price.hundredths = value * 100 + cents;
  return price;
}

std::string PriceLike(const Price& model, int64_t hundredths) {
  const bool negative = hundredths < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
  std::string whole = std::to_string(magnitude / 100);
  for (size_t place = whole.size(); !model.group.empty() && place > 3;) whole.insert(place -= 3, model.group);
  return fmt::format("{}{}{}{}{:02}{}", model.before, negative ? "-" : "", whole, model.decimal, magnitude % 100,
                     model.after);
}

}  // namespace engine
