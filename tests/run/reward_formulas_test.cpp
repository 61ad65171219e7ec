/*
 * Checks the pure rules behind a run's rewards, ad offers and pauses with plain values, so no game
 * root or context is booted. Many of the tests walk a table of inputs and expected results, and
 * several stream the inputs so that a failing row can be told from its neighbours. The tables lean
 * on edges: ties in rounding, list ends, daily caps and values out of range. The ad offer test
 * alone carries state from step to step, because its facts and its set of kinds already offered
 * change as it goes.
 */
#include "run/reward_formulas.h"

#include <gtest/gtest.h>

#include <limits>

#include "run/ad_offer_chooser.h"
#include "run/pause_rules.h"
#include "run/revive_flow.h"

namespace marvolune {
namespace {

using namespace reward;

TEST(RewardFormulasTest, ProgressEarnsAStarForEachFifthOfTheSong) {
  // The share is cut down, never rounded up: 0.39 is 1.95 fifths and earns 1 star. Finite
  // overshoot such as 7 stays at 5 stars, but infinity and NaN earn none, so an endless value must
  // not fall into the same branch as a large one.
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  const std::pair<float, int> cases[] = {{0, 0},    {0.19f, 0}, {0.2f, 1},   {0.39f, 1},    {0.4f, 2},
                                         {0.6f, 3}, {0.8f, 4},  {0.999f, 4}, {1, 5},        {1.05f, 5},
                                         {1.2f, 5}, {7, 5},     {-0.5f, 0},  {kEndless, 0}, {std::nanf(""), 0}};
  for (const auto& [progress, stars] : cases) EXPECT_EQ(ProgressStar(progress), stars) << progress;
}

TEST(RewardFormulasTest, ListsCountedFromOnePayNothingPastTheirEnd) {
  const std::vector<int> coins{10, 20, 30};
  // Star 1 reads index 0 and star 3 the last entry. Star 4, star 0 and negatives lie outside the
  // list and pay 0 instead of reading past it.
  const std::pair<int, int> cases[] = {{1, 10}, {3, 30}, {4, 0}, {0, 0}, {-1, 0}};
  for (const auto& [star, paid] : cases) EXPECT_EQ(StarEntry(coins, star), paid) << star;
}

TEST(RewardFormulasTest, AccuracyCoinsRoundHalfToEven) {
  // hits, of how many targets, coins
  const std::tuple<int, int, int> cases[] = {{48, 60, 24}, {45, 60, 22}, {47, 60, 24}, {60, 60, 30},
                                             {0, 60, 0},   {0, 0, 0},    {3, 0, 0}};
  // Full accuracy is worth 30 coins, so 45 of 60 is 22.5 and goes down to 22, while 47 of 60 is
  // 23.5 and goes up to 24. A song with no targets pays 0, whatever the hits, rather than dividing
  // by zero.
  for (const auto& [hits, total, coins] : cases) EXPECT_EQ(AccuracyCoins(hits, total), coins) << hits << "/" << total;
}

TEST(RewardFormulasTest, TheCoinFactorFollowsTheEditionAndHelpsNewPlayers) {
  struct Case {
    bool design;
    Edition edition;
    int unlocked;
    float newPlayer, factor;
  };
  // The calls below pass 2 as the full edition's factor and 0.5 as the other one. The new player
  // factor multiplies at 6 unlocked songs but no longer at 7: 0.5 * 3 = 1.5 against a plain 0.5. A
  // design level gives 1 even where the edition and a new player would both raise it.
  const Case cases[] = {
      {false, Edition::FullVer, 7, 3, 2},     {false, Edition::None, 7, 3, 0.5f},
      {false, Edition::None, 6, 3, 1.5f},     {false, Edition::None, 6, 0.5f, 0.5f},  // raised to 1
      {false, Edition::PracticeVer, 2, 2, 1}, {true, Edition::FullVer, 2, 3, 1},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(CoinFactor(c.design, c.edition, 2, 0.5f, c.unlocked, c.newPlayer), c.factor)
        << static_cast<int>(c.edition) << " " << c.unlocked;
  }
  // A new player factor under 1 would cut the pay of the very players it is for, so it is lifted
  // to 1; larger ones pass unchanged.
  EXPECT_EQ(RaisedNewPlayerFactor(0.5f), 1);
  EXPECT_EQ(RaisedNewPlayerFactor(1.5f), 1.5f);
  EXPECT_EQ(Scaled(1.5f, 25), 38);  // 37.5, to the even neighbour
  EXPECT_EQ(Scaled(0.5f, 45), 22);
}

TEST(RewardFormulasTest, SongSecondsPayExperienceWithinSixteenBits) {
  EXPECT_EQ(SongSecondsExp(90, 0.5f), 45);
  EXPECT_EQ(SongSecondsExp(5, 0.5f), 2);  // 2.5, to the even neighbour
  EXPECT_EQ(SongSecondsExp(7, 0.5f), 4);
  // The result is held at 32767, the largest signed 16-bit value, instead of wrapping round to a
  // negative one.
  EXPECT_EQ(SongSecondsExp(1e9f, 1), 32767);
}

TEST(RewardFormulasTest, ThePlayersLevelIsTheLastSpanThatHoldsTheExperience) {
  // Level i + 1 spans T[i] up to T[i] + T[i + 1]; where spans overlap, the later wins.
  const std::vector<int> thresholds{0, 100, 200, 300};
  // With these thresholds level 2 spans 100 to 300 and level 3 spans 200 to 500, so 299 lies in
  // both and gives 3. The upper end is exclusive: 499 is level 3, but 500 has no level. The last
  // threshold only closes level 3's span and starts no level 4.
  const std::pair<int, std::optional<int>> cases[] = {
      {0, 1}, {99, 1}, {100, 2}, {199, 2}, {299, 3}, {499, 3}, {500, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [exp, level] : cases) EXPECT_EQ(PlayerLevel(thresholds, exp), level) << exp;
  EXPECT_EQ(PlayerLevel({}, 10), std::nullopt);
}

TEST(RewardFormulasTest, TheCoinOfferIsPlus300WhileThatBeatsTripling) {
  EXPECT_TRUE(Offers300Coins(0, 2, 90));    // 270 < 300
  // Tripling 100 coins gives exactly 300, and a tie goes to tripling.
  EXPECT_FALSE(Offers300Coins(0, 2, 100));  // 300
  EXPECT_FALSE(Offers300Coins(2, 2, 10));   // none left today
}

TEST(RewardFormulasTest, ReportsAndLoadingShowCutNumbers) {
  // Reported progress is rounded at the fourth decimal, as cutting would give 0.1234. The loading
  // percentage below is cut instead, so 0.999 shows 99 and 100 waits for the real end.
  EXPECT_FLOAT_EQ(ReportedProgress(0.123456f), 0.1235f);
  EXPECT_FLOAT_EQ(ReportedProgress(1), 1);
  EXPECT_EQ(LoadPercent(0.999f), 99);
  EXPECT_EQ(LoadPercent(1), 100);
  EXPECT_EQ(LoadPercent(0.5f), 50);
}

TEST(RewardFormulasTest, TheNoAdOfferFollowsTheListedInterstitialsOfTheDay) {
  const std::vector<int> after{2, 5};
  // offers shown today, interstitials today, the new count
  const std::tuple<int, int, std::optional<int>> cases[] = {
      {0, 2, 1}, {0, 5, 1}, {1, 5, 2}, {1, 2, std::nullopt}, {0, 3, std::nullopt}, {2, 5, std::nullopt}};
  // The day's interstitial count has to be a listed one that the offers shown haven't used up.
  // With none shown, 5 still gives offer 1, so a missed 2 does no harm; with one shown, the 2 is
  // already spent and gives nothing.
  for (const auto& [shown, interstitials, next] : cases) {
    EXPECT_EQ(NoAdOfferAfterInterstitial(after, shown, interstitials), next) << shown << " " << interstitials;
  }
}

TEST(RewardFormulasTest, AnUnclearRemoteSwitchLeavesTheWatchLaterDefault) {
  const std::tuple<const char*, bool, bool> cases[] = {
      {"True", false, true}, {"False", true, false}, {"yes", true, true}, {"", false, false}, {"1", false, false}};
  // Only a clear True or False overrides the configured value. "yes" keeps a configured true and
  // "1" keeps a configured false, so neither is read as a switch.
  for (const auto& [remote, configured, used] : cases)
    EXPECT_EQ(ReviveWatchLaterFrom(remote, configured), used) << remote;
}

TEST(AdOfferChooserTest, OffersTheFirstKindThatAppliesOnceADay) {
  // Every kind applies at first: the power of 3 is short of the level's 5, and the ad counts are
  // below their caps. The order of preference alone then decides.
  AdOfferFacts facts{.offeredToday = [](AdRecommendType) { return 0; },
                     .power = 3,
                     .levelPower = 5,
                     .powerAdsToday = 0,
                     .powerAdsDaily = 2,
                     .powerPerAd = 10,
                     .diamondAdsToday = 0,
                     .diamondAdsDaily = 3,
                     .diamondsPerAd = 20,
                     .seasonActive = true,
                     .passAdsDaily = 1,
                     .passExpPerAd = 40,
                     .weaponForOneAd = "halojian",
                     .decorationForOneAd = "crown"};
  // Captures the facts by reference, so each call sees the edits made since the last one.
  const auto offer = [&] { return ChooseAdOffer(facts); };
  EXPECT_EQ(offer().kind, AdRecommendType::Power_0);
  EXPECT_EQ(offer().value, "10");

  std::set<AdRecommendType> offered;
  // Reads the set that the loop below fills, so each kind just offered drops out and the next in
  // the order comes up, down to Null once all are spent.
  facts.offeredToday = [&](AdRecommendType kind) { return static_cast<int>(offered.count(kind)); };
  const std::pair<AdRecommendType, std::string> order[] = {
      {AdRecommendType::Power_0, "10"}, {AdRecommendType::Diamond, "20"},      {AdRecommendType::Power_10, "10"},
      {AdRecommendType::BpExp, "40"},   {AdRecommendType::Weapon, "halojian"}, {AdRecommendType::Decoration, "crown"},
      {AdRecommendType::Null, ""}};
  for (const auto& [kind, value] : order) {
    const AdOffer chosen = offer();
    EXPECT_EQ(chosen.kind, kind);
    EXPECT_EQ(chosen.value, value);
    offered.insert(chosen.kind);
  }

  offered.clear();
  // A power of 9 covers the level's 5, which rules out Power_0, and three diamond ads reach their
  // cap of 3, which rules out Diamond. Power_10 is next in the order.
  facts.power = 9;
  facts.diamondAdsToday = 3;
  facts.powerAdsToday = 2;  // the cap itself still gets the offer
  EXPECT_EQ(offer().kind, AdRecommendType::Power_10);
  // One past the cap of 2 ends the power offer, and the last pass level leaves no use for
  // experience, so the choice falls through to the weapon.
  facts.powerAdsToday = 3;
  facts.atLastPassLevel = true;
  EXPECT_EQ(offer().kind, AdRecommendType::Weapon);
}

TEST(PauseRulesTest, PausesLeadBackWhereTheyCameFrom) {
  using enum GameState;
  struct Case {
    GameState state, pre;
    bool uiPause;
    std::optional<GameState> target;
  };
  // Closing a pause returns straight to InEquipment if it began there, and otherwise goes through
  // UiResume. PReady may be paused after UiResume but not after SysPResume, so the previous state
  // matters as well as the current one. No value means that the state stays as it is.
  const Case cases[] = {
      {Running, LReady, true, UiPause},           {InEquipment, Born, true, UiPause},
      {UiPause, InEquipment, false, InEquipment}, {UiPause, Running, false, UiResume},
      {PReady, UiResume, true, UiPause},          {UiPause, PReady, false, UiResume},
      {PReady, SysPResume, true, std::nullopt},   {UiPause, Running, true, std::nullopt},
      {Complete, Running, true, std::nullopt},    {WaitingRevive, Dead, true, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pause::UiTarget(c.state, c.pre, c.uiPause), c.target)
        << static_cast<int>(c.state) << " " << static_cast<int>(c.pre) << " " << c.uiPause;
  }
  // Running and WaitingRevive each have their own pause, so that coming back resumes the right
  // one. A return with no such pause before it changes nothing.
  const std::tuple<GameState, bool, std::optional<GameState>> background[] = {
      {Running, true, SysPPause},     {SysPPause, false, SysPResume}, {WaitingRevive, true, SysRPause},
      {SysRPause, false, SysRResume}, {Dead, true, std::nullopt},     {Running, false, std::nullopt},
      {Complete, true, std::nullopt}};
  for (const auto& [state, away, target] : background) {
    EXPECT_EQ(pause::BackgroundTarget(state, away), target) << static_cast<int>(state) << " " << away;
  }
}

}  // namespace
}  // namespace marvolune
