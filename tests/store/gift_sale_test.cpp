#include "store/gift_sale.h"

#include <gmock/gmock.h>

#include "engine/locale/locale.h"
#include "store/shop/gift_sections.h"
#include "support/engine_test.h"

namespace marvolune {
namespace {

using Section = GiftSections::Section;

TEST(GiftSaleTest, TheOldPriceIsExactInHundredthsAndRoundsHalvesToEven) {
  const struct {
    const char* price;
    int discount;
    std::optional<std::string> old;
  } cases[] = {
      {"$1.99", 50, "$3.98"},                                  // written as the price is, sign against the amount
      {"$4.99", 20, "$6.24"},                                  // 6.2375
      {"€0.05", 60, "€0.12"},                                  // 0.125: the even hundredth
      {"€0.07", 60, "€0.18"},                                  // 0.175: the even hundredth is above
      {"US$ 12", 25, "US$ 16.00"},                             // no decimals written; its space kept
      {"1,299.00 ₽", 50, "2,598.00 ₽"},                    // grouped as the price is, the sign after
      {"4,99 €", 50, "9,98 €"},                                // a decimal comma
      {"1.299,50 €", 50, "2.599,00 €"},                        // grouped by points
      {"R$ 12,5", 50, "R$ 25,00"},                             // one decimal
      {"1.299 ₫", 50, "2.598,00 ₫"},                           // three digits after a point group them
      {"1\u00a0299,00\u00a0zł", 50, "2\u00a0598,00\u00a0zł"},  // no-break spaces group
      {"$1.99", 0, std::nullopt},
      {"$1.99", 100, std::nullopt},  // would divide by zero
      {"$1.99", 150, std::nullopt},
      {"Free", 50, std::nullopt},  // no amount to read
      {"$0.00", 50, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GiftSale::OldPrice(c.price, c.discount), c.old) << c.price << " at " << c.discount;
  }
}

struct GiftSaleTimeTest : engine::EngineTest {};

TEST_F(GiftSaleTimeTest, TheTimeLeftReadsInItsLargestUnitsInThePlayersLanguage) {
  Locale& locale = Locale::Get();
  const char* terms[] = {"time/day", "time/hour", "time/min", "time/sec"};
  const char* english[] = {"d", "h", "m", "s"};
  const char* chinese[] = {"天", "时", "分", "秒"};
  const char* arabic[] = {"ي", "س", "د", "ث"};
  for (int i = 0; i < 4; ++i) {
    locale.SetTranslation(terms[i], Lang::English, english[i]);
    locale.SetTranslation(terms[i], Lang::Chinese, chinese[i]);
    locale.SetTranslation(terms[i], Lang::Arabic, arabic[i]);
  }
  locale.SetLanguage(Lang::English);
  EXPECT_EQ(GiftSale::CardTime(90061), "1d 1h");
  EXPECT_EQ(GiftSale::CardTime(3661), "1h 1m");
  EXPECT_EQ(GiftSale::CardTime(61), "1m1s");
  EXPECT_EQ(GiftSale::PopTime(61), "1m 1s");
  EXPECT_EQ(GiftSale::PopTime(9), "9s");
  EXPECT_EQ(GiftSale::CardTime(-3), "0s");
  locale.SetLanguage(Lang::Chinese);
  EXPECT_EQ(GiftSale::CardTime(90061), "1天 1时");
  EXPECT_EQ(GiftSale::CardTime(61), "1分1秒");
  EXPECT_EQ(GiftSale::PopTime(61), "1分 1秒");
  EXPECT_EQ(GiftSale::PopTime(9), "9秒");
  // Arabic keeps a space after each unit, on the card too, as its longer countdowns do.
  locale.SetLanguage(Lang::Arabic);
  EXPECT_EQ(GiftSale::CardTime(1474), "24د 34ث");
  EXPECT_EQ(GiftSale::CardTime(90061), "1ي 1س");
  locale.SetLanguage(Lang::English);
}

// The card's short countdown in every language, with its own minute and second: only a one-letter Latin unit or an
// ideograph runs into the next count.
TEST_F(GiftSaleTimeTest, TheCardsCountdownSetsUnitsApartWhereItsLanguageDoes) {
  const struct {
    Lang lang;
    const char* min;
    const char* sec;
    const char* card;
  } cases[] = {
      {Lang::English, "m", "s", "29m44s"},        {Lang::Chinese, "分", "秒", "29分44秒"},
      {Lang::Thai, "น.", "วิ", "29น. 44วิ"},        {Lang::Spanish, "m", "s", "29m44s"},
      {Lang::French, "m", "s", "29m44s"},         {Lang::Indonesian, "m", "d", "29m44d"},
      {Lang::Vietnamese, "ph", "s", "29ph 44s"},  {Lang::Portuguese, "m", "s", "29m44s"},
      {Lang::Russian, "м", "с", "29м 44с"},       {Lang::German, "m", "s", "29m44s"},
      {Lang::Turkish, "dk", "sn", "29dk 44sn"},   {Lang::Japanese, "分", "秒", "29分44秒"},
      {Lang::Korean, "분", "초", "29분 44초"},    {Lang::Italian, "m", "s", "29m44s"},
      {Lang::Arabic, "د", "ث", "29د 44ث"},        {Lang::Malay, "m", "s", "29m44s"},
      {Lang::Chinese_TW, "分", "秒", "29分44秒"},
  };
  Locale& locale = Locale::Get();
  for (const auto& c : cases) {
    locale.SetTranslation("time/min", c.lang, c.min);
    locale.SetTranslation("time/sec", c.lang, c.sec);
    locale.SetLanguage(c.lang);
    EXPECT_EQ(GiftSale::CardTime(29 * 60 + 44), c.card) << static_cast<int>(c.lang);
  }
  locale.SetLanguage(Lang::English);
}

// A payment is the offer's only for one of its own keys; a product the catalogue doesn't know has the key "".
TEST(GiftSaleTest, OnlyAKnownKeyOfTheOffersOwnGrantsIt) {
  GiftEntry both;
  both.androidItemId = "Gift_Summer_Android";
  both.iosItemId = "Gift_Summer_iOS";
  GiftEntry androidOnly;
  androidOnly.androidItemId = "Gift_Summer_Android";
  const struct {
    const GiftEntry* offer;
    const char* key;
    bool sells;
  } cases[] = {
      {&both, "Gift_Summer_Android", true},        {&both, "Gift_Summer_iOS", true},
      {&both, "Gift_Halloween_Android", false},    {&both, "", false},
      {&androidOnly, "Gift_Summer_Android", true}, {&androidOnly, "", false},  // no iOS key is no match for ""
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GiftSale::SellsKey(*c.offer, c.key), c.sells) << '"' << c.key << '"';
  }
}

TEST(GiftSaleTest, AnOfferThatACardCannotShowStaysOffSale) {
  const auto known = [](int level) { return level != 99; };
  GiftEntry offer;
  offer.level = {1, 2};
  offer.discount = 50;
  EXPECT_EQ(GiftSale::ShowFault(offer, known), nullptr);
  GiftEntry none = offer;
  none.level.clear();
  GiftEntry many = offer;
  many.level = {1, 2, 3, 4};
  GiftEntry unknown = offer;
  unknown.level = {1, 99};
  GiftEntry whole = offer;
  whole.discount = 100;
  for (const GiftEntry& faulty : {none, many, unknown, whole}) EXPECT_NE(GiftSale::ShowFault(faulty, known), nullptr);
}

TEST(GiftSectionsTest, TwoHalloweenPacksMakeASectionOf512AndLeaveItAsTheyCame) {
  GiftSections sections;
  ASSERT_TRUE(sections.Add(1, Theme::Halloween, false));
  const auto second = sections.Add(2, Theme::Halloween2, false);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->spacer);
  EXPECT_EQ(second->section, Section::Halloween);
  EXPECT_EQ(sections.Height(Section::Halloween), 512);
  EXPECT_EQ(sections.Count(Section::Halloween), 2);
  EXPECT_FALSE(sections.Add(2, Theme::Halloween2, false)) << "one card an offer";
  // Whichever card goes first, the space between them goes with it.
  const auto first = sections.Remove(1);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->spacer);
  EXPECT_EQ(sections.Height(Section::Halloween), 250);
  ASSERT_TRUE(sections.Remove(2));
  EXPECT_EQ(sections.Height(Section::Halloween), 0);
  EXPECT_EQ(sections.Count(Section::Halloween), 0);
  EXPECT_FALSE(sections.Remove(2));
}

TEST(GiftSectionsTest, RemovalTakesAwayWhatAddingAdded) {
  GiftSections sections;
  sections.Add(1, Theme::Weapon, false);   // 200
  sections.Add(2, Theme::Classic, false);  // no section of its own: the general one, which doesn't grow
  sections.Add(3, Theme::Summer, true);    // the holiday sale puts it in the general section, after a line
  EXPECT_EQ(sections.Height(Section::General), 427);
  EXPECT_EQ(sections.Height(Section::Summer), 0);
  EXPECT_TRUE(sections.Remove(3)->separator);
  EXPECT_EQ(sections.Height(Section::General), 200);
  sections.Remove(2);
  EXPECT_EQ(sections.Height(Section::General), 200);
  sections.Remove(1);
  EXPECT_EQ(sections.Height(Section::General), 0);
  EXPECT_EQ(sections.Total(), 0);
}

}  // namespace
}  // namespace marvolune
