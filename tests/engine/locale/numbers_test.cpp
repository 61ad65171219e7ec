/*
 * Pins down, as exact strings, how counts, decimals, percentages, plural forms and prices are
 * written in each language. Most tests walk a table with EXPECT, so a wrong row is named in its
 * message and the rows after it still run. The functions take the language as an argument, or
 * follow the one set in Locale when it is left out. Prices instead take their marks from the
 * store's own text.
 */
#include "engine/locale/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "engine/locale/locale.h"
#include "support/engine_test.h"

namespace engine {
namespace {

TEST(Numbers, EachLanguageGroupsAndMarksDecimalsByItsOwnRule) {
  const struct {
    Lang lang;
    // Four digits is the shortest count that can take a separator, so this column shows which
    // language leaves such a count bare.
    const char* eightThousand;
    const char* million;
    const char* decimal;  // 12.5 with two decimals
  } cases[] = {
      {Lang::English, "8,000", "1,234,567", "12.50"},
      {Lang::German, "8.000", "1.234.567", "12,50"},
      {Lang::French, "8\u202f000", "1\u202f234\u202f567", "12,50"},
      {Lang::Russian, "8\u00a0000", "1\u00a0234\u00a0567", "12,50"},
      {Lang::Spanish, "8000", "1.234.567", "12,50"},  // grouped from five digits on
      {Lang::Arabic, "8,000", "1,234,567", "12.50"},  // in the Latin digits that the game writes
      {Lang::Japanese, "8,000", "1,234,567", "12.50"},
  };
  for (const auto& c : cases) {
    const std::string_view name = LanguageOf(c.lang).name;
    EXPECT_EQ(Grouped(8000, c.lang), c.eightThousand) << name;
    EXPECT_EQ(Grouped(1234567, c.lang), c.million) << name;
    EXPECT_EQ(Decimal(12.5, 2, c.lang), c.decimal) << name;
  }
  EXPECT_EQ(Grouped(-1234, Lang::English), "-1,234");
  // 0.125 is exact in binary, so this is a true tie; rounding half to even would give 0.12.
  EXPECT_EQ(Decimal(0.125, 2, Lang::English), "0.13") << "half away from zero";
  EXPECT_EQ(MarksOf(Lang::Spanish).leastGrouped, 5);
  EXPECT_EQ(MarksOf(Lang::German).group, ".");
}

TEST(Numbers, EachLanguagePutsItsPercentSignWhereItWritesIt) {
  const struct {
    Lang lang;
    const char* discount;  // -30
    // Values are already in percent: 87.5 stands for 87.5%, not 0.875.
    const char* rate;      // 87.5 with one decimal
    // The bare marks: a minus goes before this one, as in -%30, and the left-to-right marks of
    // Arabic aren't part of either field.
    const char* before;
    const char* after;
  } cases[] = {
      {Lang::English, "-30%", "87.5%", "", "%"},
      {Lang::German, "-30\u00a0%", "87,5\u00a0%", "", "\u00a0%"},
      {Lang::French, "-30\u00a0%", "87,5\u00a0%", "", "\u00a0%"},
      {Lang::Turkish, "-%30", "%87,5", "%", ""},
      {Lang::Japanese, "-30%", "87.5%", "", "%"},
      // Latin digits, as everywhere in the game's Arabic, held in their order by left-to-right marks.
      {Lang::Arabic, "\u200e-30\u200e%\u200e", "87.5\u200e%\u200e", "", "%"},
  };
  for (const auto& c : cases) {
    const std::string_view name = LanguageOf(c.lang).name;
    EXPECT_EQ(Percent(-30, 0, c.lang), c.discount) << name;
    EXPECT_EQ(Percent(87.5, 1, c.lang), c.rate) << name;
    EXPECT_EQ(MarksOf(c.lang).percentBefore, c.before) << name;
    EXPECT_EQ(MarksOf(c.lang).percentAfter, c.after) << name;
  }
  EXPECT_EQ(Percent(1234, 0, Lang::German), "1.234\u00a0%") << "grouped like every count";
}

TEST(Numbers, EachLanguageNamesTheFormOfACountByItsGrammar) {
  const struct {
    Lang lang;
    // Arabic goes by the last two digits once past 2, so 103 is few like 3, 99 is many and 100 is
    // other. Russian goes by the last digit except from 11 to 14: 21 is one like 1, but 11 is
    // many.
    std::vector<std::pair<int64_t, const char*>> forms;
  } cases[] = {
      {Lang::Arabic,
       {{0, "zero"},
        {1, "one"},
        {2, "two"},
        {3, "few"},
        {10, "few"},
        {11, "many"},
        {99, "many"},
        {100, "other"},
        {103, "few"}}},
      {Lang::Russian, {{1, "one"}, {2, "few"}, {5, "many"}, {11, "many"}, {21, "one"}}},
      {Lang::English, {{0, "other"}, {1, "one"}, {2, "other"}}},
      {Lang::Japanese, {{1, "other"}, {2, "other"}}},
  };
  for (const auto& c : cases) {
    for (const auto& [count, form] : c.forms)
      EXPECT_EQ(PluralForm(count, c.lang), form) << LanguageOf(c.lang).code << count;
  }
}

// Each language's numbers are made when that language is first asked for. Asked for all at once, each language by two
// threads of its own, every language writes its numbers as it always has.
TEST(Numbers, EveryLanguageFirstAskedForOnManyThreadsAtOnceWritesItsOwnNumbers) {
  // 1234567; -12.5 with two decimals; -30 percent; the forms of 1, 2, 5 and 11.
  const std::array<const char*, kLangCount> expected = {{
      "1,234,567 | -12.50 | -30% | one other other other",                     // English
      "1,234,567 | -12.50 | -30% | other other other other",                   // Chinese
      "1,234,567 | -12.50 | -30% | other other other other",                   // Thai
      "1.234.567 | -12,50 | -30\u00a0% | one other other other",               // Spanish
      "1\u202f234\u202f567 | -12,50 | -30\u00a0% | one other other other",     // French
      "1.234.567 | -12,50 | -30% | other other other other",                   // Indonesian
      "1.234.567 | -12,50 | -30% | other other other other",                   // Vietnamese
      "1.234.567 | -12,50 | -30% | one other other other",                     // Portuguese
      "1\u00a0234\u00a0567 | -12,50 | -30\u00a0% | one few many many",         // Russian
      "1.234.567 | -12,50 | -30\u00a0% | one other other other",               // German
      "1.234.567 | -12,50 | -%30 | one other other other",                     // Turkish
      "1,234,567 | -12.50 | -30% | other other other other",                   // Japanese
      "1,234,567 | -12.50 | -30% | other other other other",                   // Korean
      "1.234.567 | -12,50 | -30% | one other other other",                     // Italian
      "1,234,567 | \u200e-12.50 | \u200e-30\u200e%\u200e | one two few many",  // Arabic
      "1,234,567 | -12.50 | -30% | other other other other",                   // Malay
      "1,234,567 | -12.50 | -30% | other other other other",                   // Chinese_TW
  }};
  // Two is the fewest that lets one language be first asked for twice at once.
  constexpr int kThreadsEach = 2;
  // Declared outside the block below so that the strings outlive the threads; each thread writes
  // one of its own, so none needs a lock.
  std::array<std::array<std::string, kThreadsEach>, kLangCount> written;
  {
    // A jthread joins as it is destroyed, so the end of this block waits for all of them before
    // anything is read.
    std::vector<std::jthread> threads;
    for (int i = 0; i < kLangCount; ++i) {
      for (int thread = 0; thread < kThreadsEach; ++thread) {
        // The cast needs Lang to number from 0 in the same order as the rows above. The language
        // is held by value, since i moves on while the thread runs.
        threads.emplace_back([&own = written[i][thread], lang = static_cast<Lang>(i)] {
          own = Grouped(1234567, lang) + " | " + Decimal(-12.5, 2, lang) + " | " + Percent(-30, 0, lang) + " |";
          for (const int count : {1, 2, 5, 11}) own += " " + PluralForm(count, lang);
        });
      }
    }
  }
  for (int i = 0; i < kLangCount; ++i) {
    for (const std::string& own : written[i]) EXPECT_EQ(own, expected[i]) << LanguageOf(static_cast<Lang>(i)).name;
  }
}

class NumbersInUse : public EngineTest {};

TEST_F(NumbersInUse, CountsFollowTheLanguageChosenAndTheOneSignOfTimes) {
  EXPECT_EQ(Times(3000), "×3,000");
  Locale::Get().SetLanguage(Lang::German);
  EXPECT_EQ(Grouped(5000), "5.000");
  EXPECT_EQ(Times(3000), "×3.000");
  EXPECT_EQ(Percent(-30), "-30\u00a0%");
}

TEST(Numbers, AnotherAmountIsWrittenAsTheStoreWroteItsPrice) {
  const struct {
    const char* price;
    // Whole hundredths of the currency's unit, so 398 is 3.98.
    int64_t hundredths;
    // Two decimals are written even where the store wrote none: "US$ 12" leads to "US$ 16.00". In
    // "₹1,299" the comma before three digits counts as grouping, and is kept as such.
    const char* written;
  } cases[] = {
      {"$1.99", 398, "$3.98"},
      {"US$ 12", 1600, "US$ 16.00"},
      {"1.299,50 €", 259900, "2.599,00 €"},
      {"1\u00a0299,00\u00a0zł", 259800, "2\u00a0598,00\u00a0zł"},
      {"₹1,299", 259800, "₹2,598.00"},
  };
  for (const auto& c : cases) {
    const std::optional<Price> price = ReadPrice(c.price);
    // ASSERT, since the next line dereferences it.
    ASSERT_TRUE(price) << c.price;
    EXPECT_EQ(PriceLike(*price, c.hundredths), c.written) << c.price;
  }
  // The dot groups and the comma marks decimals: 1299.50 times 100.
  EXPECT_EQ(ReadPrice("1.299,50 €")->hundredths, 129950);
  // Text without an amount gives no price, rather than one of zero.
  EXPECT_FALSE(ReadPrice("Free"));
}

}  // namespace
}  // namespace engine
