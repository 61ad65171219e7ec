/*
 * Boots a game on a profile folder, sends reports through the analytics helpers and reads
 * events.jsonl back to see which of them arrived. The remote configuration or old save that
 * decides the report level has to be in the folder before BootRoot. Detailed reports wait in
 * queues until that level is known, so tests send some before WaitForTheLevel and some after it.
 * The folder is the state that carries over from one boot to the next, so tests that start afresh
 * kill the game and empty it in between. The last test does without a game.
 */
#include "platform/analytics/analytics.h"

#include "app/clock/time_tool.h"
#include "app/state/run_model.h"
#include "data/config/data_assets.h"
#include "data/save/usr_data_model.h"
#include "engine/core/format.h"
#include "platform/storage/files.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/remote_config_helper.h"
#include "services/analytics/user_properties.h"
#include "services/analytics/vip_times.h"
#include "services/local/local_services.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using enum ReportLevel;

struct AnalyticsTest : GameTest {
  // What the remote configuration will say, before the game starts.
  void RemoteSays(std::string_view json) {
    ASSERT_TRUE(platform::WriteFile(profile.path / "remote_config.json", json));
  }
  void RemoteLevel(ReportLevel level) {
    // Doubled braces are fmt's escape for literal ones, and {0} fills both places. Verbose, which
    // is 3, gives {"report_config": {"level": 3, "user_property_tag": "3"}}: a number for the
    // level, a string for the tag.
    RemoteSays(
        fmt::format(R"({{"report_config": {{"level": {0}, "user_property_tag": "{0}"}}}})", static_cast<int>(level)));
  }
  // A save from before report levels, whose player reports nothing.
  void OldSave() { StoreSave(R"({"coin": 1})"); }

  // The level may still be empty after the boot, so the game runs on until it is there. A failed
  // ASSERT leaves only this helper, not the test that called it.
  void WaitForTheLevel() {
    ASSERT_TRUE(RunUntil([] { return Analytics::UsrReportLevel().has_value(); }));
  }

  // Reads the file anew at each call, so a test sees what has been written up to that moment, in
  // the order of writing.
  std::vector<Json> Journal() const {
    std::vector<Json> lines;
    for (const std::string& line : platform::ReadLines(profile.path / "events.jsonl"))
      lines.push_back(Json::Parse(line));
    return lines;
  }
  // The names of the events, or of the properties, that arrived, of those asked about.
  std::vector<std::string> Arrived(const char* member, const std::vector<std::string>& asked) const {
    // Names come out in the journal's order, not in that of the asked list, and one that arrived
    // twice is there twice. Comparing with an expected list therefore checks order and repeats
    // too.
    std::vector<std::string> names;
    for (const Json& line : Journal()) {
      const std::string name = line[member].AsString();
      if (std::ranges::find(asked, name) != asked.end()) names.push_back(name);
    }
    return names;
  }
};

