#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/util/singleton.h"
#include "engine/core/date_time.h"
#include "platform/analytics/analytics.h"
#include "services/analytics/report_level.h"

namespace marvolune {

using platform::ReportValue;
using platform::ReportValues;

enum class ReportPlatform { MobileAnalytics, EventAnalytics };

struct AnalyticsEvent {
  std::string EventName;
  ReportLevel reportLevel = ReportLevel::Basic;
  ReportValues EventValueDict;
};

// The way of every event: it drops those above the player's report level, and holds back the detailed ones until
// that level is known. Before it exists, reports go nowhere.
class Analytics : public DontDestroySingleton<Analytics> {
 public:
  // The tags that go with the levels in the save.
  static constexpr char NoneReportLevelUserProperty[] = "0";
  static constexpr char BasicReportLevelUserProperty[] = "1";
  static constexpr char VerboseReportLevelUserProperty[] = "3";

  static void InitReportLevel(ReportLevel level, const std::string& userPropertyTag);
  // None until it is known.
  static std::optional<ReportLevel> UsrReportLevel();
  static void Send(AnalyticsEvent event, ReportPlatform to = ReportPlatform::EventAnalytics);
  // What goes with the next events. The first form reads the play time from the save.
  static void UpdatePublicProperties(ReportLevel level);
  static void UpdatePublicProperties(int playDay, ReportValue playSeconds, ReportLevel level);
  static void Login(const std::string& userId);

  // The song list tells of every drag and of reaching its end. A series of drags is reported once it has ended.
  void startTabScrollCor();
  void ReachBottom(const std::string& tabName);

 private:
  struct Waiting {
    AnalyticsEvent event;
    ReportValues superProperties;
  };
  struct ScrollSeries {
    DateTime start;
    RoutineHandle report;
  };

  void OnAwake() override;
  void Track(const AnalyticsEvent& event, const ReportValues& superProperties);
  void ReportScroll(const std::string& tabName);

  std::optional<ReportLevel> _level;
  std::vector<Waiting> _waiting;
  ReportValues _superProperties;
  std::map<std::string, ScrollSeries> _scrolls;  // by tab name
};

// The forms in which a date is sent, and in which any value is logged.
std::string ReportDate(DateTime date);
std::string ReportText(const ReportValue& value);

}  // namespace marvolune
