/*
 * Checks how ads are asked for, shown, rewarded and reported. The first tests cover plain rules:
 * which interstitial is skipped and why, how long the cool-down lasts and how long a failed load
 * waits. The AdsTest fixture then boots the game and plays ads through PlayRewardedAd or
 * PlayAdSignal, counting the answers that reach the request's callbacks. Tests that need a real
 * showing wait until both kinds of ad are loaded, and then watch the placeholder card, the play
 * flag and the saved counters. The last ones read the attribution and revenue logs written to the
 * profile folder.
 */
#include "app/signals/app_signals.h"
#include "app/state/debug_model.h"
#include "app/state/reasons.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/core/format.h"
#include "platform/ads/ad_mediation.h"
#include "platform/storage/files.h"
#include "services/ads/ad_context.h"
#include "services/ads/ad_mediation_aggregation.h"
#include "services/ads/attribution.h"
#include "services/ads/interstitial_gate.h"
#include "services/local/ad_card.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

using enum InterstitialVerdict;

TEST(InterstitialGateTest, TheFirstRuleThatHoldsDecides) {
  // Every rule passes here, so that each case changes one thing.
  const InterstitialFacts open{.dailyCap = 3, .shownRate = true};
  // Works on a copy of the open facts, so a change made for one case can't leak into the next.
  auto with = [&](auto change) {
    InterstitialFacts facts = open;
    change(facts);
    return facts;
  };
  // Cases with two reasons fix the order of the rules. A remit wins over VIP, rookie over the
  // cool-down, the cool-down over VIP, VIP over no-ad, and the daily cap over the rating. A remit
  // needs both its switch and a count above zero, and the cap already holds when shownToday equals
  // it: 3 of 3 is refused, 2 of 3 is shown.
  const std::pair<InterstitialFacts, InterstitialVerdict> cases[] = {
      {open, Show},
      {with([](auto& f) { f.remitOn = true, f.remitsLeft = 2, f.vip = true; }), Remitted},  // even for a VIP
      {with([](auto& f) { f.remitOn = true, f.remitsLeft = 0; }), Show},
      {with([](auto& f) { f.remitOn = false, f.remitsLeft = 5; }), Show},
      {with([](auto& f) { f.rookie = true, f.coolDownSeconds = 30; }), Rookie},
      {with([](auto& f) { f.coolDownSeconds = 1, f.vip = true; }), CoolDown},
      {with([](auto& f) { f.coolDownSeconds = -1; }), Show},
      {with([](auto& f) { f.vip = true, f.noAd = true; }), Vip},
      {with([](auto& f) { f.noAd = true; }), NoAd},
      {with([](auto& f) { f.noAllAd = true; }), NoAllAd},
      {with([](auto& f) { f.shownToday = 3; }), DailyCap},
      {with([](auto& f) { f.shownToday = 2; }), Show},
      {with([](auto& f) { f.noInterAfterReward = true, f.interAfterReward = false; }), AfterReward},
      {with([](auto& f) { f.noInterAfterReward = false, f.interAfterReward = false; }), Show},
      {with([](auto& f) { f.shownRate = false; }), RatingNotShown},
      {with([](auto& f) { f.shownRate = false, f.shownToday = 3; }), DailyCap},
  };
  // The index in the message points to the failing row, since the facts themselves have no
  // readable form to print.
  for (int i = 0; const auto& [facts, verdict] : cases) EXPECT_EQ(JudgeInterstitial(facts), verdict) << "case " << i++;
}

TEST(InterstitialGateTest, ARewardedAdRestartsTheCoolDown) {
  struct Case {
    int left, language, after;
  };
  // What is left stays if it is 120 or more, as with 150 and with 120 itself. Below that, the
  // language's pause takes its place, held between 20 and 120: 300 becomes 120, 10 becomes 20 and
  // 60 stays 60. A count that has run below zero is treated like any other short one.
  for (const auto& [left, language, after] :
       {Case{50, 300, 120}, {50, 10, 20}, {150, 300, 150}, {0, 60, 60}, {-1, 20, 20}, {119, 121, 120}, {120, 5, 120}}) {
    EXPECT_EQ(CoolDownAfterReward(left, language), after) << left << " left, " << language << " for the language";
  }
}

