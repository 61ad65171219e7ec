/*
 * Filters events by the player's report level and hands them to the event service with the public
 * properties of the moment. Send tracks an event, holds it while the level is unknown, or drops
 * it; InitReportLevel sets the level and replays what was held. Events for the mobile service go
 * through RemoteConfigHelper, past this filter. UpdatePublicProperties has to run before Send,
 * which takes the set as it stands.
 */
#include "services/analytics/analytics.h"

#include <fmt/ranges.h>

#include "app/clock/time_tool.h"
#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "data/config/data_assets.h"
#include "data/config/flavor.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/inject/inject.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/remote_config_helper.h"
#include "services/analytics/user_properties.h"

namespace marvolune {
namespace {

constexpr int kPartnerSharing = 64;
constexpr double kScrollPauseSeconds = 5;
constexpr std::array kLevelNames{"None", "Basic", "Info", "Verbose"};

std::string ReachBottomKey(const std::string& tabName) { return tabName + "reach_bottom"; }

}  // namespace

std::string ReportDate(DateTime date) { return date.ToString("yyyy-MM-dd HH:mm:ss.fff"); }

// Lists print too, through fmt/ranges: the numbers 1 and 2 come out as [1, 2], a bool as true or
// false.
std::string ReportText(const ReportValue& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

void Analytics::OnAwake() {
  DontDestroySingleton::OnAwake();
  const Flavor::EventAnalytics& settings = FlavorConfig::Instance().CurFlavor().eventAnalytics;
  GetService<platform::EventAnalytics>().Start(settings.appId, settings.address, kPartnerSharing);
  object.Add<RemoteConfigHelper>();
  RemoteConfigHelper::Instance()->Init();
}

void Analytics::InitReportLevel(ReportLevel level, const std::string& userPropertyTag) {
  const Ref<Analytics> self = Instance();
  if (!self) return;
  level = std::clamp(level, ReportLevel::None, ReportLevel::Verbose);  // it comes from a save
  self->_level = level;
  // Emptied in the same step, so a second call does not replay these events again.
  const std::vector<Waiting> waiting = std::exchange(self->_waiting, {});
  // Only these two levels can be waiting, because Send tracks Basic at once. Held Info events go
  // first, then Verbose ones, each group in order of arrival.
  for (const ReportLevel replayed : {ReportLevel::Info, ReportLevel::Verbose}) {
    for (const auto& [event, superProperties] : waiting) {
      if (event.reportLevel == replayed && replayed <= level) self->Track(event, superProperties);
    }
  }
  ReportUserPropertyHelper::ClearCache(level);
  Log("Analytics.InitReportLevel report level : {}, user_property: {}", kLevelNames[static_cast<int>(level)],
      userPropertyTag);
}

// Empty means no reporter or no level yet. That differs from ReportLevel::None, a known level at
// which Basic events are dropped too.
std::optional<ReportLevel> Analytics::UsrReportLevel() { return Instance() ? Instance()->_level : std::nullopt; }

void Analytics::Send(AnalyticsEvent event, ReportPlatform to) {
  const Ref<Analytics> self = Instance();
  if (!self) return;
  if (to == ReportPlatform::MobileAnalytics) return RemoteConfigHelper::Instance()->Send(std::move(event));
  // An unknown level counts as Basic, so Basic events go out now and the more detailed ones fall
  // through to the queue.
  if (event.reportLevel <= self->_level.value_or(ReportLevel::Basic)) {
    self->Track(event, self->_superProperties);
  } else if (!self->_level) {
    // The properties are copied here, so a replayed event carries the play time of its own moment.
    self->_waiting.push_back({std::move(event), self->_superProperties});
  }
}

void Analytics::Track(const AnalyticsEvent& event, const ReportValues& superProperties) {
  auto& service = GetService<platform::EventAnalytics>();
  service.SetSuperProperties(superProperties);
  service.Track(event.EventName, event.EventValueDict);
  Log("Analytics EventName:<color=#F84D4D>{}</color>", event.EventName);
  for (const auto& [name, value] : event.EventValueDict) {
    Log("Analytics       <color=#0D9A14>{}</color>:<color=#2D5ACF>{}</color>", name, ReportText(value));
  }
}

void Analytics::UpdatePublicProperties(ReportLevel level) {
  if (!Instance()) return;  // the reporter is made after the save is bound
  const Inject<IUsrDataModel> usr;
  UpdatePublicProperties(usr->PlayDay, usr->PlaySeconds, level);
}

void Analytics::UpdatePublicProperties(int playDay, ReportValue playSeconds, ReportLevel level) {
  if (!Instance()) return;
  // Replaces the whole set. It reaches the service only with the next tracked event.
  Instance()->_superProperties = {
      {"play_days", playDay}, {"play_time", std::move(playSeconds)}, {"event_level", static_cast<int>(level)}};
}

void Analytics::Login(const std::string& userId) {
  GetService<platform::EventAnalytics>().Login(userId);
  GetService<platform::MobileAnalytics>().SetUserId(userId);
}

void Analytics::startTabScrollCor() {
  const std::shared_ptr<Tab> tab = Inject<IRunModel>()->BeforeGameTab;
  if (!tab) return;
  // An existing series keeps its start, and only its timer is renewed. Drags at 0, 3 and 6 seconds
  // give one report at 11 seconds, with a duration of 11 that includes the closing pause.
  ScrollSeries& series = _scrolls.try_emplace(tab->name, ScrollSeries{TimeTool::CurTime()}).first->second;
  series.report.Stop();
  series.report = CallAfter(kScrollPauseSeconds, Bind(&Analytics::ReportScroll, tab->name));
}

void Analytics::ReachBottom(const std::string& tabName) { PlayerPrefs().SetInt(ReachBottomKey(tabName), 1); }

void Analytics::ReportScroll(const std::string& tabName) {
  const TimeSpan duration = TimeTool::CurTime() - _scrolls.at(tabName).start;
  _scrolls.erase(tabName);
  AnalyticsHelper::ReportSlideSongList(tabName, static_cast<double>(duration.WholeSeconds()),
                                       PlayerPrefsTool::CheckIntKeyBool(ReachBottomKey(tabName)));
  // Cleared only after the report has read it, so the next series starts without the mark.
  PlayerPrefs().SetInt(ReachBottomKey(tabName), 0);
}

}  // namespace marvolune