TEST_F(AnalyticsTest, EventsReachPlayersOfTheirLevelAndAboveAndDetailedOnesWaitForIt) {
  // Both lists run from Basic through Info to Verbose, which is also the order of arrival, so the
  // Verbose case can expect them whole.
  const std::vector<std::string> before{"VIP_pay_success", "click_iap", "click_setting_icon"};
  const std::vector<std::string> after{"ad_inter_trigger_success", "guidance_trigger", "data_show"};
  struct Case {
    ReportLevel level;
    std::vector<std::string> arrivedBefore, arrivedAfter;
  };
  const Case cases[] = {
      {None, {}, {}},
      {Basic, {"VIP_pay_success"}, {"ad_inter_trigger_success"}},
      {Info, {"VIP_pay_success", "click_iap"}, {"ad_inter_trigger_success", "guidance_trigger"}},
      {Verbose, before, after},
  };
  for (const auto& [level, arrivedBefore, arrivedAfter] : cases) {
    SCOPED_TRACE(static_cast<int>(level));
    // The game stops before its folder goes, and the folder is emptied so that neither the journal
    // nor the configuration of the previous level reaches this case.
    Kill();
    std::filesystem::remove_all(profile.path);
    std::filesystem::create_directories(profile.path);
    level == None ? OldSave() : RemoteLevel(level);
    BootRoot();
    // The Verbose one is sent first, and still comes after the Info one: detailed events wait in two queues.
    AnalyticsHelper::ReportClickSettingIcon();
    AnalyticsHelper::ReportClickIAP("before");
    AnalyticsHelper::ReportVIPPaySuccess();
    // Before the level is known only the Basic event is through. With the old save the level is
    // None from the start, and even that event stays out.
    EXPECT_EQ(Arrived("event", before),
              level == None ? std::vector<std::string>{} : std::vector<std::string>{"VIP_pay_success"});
    WaitForTheLevel();
    EXPECT_EQ(Analytics::UsrReportLevel(), level);
    AnalyticsHelper::ReportADInterTriggerSuccess();
    AnalyticsHelper::ReportGuidanceTrigger("mask_show");
    AnalyticsHelper::ReportDataShow();
    // Asking for the first list again shows what the queues have let go: at Info, click_iap now
    // follows VIP_pay_success, while click_setting_icon hasn't come.
    EXPECT_EQ(Arrived("event", before), arrivedBefore);
    EXPECT_EQ(Arrived("event", after), arrivedAfter);
  }
}

TEST_F(AnalyticsTest, AQueuedEventKeepsItsOwnParameters) {
  RemoteLevel(Info);
  BootRoot();
  // Both are sent before the level is known, so two events of one name wait together. Each must
  // come out with its own iap_id, in the order of sending.
  AnalyticsHelper::ReportClickIAP("first");
  AnalyticsHelper::ReportClickIAP("second");
  WaitForTheLevel();
  std::vector<std::string> ids;
  for (const Json& line : Journal()) {
    if (line["event"].AsString() == "click_iap") ids.push_back(line["values"]["iap_id"].AsString());
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"first", "second"}));
}

// An event reaches players at its own level, but an addition needs a higher one: at Info,
// after_basic arrives and after_info doesn't. An addition that waited counts as Basic whatever its
// level, so before_info does arrive at Info, yet not at Basic.
TEST_F(AnalyticsTest, AdditionsReachOnlyPlayersAboveTheirLevel) {
  const std::vector<std::string> all{"before_basic", "before_info", "after_basic", "after_info"};
  const std::pair<ReportLevel, std::vector<std::string>> cases[] = {
      {None, {}},
      {Basic, {}},
      {Info, {"before_basic", "before_info", "after_basic"}},  // what waited is replayed at the lowest level
      {Verbose, all},
  };
  for (const auto& [level, arrived] : cases) {
    SCOPED_TRACE(static_cast<int>(level));
    Kill();
    std::filesystem::remove_all(profile.path);
    std::filesystem::create_directories(profile.path);
    level == None ? OldSave() : RemoteLevel(level);
    BootRoot();
    if (level != None) {  // an old save's level is known at once
      ReportUserPropertyHelper::UserPropertyAdd("before_basic", 1, Basic);
      ReportUserPropertyHelper::UserPropertyAdd("before_info", 1, Info);
    }
    WaitForTheLevel();
    ReportUserPropertyHelper::UserPropertyAdd("after_basic", 1, Basic);
    ReportUserPropertyHelper::UserPropertyAdd("after_info", 1, Info);
    EXPECT_EQ(Arrived("property", all), arrived);
  }
}