TEST(AdRetryTest, EachFailureInARowDoublesTheWaitUpToAMinuteAndMore) {
  // The wait is 2 to the power of the failures, and the power stops at 6. Three failures wait 8
  // seconds, six wait 64, and twenty still wait 64.
  const std::pair<int, double> cases[] = {{1, 2}, {2, 4}, {3, 8}, {5, 32}, {6, 64}, {8, 64}, {20, 64}};
  for (const auto& [failures, seconds] : cases) EXPECT_EQ(RetryDelaySeconds(failures), seconds) << failures;
}

struct AdsTest : PopupTest {
  void Step() { Frames(1); }
  void Start() {
    BootRoot();
    OpenStage();
  }
  void WaitUntilReady() {
    // Both kinds load in their own time, so a test that starts from here can ask for either
    // without being refused for lack of an ad.
    ASSERT_TRUE(RunUntil([] { return Get<IAdModel>().IsRewardReady() && Get<IAdModel>().IsInterstitialReady(); }));
  }
  platform::AdMediation& Mediation() { return host->Get<platform::AdMediation>(); }
  IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }
  IConfigModel& Config() { return Get<IConfigModel>(); }

  // A request whose answers are counted.
  struct Heard {
    // This nested type hides the signal counter of the same name, which is why tests in this
    // fixture write ::marvolune::Heard when they mean that one.
    int opened = 0, given = 0, closed = 0;
    std::string unit;
  };
  // The callbacks hold a reference to the caller's heard, so it must live until the ad has ended.
  // They take any arguments and use just the unit, which is kept when the reward is given.
  RewardAdPlayModel Rewarded(Heard& heard, std::string placement = "reward_getcoin") {
    return {.PlacementId = std::move(placement),
            .RewardDidOpenCallback = [&](auto&&...) { ++heard.opened; },
            .RewardDidCloseCallback = [&](auto&&...) { ++heard.closed; },
            .RewardDidGivenCallback =
                [&](const std::string& unit, auto&&) {
                  ++heard.given;
                  heard.unit = unit;
                }};
  }
  // An interstitial has no reward callback, so the unit is taken from the close instead. That lets
  // a test see what a skipped one reports.
  InterstitialAdPlayModel Interstitial(Heard& heard) {
    return {.PlacementId = "inter_result_home",
            .InterstitialDidShowCallback = [&](auto&&...) { ++heard.opened; },
            .InterstitialDidCloseCallback =
                [&](const std::string& unit, auto&&) {
                  ++heard.closed;
                  heard.unit = unit;
                }};
  }
};

TEST_F(AdsTest, FailedLoadsAreTriedAgainAfterAGrowingWait) {
  BootRoot();
  EXPECT_EQ(Get<IAdModel>().adState, AdState::Init) << "until the service answers";
  // The mode changes before the service has answered, so the very first load already fails and the
  // waits can be counted from failure one.
  Mediation().SetMode("fail");
  std::vector<double> loads;
  ::marvolune::Heard<RewardAdState> states(Get<RewardAdStateSignal>());
  Owner listener;
  listener.Listen(Get<RewardAdStateSignal>(), [&](RewardAdState state) {
    if (state == RewardAdState::RewardLoading) loads.push_back(host->Seconds());
  });
  // The fourth load comes after waits of 2, 4 and 8 seconds, 14 in all, which fits into the 20
  // allowed.
  ASSERT_TRUE(RunUntil([&] { return loads.size() == 4; }, 20));
  EXPECT_EQ(Get<IAdModel>().adState, AdState::InitSuccess);
  ASSERT_EQ(loads.size(), 4u);
  for (int i = 1; i < 4; ++i) {
    // The gap between two loads holds the failing load as well as the wait, so the tolerance
    // leaves a little room for it.
    EXPECT_NEAR(loads[i] - loads[i - 1], RetryDelaySeconds(i), 0.1) << "after failure " << i;
  }
  EXPECT_EQ(Get<IAdModel>().rewardAdState, RewardAdState::RewardLoading);

  Mediation().SetMode("ok");
  // Should the fourth load still fail, the next wait is 16 seconds, so 20 are enough for a fifth
  // that succeeds.
  ASSERT_TRUE(RunUntil([] { return Get<IAdModel>().IsRewardReady(); }, 20));
  const auto& wrapper = dynamic_cast<AdMediationAggregation&>(*Get<IAdModel>().Aggregation());
  // A success has to clear the count of failures. Otherwise the next failure would go on from the
  // long waits and not start again at 2 seconds.
  EXPECT_EQ(wrapper.rewardRetryAttempt, 0);
  EXPECT_FALSE(wrapper.IsRequestingRewardDelayed);
  EXPECT_EQ(states.Values().back(), RewardAdState::RewardLoadSuccess);
}

