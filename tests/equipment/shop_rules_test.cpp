/*
 * Checks the rules behind the shops one at a time: ad progress, the gift clock, grid and scroll
 * measures, the panels a previewed item shows, and the words for its offer. Most tests walk a
 * table of inputs and expected results, and print the row's inputs or its label when a check
 * fails. The ad bar, the clock and the offer words need a running engine for language or time, so
 * they use engine fixtures, while the others call plain functions. The panel table builds its
 * expected values with two helpers, the second refining the result of the first.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/clock/time_tool.h"
#include "engine/locale/locale.h"
#include "equipment/shop/ad_progress.h"
#include "equipment/shop/gift_clock.h"
#include "equipment/shop/item_offer.h"
#include "equipment/shop/shop_layout.h"
#include "equipment/shop/shop_policy.h"
#include "equipment/shop/unlock_panels.h"
#include "store/item_data.h"
#include "support/engine_test.h"

namespace marvolune {
namespace {

// The counts are written in the language in use, so the rules need a running engine.
class AdProgressRules : public EngineTest {};

// The bar's fill is watched over needed, held to at most 1, and a need of zero gives an empty bar
// instead of a division by zero. The text isn't held: 5 of 3 fills the bar to 1 but still reads
// "5/3".
TEST_F(AdProgressRules, FillsTheBarAndCountsTheAds) {
  constexpr const char* kOne = "WeaponPop/WeaponPop_Watch 1 video to unlock";
  // The 3 is part of the term and not the item's count: a need of 2, or of 0, gets this same
  // caption. Only a need of exactly 1 takes the singular one.
  constexpr const char* kSeveral = "WeaponPop/WeaponPop_Watch 3 video(s) to unlock";
  struct Case {
    int watched, adTimes;
    float fill;
    const char* text;
    const char* caption;
  };
  // In the second row 1 / 3.f is a float division; with two integers the expected fill would be 0.
  for (const Case& c :
       {Case{0, 3, 0, "0/3", kSeveral}, Case{1, 3, 1 / 3.f, "1/3", kSeveral}, Case{3, 3, 1, "3/3", kSeveral},
        Case{5, 3, 1, "5/3", kSeveral},  // a catalogue that lowered the count never overfills the bar
        Case{0, 1, 0, "0/1", kOne}, Case{0, 2, 0, "0/2", kSeveral}, Case{0, 0, 0, "0/0", kSeveral},
        Case{2, 0, 0, "2/0", kSeveral}}) {
    const AdProgress progress = AdProgressOf(c.watched, c.adTimes);
    EXPECT_FLOAT_EQ(progress.fill, c.fill) << c.watched << "/" << c.adTimes;
    EXPECT_EQ(progress.text, c.text);
    EXPECT_EQ(progress.caption, c.caption) << c.adTimes;
  }
}

// The new ad is counted first and then compared with the need. 1 of 3 becomes 2 and grants
// nothing; 2 of 3 reaches 3, grants the item and sets the count back to 0. A count already past
// the need, as 4 of 3, and a need of 0 also grant on the next ad, so neither can leave the item
// locked.
TEST(ShopRules, TheLastAdGrantsTheItemAndStartsTheCountAgain) {
  struct Case {
    int watched, adTimes, after;
    bool granted;
  };
  for (const Case& c : {Case{0, 3, 1, false}, Case{1, 3, 2, false}, Case{2, 3, 0, true}, Case{0, 1, 0, true},
                        Case{0, 0, 0, true}, Case{4, 3, 0, true}}) {
    const AdReward reward = AfterOneMoreAd(c.watched, c.adTimes);
    EXPECT_EQ(reward.watched, c.after) << c.watched << " of " << c.adTimes;
    EXPECT_EQ(reward.granted, c.granted) << c.watched << " of " << c.adTimes;
  }
}

// The clock writes its units as the language's terms do.
class ShopClock : public EngineTest {
 protected:
  // Both languages are filled in before a test body runs, so a test can switch language halfway.
  // Day, hour and minute differ between the two, which shows that the words come from the terms;
  // the word for seconds is the same in both.
  ShopClock() {
    Locale& locale = Locale::Get();
    const std::pair<const char*, std::array<const char*, 2>> units[] = {
        {"time/day", {"d", "T"}}, {"time/hour", {"h", "Std."}}, {"time/min", {"m", "Min."}}, {"time/sec", {"s", "s"}}};
    for (const auto& [term, words] : units) {
      locale.SetTranslation(term, Lang::English, words[0]);
      locale.SetTranslation(term, Lang::German, words[1]);
    }
  }
};

// The clock starts at the largest unit that isn't zero and adds the one below it, even when that
// is 0, so 86400 seconds read "1d 0h". Smaller units are cut off, not rounded: 86399 reads "23h
// 59m" and loses its last 59 seconds. Under a minute the seconds stand alone, and a negative time
// reads as "0s".
TEST_F(ShopClock, ShowsItsTwoLargestUnitsInTheLanguagesOwnWords) {
  struct Case {
    const char* prefix;
    int64_t seconds;
    const char* text;
  };
  for (const Case& c : {Case{"", 86400, "1d 0h"}, Case{"", 3 * 86400 + 7200 + 59, "3d 2h"}, Case{"", 86399, "23h 59m"},
                        Case{"", 3600, "1h 0m"}, Case{"", 3599, "59m 59s"}, Case{"", 60, "1m 0s"}, Case{"", 59, "59s"},
                        Case{"", 0, "0s"}, Case{"", -5, "0s"}, Case{"Starts in", 61, "Starts in 1m 1s"},
                        Case{"Starts in", 9, "Starts in 9s"}}) {
    // A prefix is joined to the time by one space, and an empty prefix leaves no space in front.
    EXPECT_EQ(GiftClockText(c.prefix, c.seconds), c.text) << c.seconds;
  }
  // The table above expects the English words, so the language changes only after it.
  Locale::Get().SetLanguage(Lang::German);
  EXPECT_EQ(GiftClockText("Beginnt in", 4 * 86400 + 11 * 3600), "Beginnt in 4T 11Std.");
  EXPECT_EQ(GiftClockText("", 125), "2Min. 5s");
}

// Up to eight cells there is no extra width at all, which is an empty result and not a zero.
// Beyond that the odd cell counts as a full column: 9 and 10 cells add one, 11 adds two.
TEST(ShopRules, TheGridWidensByAColumnForEveryTwoCellsBeyondEight) {
  EXPECT_EQ(ShopLayout::GridExtraWidth(0), std::nullopt);
  EXPECT_EQ(ShopLayout::GridExtraWidth(8), std::nullopt);
  EXPECT_EQ(ShopLayout::GridExtraWidth(9), ShopLayout::kColumnWidth);
  EXPECT_EQ(ShopLayout::GridExtraWidth(10), ShopLayout::kColumnWidth);
  EXPECT_EQ(ShopLayout::GridExtraWidth(11), 2 * ShopLayout::kColumnWidth);
}

TEST(ShopRules, TheScrollBringsACellIntoViewAndStopsAtTheContentsEnds) {
  struct Case {
    float offset, content, view, target;
  };
  // The target is held between 0 and content less view: 900 in a content of 1000 seen through 400
  // stops at 600. For a content of 300 that difference is -100, so the lower end has to win and
  // the target is 0.
  for (const Case& c : {Case{0, 1000, 400, 0}, Case{360, 1000, 400, 360}, Case{900, 1000, 400, 600},
                        Case{-180, 1000, 400, 0},   // a cell before the first
                        Case{360, 300, 400, 0}}) {  // a content narrower than the view doesn't scroll
    EXPECT_FLOAT_EQ(ShopLayout::ScrollTarget(c.offset, c.content, c.view), c.target) << c.offset << " in " << c.content;
  }
}

TEST(ShopRules, TheHostsDifferInTheirPanels) {
  const ShopPolicy &weaponTab = PolicyOf(ShopHost::WeaponTab), &weaponPop = PolicyOf(ShopHost::WeaponPop),
                   &decorationTab = PolicyOf(ShopHost::DecorationTab),
                   &decorationPop = PolicyOf(ShopHost::DecorationPop);
  // Each policy must carry the host it was asked for, which catches a table whose rows are out of
  // step with the enum.
  for (ShopHost host : {ShopHost::WeaponTab, ShopHost::WeaponPop, ShopHost::DecorationTab, ShopHost::DecorationPop})
    EXPECT_EQ(PolicyOf(host).host, host);

  // These ways to unlock have no panel in any of the four hosts, whichever flag is passed. A new
  // panel for one of them has to be taken off this list.
  for (Unlock none : {Unlock::Default, Unlock::Level, Unlock::Vip, Unlock::Iap, Unlock::Star, Unlock::Story,
                      Unlock::Songbox, Unlock::Null})
    for (const ShopPolicy* policy : {&weaponTab, &weaponPop, &decorationTab, &decorationPop})
      EXPECT_FALSE(policy->HasPanel(none, false) || policy->HasPanel(none, true)) << int(none);

  EXPECT_TRUE(weaponTab.HasPanel(Unlock::LevelReward, false));
  EXPECT_FALSE(weaponPop.HasPanel(Unlock::LevelReward, false));
  EXPECT_TRUE(weaponPop.HasPanel(Unlock::LevelReward, true));
  EXPECT_FALSE(decorationTab.HasPanel(Unlock::LevelReward, false));
  EXPECT_FALSE(weaponPop.HasPanel(Unlock::RollingMachine, false));
  EXPECT_TRUE(decorationPop.HasPanel(Unlock::RollingMachine, false));

  // The line that tells where a locked item was to be had: the tabs beside their menu's buttons, the weapon store in
  // both layouts, the head-decoration store over the run alone.
  const std::pair<const ShopPolicy*, std::array<bool, 2>> limitLines[] = {{&weaponTab, {true, false}},
                                                                          {&decorationTab, {true, false}},
                                                                          {&weaponPop, {true, true}},
                                                                          {&decorationPop, {false, true}}};
  // The first value of each pair is the answer for the menu, asked with false, and the second the
  // answer over the run, asked with true.
  for (const auto& [policy, inMenuAndRun] : limitLines) {
    EXPECT_EQ(policy->HasLimitInfo(false), inMenuAndRun[0]) << int(policy->host);
    EXPECT_EQ(policy->HasLimitInfo(true), inMenuAndRun[1]) << int(policy->host);
  }

  // The placement and report names are C strings, so their characters are compared; EXPECT_EQ
  // would compare the pointers.
  EXPECT_STREQ(weaponTab.adPlacement, "weapon");
  EXPECT_STREQ(decorationPop.adReport, "get_headdec");
  EXPECT_EQ(decorationTab.coinReason, CoinComsume::buyDecoration);
  // These two flags explain rows of the panel table below: the decoration popup drops an item's
  // panel in its sale window, and the weapon popup keeps the beginner pack's panel even when the
  // pack is unavailable.
  EXPECT_TRUE(decorationPop.noPanelsInSaleWindow);
  EXPECT_FALSE(weaponPop.checksAvailability);
}

struct PanelCase {
  const char* what;
  ShopHost host;
  Unlock kind;
  PreviewedItem state;
  UnlockPanels expected;
};

// Builds the part of the expectation that most rows need. The theme icon isn't a parameter but
// follows from the other two: it shows only when the item has neither the equip button nor the
// equipped mark.
UnlockPanels Panels(bool equip, bool equipped, std::optional<Unlock> panel, bool ad = false, bool area = false) {
  UnlockPanels panels;
  panels.equipButton = equip;
  panels.equippedMark = equipped;
  panels.panel = panel;
  panels.adPanel = ad;
  panels.battlePassArea = area;
  panels.themeIcon = !equip && !equipped;
  return panels;
}

// Takes the panels by value and returns the changed copy, so it can wrap a call of Panels inside
// the table. An empty limitInfo means that no line is expected.
UnlockPanels With(UnlockPanels panels, std::optional<std::string> limitInfo, bool pass = false, bool freePass = false,
                  bool passLimited = false, bool limited = false) {
  panels.limitInfo = std::move(limitInfo);
  panels.passButton = pass;
  panels.freePassButton = freePass;
  panels.passLimitedMark = passLimited;
  panels.limited = limited;
  return panels;
}

// Owning comes first: an owned item shows the equip button or the equipped mark whatever its
// unlock way. For a locked one the policy and the item's state pick the panel, and the limit line
// can stand with or without a panel.
TEST(ShopRules, AnItemShowsTheEquipControlsOrThePanelOfItsUnlockWay) {
  using enum Unlock;
  using enum ShopHost;
  const std::string limit = "LimitInfo/Katana";
  // Each state names only the fields that differ, and the rest keep their defaults, so changing a
  // default in PreviewedItem changes what these rows test.
  const PreviewedItem owned{.owned = true}, equipped{.owned = true, .equipped = true}, locked{};
  const PreviewedItem inSeason{.seasonActive = true}, gone{.available = false}, onSale{.inSaleWindow = true};
  const PanelCase cases[] = {
      {"owned", WeaponTab, Coin, owned, Panels(true, false, {})},
      {"equipped", WeaponTab, Ad, equipped, Panels(false, true, {})},
      {"coin", WeaponTab, Coin, locked, Panels(false, false, Coin)},
      {"ad", WeaponTab, Ad, locked, Panels(false, false, Ad, true)},
      {"coin or ad", DecorationTab, CoinOrAd, locked, Panels(false, false, CoinOrAd, true)},
      {"redeem", WeaponTab, Redeem, locked, With(Panels(false, false, Redeem), limit)},
      {"pass of an old season", WeaponTab, BattlePass, locked,
       With(Panels(false, false, BattlePass, false, true), limit, false, false, true)},
      {"pass of this season", WeaponTab, BattlePass, inSeason,
       With(Panels(false, false, BattlePass, false, true), {}, true)},
      {"free row of this season", DecorationPop, BattlePassFree, inSeason,
       With(Panels(false, false, BattlePassFree, false, true), {}, false, true)},
      {"pack no longer sold", WeaponTab, Unlock::BeginnerPack, gone,
       With(Panels(false, false, {}), limit, false, false, false, true)},
      {"the popup doesn't ask", WeaponPop, Unlock::BeginnerPack, gone,
       With(Panels(false, false, Unlock::BeginnerPack), limit)},
      {"draw without its panel", WeaponPop, RollingMachine, locked, With(Panels(false, false, {}), limit)},
      {"in its sale window", DecorationPop, Gift, onSale, With(Panels(false, false, {}), limit)},
      {"a tab keeps it", DecorationTab, Gift, onSale, With(Panels(false, false, Gift), limit)},
      {"a kind without a panel", WeaponTab, Story, locked, With(Panels(false, false, {}), limit)},
      {"a song's reward, and where it was to be had", WeaponTab, LevelReward, locked,
       With(Panels(false, false, LevelReward), limit)},
      {"a song's reward without its panel", WeaponPop, LevelReward, locked, With(Panels(false, false, {}), limit)},
      {"a song's reward of this season", WeaponTab, LevelReward, inSeason, Panels(false, false, LevelReward)},
  };
  for (const PanelCase& c : cases) {
    WeaponData item;
    // The limit term keeps only the part of the name after the slash, so "WeaponName/Katana" must
    // give "LimitInfo/Katana".
    item.name = "WeaponName/Katana";
    item.unlock = c.kind;
    const UnlockPanels got = ChooseUnlockPanels(PolicyOf(c.host), item, c.state);
    const UnlockPanels& want = c.expected;
    // The fields are compared one by one, so a failure names both the row and the control that is
    // wrong. A field added to UnlockPanels needs its own line here, or it goes unchecked.
    EXPECT_EQ(got.equipButton, want.equipButton) << c.what;
    EXPECT_EQ(got.equippedMark, want.equippedMark) << c.what;
    EXPECT_EQ(got.panel, want.panel) << c.what;
    EXPECT_EQ(got.adPanel, want.adPanel) << c.what;
    EXPECT_EQ(got.battlePassArea, want.battlePassArea) << c.what;
    EXPECT_EQ(got.passButton, want.passButton) << c.what;
    EXPECT_EQ(got.freePassButton, want.freePassButton) << c.what;
    EXPECT_EQ(got.passLimitedMark, want.passLimitedMark) << c.what;
    EXPECT_EQ(got.limitInfo, want.limitInfo) << c.what;
    EXPECT_EQ(got.themeIcon, want.themeIcon) << c.what;
    EXPECT_EQ(got.limited, want.limited) << c.what;
  }
  // A name without a slash is used whole.
  EXPECT_EQ(LimitInfoTerm("Katana"), "LimitInfo/Katana");
}

}  // namespace
}  // namespace marvolune

namespace marvolune {
namespace {

// The clocks need an engine running.
class ShopClockRules : public EngineTest {};

// The theme decides which clock counts. Halloween goes by the item's own window, or by the offer's
// when the item unlocks through a gift; Normal and Weapon go by the item's giftActive flag;
// Classic gives no words, nor does an item without an offer.
TEST_F(ShopClockRules, ATabsGiftAreaNamesTheItemsOfferByItsTheme) {
  const auto offer = std::make_shared<GiftEntry>();
  offer->name = "Gift/Ghosts";  // with no bounds, its own window is never open
  const int64_t now = TimeTool::CurTotleSecond();
  // Both windows are set from the current time with a minute to spare, so the result depends on
  // neither the date nor a second passing during the test.
  const RangeTime open{now - 60, now + 60}, over{now - 120, now - 60};
  struct Case {
    const char* what;
    Theme theme;
    Unlock unlock;
    RangeTime window;
    bool hasOffer, active;
    std::optional<ItemOfferWords> words;
  };
  const ItemOfferWords inTime{true, "Gift/Ghosts"}, outOfTime{false, "Gift/Ghosts"};
  // The window and the active flag are often set against each other, so that a rule reading the
  // wrong one fails: the first Halloween row is in its window but not active, and the row after it
  // is the reverse.
  for (const Case& c : {
           Case{"without an offer nothing changes", Theme::Halloween, Unlock::Coin, open, false, true, std::nullopt},
           Case{"a limited item in its sale window", Theme::Halloween, Unlock::Coin, open, true, false, inTime},
           Case{"a limited item after it", Theme::Halloween, Unlock::Coin, over, true, true, outOfTime},
           Case{"a limited offer's item goes by the offer's window", Theme::Summer, Unlock::Gift, open, true, true,
                outOfTime},
           Case{"a plain item while its offer is available", Theme::Normal, Unlock::Gift, over, true, true, inTime},
           Case{"a weapon's own theme likewise", Theme::Weapon, Unlock::Coin, over, true, false, outOfTime},
           Case{"other themes leave the words as they are", Theme::Classic, Unlock::Gift, open, true, true,
                std::nullopt},
       }) {
    ItemData item;
    item.theme = c.theme;
    item.unlock = c.unlock;
    item.rangeTime = c.window;
    if (c.hasOffer) item.giftEntry = offer;
    item.giftActive = c.active;
    EXPECT_EQ(ItemOfferState(item), c.words) << c.what;
  }

  // A weekend offer out of time isn't over: on a Thursday it says that it sells again at the weekend.
  const auto weekend = std::make_shared<GiftEntry>(*offer);
  // The copy keeps the offer's name and its lack of bounds, so the weekend flag alone makes the
  // difference.
  weekend->weekendShow = true;
  ItemData plain, limited;
  plain.theme = Theme::Normal;
  limited.theme = Theme::Summer;
  for (ItemData* item : {&plain, &limited}) {
    item->unlock = Unlock::Gift;
    item->giftEntry = weekend;
  }
  // Moving the host's start time moves the clock that the offer is judged by; 14 January 2027 is a
  // Thursday.
  host.utcStart = DateTime::Of(2027, 1, 14, 12);
  const ItemOfferWords betweenWeekends{false, "Gift/Ghosts", true};
  EXPECT_EQ(ItemOfferState(plain), betweenWeekends) << "a plain item's";
  EXPECT_EQ(ItemOfferState(limited), betweenWeekends) << "a limited item's";
  host.utcStart = DateTime::Of(2027, 1, 16, 12);
  // Only the limited item is asked again, since the plain one goes by its giftActive flag, which
  // isn't set here.
  EXPECT_EQ(ItemOfferState(limited), inTime) << "on Saturday";
}

}  // namespace
}  // namespace marvolune
