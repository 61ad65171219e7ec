#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/locale/lang.h"

// Numbers as the reader's language writes them. Every count, decimal and price that a player reads is written here,
// so that a German player reads 5.000 where an English one reads 5,000, and both read it as five thousand.
namespace engine {

// The marks of a language's numbers: "." groups thousands and "," marks decimals in German. Thousands are grouped
// from `leastGrouped` digits on: 4 mostly, 5 in Spanish, which writes 8000 but 10.000.
// The percent sign stands where the language puts it, with the space it leaves: after in English ("30%"), after a
// no-break space in German ("30 %"), before in Turkish ("%30"). These are the marks a reader sees, without the
// direction marks that Arabic's percentages carry.
struct NumberMarks {
  std::string group, decimal;
  int leastGrouped = 4;
  std::string percentBefore, percentAfter;
};
const NumberMarks& MarksOf(Lang lang);

// 8000 is "8,000" in English, "8.000" in German, "8 000" in French (a narrow no-break space) and "8000" in Spanish.
std::string Grouped(int64_t count);  // in the language in use
std::string Grouped(int64_t count, Lang lang);

// How far along, "1,200/1,500": both counts grouped.
std::string Fraction(int64_t done, int64_t whole);

// With `decimals` decimals, half away from zero: Decimal(12.5, 2) is "12.50" in English, "12,50" in German.
std::string Decimal(double value, int decimals);
std::string Decimal(double value, int decimals, Lang lang);

// A share in hundreds, `percent` 30 for thirty percent, with `decimals` decimals: Percent(-30) is "-30%" in English,
// "-30 %" in German and French, "-%30" in Turkish. Arabic writes the game's Latin digits with marks that keep
// "-30%" in that order inside a line read from the right.
std::string Percent(double percent, int decimals = 0);
std::string Percent(double percent, int decimals, Lang lang);

// How many of a thing: Times(3000) is "×3,000". The game's one sign of multiplication, for counts and combos alike.
inline constexpr std::string_view kTimesSign = "×";
std::string Times(int64_t count);

// The form that a language's grammar gives a count, by the Unicode plural rules: "zero", "one", "two", "few", "many"
// or "other". Arabic has all six (2 is "two", 3 to 10 "few", 11 to 99 "many"), English "one" and "other", Japanese
// "other" alone.
std::string PluralForm(int64_t count, Lang lang);

// A price as a store writes it: what stands before its amount and after it, with the marks of the store's culture.
// "1.299,50 €" is 129950 hundredths, with "," for decimals and "." for thousands, and " €" after.
struct Price {
  std::string before, after;  // spaces between the sign and the amount included: "US$ " and " €"
  int64_t hundredths = 0;
  char decimal = '.';
  std::string group;  // none if the price didn't group its thousands
  int decimals = 0;
};
// None for a text without an amount, or one past a trillion hundredths. The decimal mark is the last "." or ","
// when one or two digits follow it ("4,99", "12.5"); any other mark groups thousands ("1,299", "1.299", "1 299").
std::optional<Price> ReadPrice(std::string_view text);
// Another amount written as that price is: PriceLike("$1.99", 398) is "$3.98", PriceLike("1,99 €", 398) "3,98 €".
// It keeps at least two decimals, which a sale's old price needs even where the store wrote none ("US$ 12").
std::string PriceLike(const Price& model, int64_t hundredths);

}  // namespace engine