TEST_F(AdsTest, WaitingOutARewardedAdRewardsAndThenCloses) {
  Start();
  WaitUntilReady();
  Heard heard;
  ::marvolune::Heard<> opened(Get<RewardDidOpenSignal>()), closed(Get<RewardDidCloseSignal>());
  Usr().AdCdTime = 50;
  ASSERT_TRUE(PlayRewardedAd("get_coin", canvas, Rewarded(heard)));
  // The flag is up as soon as the call returns, before the card has had a frame to appear.
  EXPECT_TRUE(Get<IRunModel>().IsPlayAd);
  driver->WaitReady("PlaceholderAd/CloseBtn", 2);
  RunFor(1);
  Picture("ad_card_rewarded");
  EXPECT_EQ(heard.opened, 1);
  EXPECT_EQ(opened.Count(), 1);
  // The card is open and could be closed by now, yet the reward isn't due until its time has run
  // out.
  EXPECT_EQ(heard.given, 0);

  driver->WaitGone("PlaceholderAd", PlaceholderAdCard::kRewardedSeconds + 2);
  RunFor(0.2);
  EXPECT_EQ(heard.given, 1);
  EXPECT_EQ(heard.closed, 1);
  EXPECT_EQ(closed.Count(), 1);
  EXPECT_FALSE(Get<IRunModel>().IsPlayAd);
  // The name "get_coin" is entered in the report under the coin reward, and a full viewing counts
  // once.
  EXPECT_EQ(Usr().AdReportDictionary.Get(static_cast<int>(ADRewardType::coin)).watchTimes, 1);
  EXPECT_EQ(Usr().RewardGiftInterstitialLeftCount, 1);
  // The 50 seconds set above are under 120, so they aren't kept.
  EXPECT_EQ(Usr().AdCdTime, 20);  // the language's pause is none here: the shortest
  // The flag falls after a rewarded ad. A skipped interstitial raises it again, as a later test
  // shows.
  EXPECT_FALSE(Get<ISessionModel>().IsPlayInterAdAfterReward);
  EXPECT_TRUE(RunUntil([] { return Get<IAdModel>().IsRewardReady(); }, 2)) << "the next one is loaded";
}

TEST_F(AdsTest, ClosingARewardedAdEarlyGivesNothing) {
  Start();
  WaitUntilReady();
  Heard heard;
  ASSERT_TRUE(PlayRewardedAd("revive", canvas, Rewarded(heard, "reward_revive")));
  driver->WaitReady("PlaceholderAd/CloseBtn", 2);
  // The close button works before the reward is due, so a tap here ends the ad early.
  driver->Tap("PlaceholderAd/CloseBtn");
  driver->WaitGone("PlaceholderAd", 1);
  RunFor(0.2);
  EXPECT_EQ(heard.given, 0);
  // The close is still reported without a reward, so a caller has to act on the given callback and
  // not take a close as success.
  EXPECT_EQ(heard.closed, 1);
  EXPECT_FALSE(Get<IRunModel>().IsPlayAd);
  // The report counts viewings that earned their reward, so one cut short leaves it at zero.
  EXPECT_EQ(Usr().AdReportDictionary.Get(static_cast<int>(ADRewardType::revive)).watchTimes, 0);
}