// With one period counted, the next is due 3 days after the stamp and each further one 7 days
// later, so 10 days make two periods, 3 + 7. With three counted only weeks matter: 6 days add
// none, 14 add two.
TEST_F(AnalyticsTest, VipPeriodsCountTheTrialAfterThreeDaysAndEachPaidWeekAfterSeven) {
  struct Case {
    bool before, now;
    int counted, days;  // periods counted so far; days since the last stamp
    int periods;        // added to "VIP_times"
    // "paid" expects a VIP_pay_success event, "stamped" a changed LastRecordVIPDateTime. The stamp
    // can move with nothing added, as when a subscription has ended.
    bool paid, stamped;
  };
  const Case cases[] = {
      {false, true, 0, 40, 1, false, true},                                         // a new subscription counts at once
      {true, false, 1, 40, 0, false, true},                                         // an ended one only restamps
      {false, false, 1, 40, 0, false, false}, {true, true, 1, 2, 0, false, false},  // still in the trial
      {true, true, 1, 3, 1, false, true},     {true, true, 1, 10, 2, false, true},
      {true, true, 3, 6, 0, false, false},    {true, true, 3, 14, 2, true, true},
  };
  RemoteLevel(Verbose);
  BootRoot();
  WaitForTheLevel();
  IUsrDataModel& usr = Get<IUsrDataModel>();
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} to {}, {} counted, {} days", c.before, c.now, c.counted, c.days));
    // All cases share one boot, so the journal is removed before each, or the additions of earlier
    // cases would be summed again.
    std::filesystem::remove(profile.path / "events.jsonl");
    const SerializeDateTime stamp = TimeTool::CurTime().AddDays(-c.days);
    usr.LastRecordVIPDateTime = stamp;
    usr.RecordVIPCount = c.counted;
    AnalyticsHelper::AddVipTimes(c.before, c.now);

    // Only the sum matters: two periods may come as one addition of 2 or as two of 1.
    int added = 0;
    for (const Json& line : Journal()) {
      if (line["property"].AsString() == "VIP_times") added += line["add"].AsInt();
    }
    EXPECT_EQ(added, c.periods);
    EXPECT_EQ(usr.RecordVIPCount, c.counted + c.periods);
    // Two paid weeks found in one call still make a single event.
    EXPECT_EQ(Arrived("event", {"VIP_pay_success"}).size(), c.paid ? 1u : 0u);
    EXPECT_EQ(usr.LastRecordVIPDateTime.value != stamp.value, c.stamped);
    EXPECT_EQ(usr.LastVIPState, c.now);
  }
}

TEST_F(AnalyticsTest, ASeriesOfDragsIsReportedOnceFiveSecondsAfterTheLast) {
  RemoteLevel(Verbose);
  BootRoot();
  WaitForTheLevel();
  Get<IRunModel>().BeforeGameTab = std::make_shared<Tab>(Tab{.name = "hot"});
  auto reports = [&] {
    std::vector<Json> found;
    for (const Json& line : Journal()) {
      if (line["event"].AsString() == "slide_song_list") found.push_back(line["values"]);
    }
    return found;
  };
  double at = 0;
  // These are times from the start, so each turn runs only the difference: 2 seconds four times,
  // then 3. Every gap is shorter than five seconds, so each drag puts the report off again.
  for (const double drag : {0.0, 2.0, 4.0, 6.0, 8.0, 11.0}) {
    RunFor(drag - at);
    at = drag;
    Analytics::Instance()->startTabScrollCor();
  }
  Analytics::Instance()->ReachBottom("hot");
  // The last drag was at 11, so the report is due at 16: none at 15.9, one at 16.1.
  RunFor(4.9);
  EXPECT_TRUE(reports().empty());
  RunFor(0.2);
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0]["tab_id"].AsString(), "hot");
  // Whole seconds from the first drag, which the frame on which the report falls may leave a second short.
  EXPECT_NEAR(reports()[0]["duration"].AsDouble(), 15.5, 0.5);
  EXPECT_TRUE(reports()[0]["whether_reach_bottom"].AsBool());

  // The next series counts from its own first drag, and the list's end has to be reached again.
  Analytics::Instance()->startTabScrollCor();
  RunFor(5.1);
  ASSERT_EQ(reports().size(), 2u);
  EXPECT_NEAR(reports()[1]["duration"].AsDouble(), 4.5, 0.5);
  EXPECT_FALSE(reports()[1]["whether_reach_bottom"].AsBool());
}