TEST_F(AdsTest, AnAdThatCantBeShownClosesWithoutReward) {
  Start();
  Mediation().SetMode("fail");
  RunFor(0.5);
  Heard heard;
  // With no ad to show the helper refuses before making a request, so none of the callbacks run
  // and the caller must go by the returned value.
  EXPECT_FALSE(PlayRewardedAd("get_coin", canvas, Rewarded(heard)));
  RunFor(0.5);
  EXPECT_TRUE(Object::FindInScene("HintPop")) << "the player hears why";
  EXPECT_EQ(heard.closed, 0) << "nothing was asked for";

  // One that asks regardless still hears its end, and the run isn't left frozen.
  Get<PlayAdSignal>().Dispatch(Rewarded(heard));
  ASSERT_TRUE(RunUntil([&] { return heard.closed == 1; }, 2));
  EXPECT_EQ(heard.given, 0);
  EXPECT_FALSE(Get<IRunModel>().IsPlayAd);
}

TEST_F(AdsTest, ASkippedInterstitialClosesAtOnceAndChangesNothing) {
  Start();
  WaitUntilReady();
  Config().MaxPlayInterAdCountDaily = 3;
  Get<ISessionModel>().IsPlayInterAdAfterReward = false;
  // With the cap open at 3 and the rating not shown, the gate has a reason to refuse although an
  // ad is loaded.
  Usr().IsShownRate = false;  // interstitials wait for the rating request
  // An arbitrary mark: if the skip restarted the cool-down, the value would change.
  Config().AdTimeStamp = 1234;
  Heard heard;
  Get<PlayAdSignal>().Dispatch(Interstitial(heard));
  // No frame has run since the dispatch, so the close comes from inside it. A caller must be ready
  // for its callback before the dispatch returns.
  EXPECT_EQ(heard.closed, 1);
  // No ad was shown, so the close passes the placement from the request as its unit.
  EXPECT_EQ(heard.unit, "inter_result_home");
  EXPECT_FALSE(Get<IRunModel>().IsPlayAd);
  EXPECT_EQ(Usr().PlayInterAdCountDaily, 0);
  EXPECT_EQ(Config().AdTimeStamp, 1234);
  EXPECT_TRUE(Get<ISessionModel>().IsPlayInterAdAfterReward) << "the skip re-arms interstitials";
  // Time for a card that was opened late to turn up, before its absence is checked.
  RunFor(0.5);
  EXPECT_FALSE(Object::FindInScene("PlaceholderAd"));
}

TEST_F(AdsTest, AnInterstitialThatPassesShowsAndStartsTheCoolDown) {
  Start();
  WaitUntilReady();
  Config().MaxPlayInterAdCountDaily = 3;
  Config().AdCd = 300;
  Usr().IsShownRate = true;
  Heard heard;
  Get<PlayAdSignal>().Dispatch(Interstitial(heard));
  EXPECT_EQ(heard.closed, 0);
  // The showing is counted at the dispatch and not at the close, so an ad left halfway still uses
  // up one of the day's three.
  EXPECT_EQ(Usr().PlayInterAdCountDaily, 1);
  EXPECT_EQ(Usr().AdCdTime, 300) << "the whole pause, above the rewarded limit";
  driver->WaitReady("PlaceholderAd/CloseBtn", 2);
  Picture("ad_card_interstitial");
  EXPECT_EQ(heard.opened, 1);
  // Nobody taps the button here; the card goes by itself when its seconds are over.
  driver->WaitGone("PlaceholderAd", PlaceholderAdCard::kInterstitialSeconds + 2);
  RunFor(0.2);
  EXPECT_EQ(heard.closed, 1);
  EXPECT_FALSE(Get<IRunModel>().IsPlayAd);

  Heard next;
  Get<PlayAdSignal>().Dispatch(Interstitial(next));
  // One of three showings is used, so the daily cap can't be the reason for this refusal.
  EXPECT_EQ(next.closed, 1) << "the cool-down runs";
}

TEST_F(AdsTest, TheDevelopersSwitchGrantsUnseen) {
  Start();
  Get<IDebugModel>().SkipAd = true;
  EXPECT_TRUE(Get<IAdModel>().IsRewardReady()) << "even before the service has answered";
  // The switch covers rewarded ads alone; interstitials still wait for a real load.
  EXPECT_FALSE(Get<IAdModel>().IsInterstitialReady());
  Heard heard;
  Get<PlayAdSignal>().Dispatch(Rewarded(heard, "reward_unlocklevel"));
  EXPECT_EQ(heard.given, 1);
  EXPECT_EQ(heard.unit, "reward_unlocklevel");
  // The reward is the one answer that comes: no open and no close. Code that tidies up on the
  // close can't rely on it while the switch is on.
  EXPECT_EQ(heard.opened + heard.closed, 0);
  EXPECT_FALSE(Get<IRunModel>().IsPlayAd);
  // A reward granted this way adds nothing to the count that a watched ad raises to 1.
  EXPECT_EQ(Usr().RewardGiftInterstitialLeftCount, 0);
}

}  // namespace
}  // namespace marvolune

namespace marvolune {
namespace {

int LinesWith(const std::filesystem::path& file, std::string_view part) {
  int count = 0;
  // Adds one for a line that holds the part, however often it appears there, so the result is a
  // number of lines and not of matches.
  for (const std::string& line : platform::ReadLines(file)) count += Contains(line, part);
  return count;
}

TEST_F(AdsTest, AttributionStartsOnceAndKeepsWhatItHears) {
  // Both files are written before the boot, so the settings and the campaign are in place when the
  // game starts.
  ASSERT_TRUE(platform::WriteFile(profile.path / "flavor.json", R"({"activeAttribution": true})"));
  ASSERT_TRUE(
      platform::WriteFile(profile.path / "campaign.json", R"({"ad_network": "Moonbeam", "campaign_name": "Spring"})"));
  BootRoot();
  RunFor(0.5);
  // Asks for attribution by hand after the boot has had time to start it. The single connect line
  // below shows that a second controller wasn't made.
  Get<IAttributionModel>().InstantiateAttribution();
  RunFor(0.5);
  EXPECT_EQ(Object::GetInScene<AttributionController>()->object.name, "AttributionController");
  const std::filesystem::path events = profile.path / "events.jsonl", visits = profile.path / "attribution.jsonl";
  // The log is matched as raw text, so these checks depend on the order of the keys and on there
  // being no spaces between them.
  EXPECT_EQ(LinesWith(events, R"("property":"ad_network","set_once":"Moonbeam")"), 1);
  EXPECT_EQ(LinesWith(events, R"("property":"campaign_name","set_once":"Spring")"), 1);
  // The campaign file has no site_id, and a value that wasn't given must not be written as an
  // empty property.
  EXPECT_EQ(LinesWith(events, R"("property":"site_id")"), 0);
  EXPECT_EQ(LinesWith(visits, R"("event":"connect")"), 1) << "one controller";

  Get<ApplicationPauseSignal>().Dispatch(true);
  // Going into the background adds no visit; the connect is written on the way back. Both checks
  // follow straight after the dispatch, so the line has to be in the file by then.
  EXPECT_EQ(LinesWith(visits, R"("event":"connect")"), 1);
  Get<ApplicationPauseSignal>().Dispatch(false);
  EXPECT_EQ(LinesWith(visits, R"("event":"connect")"), 2) << "again on each return";
}

TEST_F(AdsTest, EveryImpressionIsReportedWithItsRevenue) {
  Start();
  WaitUntilReady();
  Heard heard;
  ASSERT_TRUE(PlayRewardedAd("get_coin", canvas, Rewarded(heard)));
  driver->WaitReady("PlaceholderAd/CloseBtn", 2);
  // Closed before the reward is due: the impression is owed for the showing, whether or not the
  // player earned anything.
  driver->Tap("PlaceholderAd/CloseBtn");
  RunFor(0.5);
  const std::filesystem::path revenue = profile.path / "ad_revenue.jsonl";
  // Exactly one line for one showing, so the revenue isn't counted again when the ad closes.
  EXPECT_EQ(LinesWith(revenue, R"("event":"ad_impression")"), 1);
  EXPECT_EQ(LinesWith(revenue, R"("currency":"USD")"), 1);
}

}  // namespace
}  // namespace marvolune