TEST_F(AnalyticsTest, AMissingTestGroupFallsBackAloneAndAFailedServiceGivesTheDefaults) {
  // The null group must fall back to "default" without taking the level or revive_count, which
  // stand beside it, along.
  RemoteSays(R"({"report_config": {"level": 3, "user_property_tag": "3"}, "unlock_ad_count_abtest": null,
                 "revive_count": 5})");
  options.profile = profile.path;
  BootRoot();
  WaitForTheLevel();
  EXPECT_EQ(Get<IUsrDataModel>().reportLevel, Verbose);
  EXPECT_EQ(Get<IUsrDataModel>().UnlockADCountABTest, "default");
  // The last argument decides whether the remote value counts: true gives 5, false the default
  // passed in, 2. A key the configuration lacks gives that default even with true.
  EXPECT_EQ(RemoteConfigHelper::GetABTest("revive_count", 2, true), 5);
  EXPECT_EQ(RemoteConfigHelper::GetABTest("revive_count", 2, false), 2);
  EXPECT_EQ(RemoteConfigHelper::GetABTest("never_defined", 2, true), 2);

  Kill();
  std::filesystem::remove_all(profile.path);
  std::filesystem::create_directories(profile.path);
  RemoteSays(R"({"report_config": {"level": 3, "user_property_tag": "3"}, "revive_count": 5})");
  BootRoot();
  // The service is switched after the boot, which creates the host, and before the wait, while the
  // level is still open. The configuration's 3 and 5 then give way to Basic and 2.
  host->Get<platform::MobileAnalytics>().SetMode("fail");
  WaitForTheLevel();
  EXPECT_EQ(Get<IUsrDataModel>().reportLevel, Basic);
  EXPECT_EQ(Get<IUsrDataModel>().ReportLevelUserProperty, "1");
  EXPECT_EQ(Get<IUsrDataModel>().UnlockADCountABTest, "default");
  EXPECT_EQ(RemoteConfigHelper::GetABTest("revive_count", 2, true), 2);
}

TEST_F(AnalyticsTest, TheJournalStaysWithinItsBound) {
  RemoteLevel(Verbose);
  BootRoot();
  WaitForTheLevel();
  const std::string longId(400, 'x');
  // The ids alone come to 3000 times 400, or 1,200,000 bytes.
  for (int i = 0; i < 3000; ++i) AnalyticsHelper::ReportClickIAP(longId);
  const std::filesystem::path journal = profile.path / "events.jsonl";
  EXPECT_LE(std::filesystem::file_size(journal), kJournalBytes + 1024);
  // file_size throws for a missing file, so this also requires that older lines were moved to the
  // ".old" file. The 1024 bytes leave some room past the bound.
  EXPECT_LE(std::filesystem::file_size(journal.string() + ".old"), kJournalBytes + 1024);
  EXPECT_TRUE(Contains(Journal().back().Dump(), longId)) << "the newest lines are kept";
}

struct AnalyticsWithoutAGameTest : EngineTest {};

// Tries a detailed event, a Basic one and a property addition, since each is handled differently
// once a game runs. None may log an exception.
TEST_F(AnalyticsWithoutAGameTest, AReportBeforeAnythingExistsGoesNowhere) {
  AnalyticsHelper::ReportClickSettingIcon();
  AnalyticsHelper::ReportADInterTriggerSuccess();
  ReportUserPropertyHelper::UserPropertyAdd("total_play_days", 1, Basic);
  EXPECT_TRUE(log.TakeExceptions().empty());
}

}  // namespace
}  // namespace marvolune
