/*
 * Starts the mobile analytics service, then loads the remote configuration in a chain: defaults,
 * fetch, activate, read, conclude. A failure at any step leads to Conclude with a default Answer,
 * so waiting callbacks are answered either way. Two states are kept apart: the service status
 * decides whether events are queued, sent or dropped, and the configuration status decides whether
 * values may be read and callbacks have to wait.
 */
#include "services/analytics/remote_config_helper.h"

#include <cctype>

#include "data/config/flavor.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/inject/inject.h"
#include "platform/window/device.h"

namespace marvolune {
namespace {

constexpr int kSessionTimeoutSeconds = 60;

platform::RemoteConfig& Remote() { return GetService<platform::RemoteConfig>(); }

// Throws unless the value is a JSON object.
Json ReadObject(const std::string& key) { return FromJson<Json>(Remote().Find(key).value_or("")); }

// An empty id never matches, so a player without an id cannot be taken for a developer through an
// empty list entry.
bool Lists(const Json& list, const std::string& id) {
  return !id.empty() && std::ranges::find(list.Items(), Json(id)) != list.Items().end();
}

// The service knows numbers and texts only.
void SendImmediately(AnalyticsEvent event) {
  // Bools and lists become text, so true is sent as "true", while integers and doubles pass
  // unchanged.
  for (auto& [name, value] : event.EventValueDict) {
    if (!std::holds_alternative<int64_t>(value) && !std::holds_alternative<double>(value)) value = ReportText(value);
  }
  GetService<platform::MobileAnalytics>().LogEvent(event.EventName, event.EventValueDict);
}

}  // namespace

// Blanks around the word and its case do not matter: " True " gives true. Other texts, such as "1"
// or "yes", give no value, so the caller's default applies.
std::optional<bool> ParseSwitch(std::string_view text) {
  std::string lower(Trim(text));
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (lower != "true" && lower != "false") return std::nullopt;
  return lower == "true";
}

// Empty when the test is closed, when there is no helper, or until the configuration has been
// activated and read. The getters below then fall back on their default.
std::optional<std::string> RemoteConfigHelper::FindABValue(const std::string& keyName, bool isOpenABTest) {
  if (!isOpenABTest || !Instance() || Instance()->_remoteConfigStatus != SDKStatus::Available) return std::nullopt;
  return Remote().Find(keyName);
}

// The default also covers a value that does not parse as a number.
int RemoteConfigHelper::GetABTest(const std::string& keyName, int defaultValue, bool isOpenABTest) {
  return ParseInt(FindABValue(keyName, isOpenABTest).value_or("")).value_or(defaultValue);
}

std::string RemoteConfigHelper::GetABTest(const std::string& keyName, std::string defaultValue, bool isOpenABTest) {
  return FindABValue(keyName, isOpenABTest).value_or(std::move(defaultValue));
}

bool RemoteConfigHelper::GetABSwitch(const std::string& keyName, bool defaultValue, bool isOpenABTest) {
  return ParseSwitch(FindABValue(keyName, isOpenABTest).value_or("")).value_or(defaultValue);
}

// Answers at once if the outcome is known, otherwise from Conclude. One callback is kept, so a
// second call while waiting replaces the first.
void RemoteConfigHelper::LoadReportConfigForNewUser(ReportConfigCallback callback) {
  const Ref<RemoteConfigHelper> self = Instance();
  if (self && self->_remoteConfigStatus == SDKStatus::Wait) {
    self->_reportConfigCallback = std::move(callback);
    return;
  }
  const Answer answer = self ? self->_answer : Answer();
  callback(answer.level, answer.userPropertyTag);
}

void RemoteConfigHelper::LoadDebugEnableConfig(std::function<void(bool)> callback) {
  const Ref<RemoteConfigHelper> self = Instance();
  // Without a helper the answer is false; after a failure it is that of the default Answer.
  if (!self || self->_remoteConfigStatus != SDKStatus::Wait) return callback(self && self->_answer.debugEnable);
  self->_debugEnableCallback = std::move(callback);
}

// The callback runs only from Conclude, so it has to be set before the configuration is concluded.
void RemoteConfigHelper::SetABTestCallBack(std::function<void(const std::string&)> callback) {
  if (Instance()) Instance()->_abTestCallback = std::move(callback);
}

void RemoteConfigHelper::Init() {
  GetService<platform::MobileAnalytics>().CheckDependencies(Bind(&RemoteConfigHelper::OnDependencies));
}

void RemoteConfigHelper::OnDependencies(bool available) {
  _serviceStatus = available ? SDKStatus::Available : SDKStatus::Fail;
  if (!available) {
    LogError("The mobile analytics service failed to start");
    // Ends the configuration too. Without this its status would stay at Wait and the stored
    // callbacks would not be called.
    return LoadRemoteConfigFailed();
  }
  GetService<platform::MobileAnalytics>().StartCollecting(kSessionTimeoutSeconds);
  LoadRemoteConfig();
  Log("The mobile analytics service is ready");
  StartRoutine(SendOutAllPendingEvents());
}

void RemoteConfigHelper::Send(AnalyticsEvent event) {
  // Kept until the service has started. After a failed start neither condition holds, and the
  // event is dropped.
  if (_serviceStatus == SDKStatus::Wait) _pendingEvents.push_back(event);
  if (_serviceStatus == SDKStatus::Available) SendImmediately(std::move(event));
}

// Sends one event per frame to spread the work. The status is Available by now, so new events
// bypass the queue and the loop's iterators stay valid across the waits; such events can overtake
// queued ones.
Routine RemoteConfigHelper::SendOutAllPendingEvents() {
  for (const AnalyticsEvent& event : _pendingEvents) {
    SendImmediately(event);
    co_await EndOfFrame();
  }
  _pendingEvents.clear();
}

void RemoteConfigHelper::LoadRemoteConfig() {
  Remote().SetDefaults({{"report_config", R"({"level":1,"user_property_tag":"1"})"},
                        {"debug_user_id", R"({"debug_user_id_list":[],"debug_device_id_list":[]})"},
                        {"CDNHost", FlavorConfig::Instance().CurFlavor().cdnHost}},
                       Then("defaults", &RemoteConfigHelper::Fetch));
}

void RemoteConfigHelper::Fetch() { Remote().Fetch(Then("fetch", &RemoteConfigHelper::Activate)); }

void RemoteConfigHelper::Activate() { Remote().Activate(Then("activate", &RemoteConfigHelper::OnActivated)); }

// Wraps a step of the chain: success runs the next member function, failure ends the loading.
platform::Outcome RemoteConfigHelper::Then(const char* step, void (RemoteConfigHelper::*next)()) {
  return Bind([this, step, next](bool succeeded) {
    Log("remote config {}: {}", step, succeeded ? "done" : "failed");
    succeeded ? (this->*next)() : LoadRemoteConfigFailed();
  });
}

void RemoteConfigHelper::OnActivated() {
  try {
    // ReadAnswer fills a local Answer, so a JSON error leaves nothing half read behind.
    Conclude(SDKStatus::Available, ReadAnswer());
  } catch (const JsonError& error) {
    LogError("e: {}", error.what());
    LoadRemoteConfigFailed();
  }
}

RemoteConfigHelper::Answer RemoteConfigHelper::ReadAnswer() {
  Answer answer;
  const Json report = ReadObject("report_config");
  const int level = report["level"].AsInt();
  // Only 2 and 3 replace the default level. A 0, 1 or 7 leaves it as it is.
  if (level == 2 || level == 3) answer.level = static_cast<ReportLevel>(level);
  answer.userPropertyTag = report["user_property_tag"].AsString(answer.userPropertyTag);
  Log("remote config fetch report level int: {}, report level value: {}, user_property_tag: {}", level,
      static_cast<int>(answer.level), answer.userPropertyTag);

  const Json developers = ReadObject("debug_user_id");
  // One match is enough, by user or by device.
  answer.debugEnable = Lists(developers["debug_user_id_list"], Inject<IUsrDataModel>()->UsrId) ||
                       Lists(developers["debug_device_id_list"], GetService<platform::Device>().uniqueId);

  // This one has no default, and the rest holds without it.
  if (const auto test = Json::TryParse(Remote().Find("unlock_ad_count_abtest").value_or(""))) {
    answer.unlockAdGroup = (*test)["type"].AsString(answer.unlockAdGroup);
  }
  return answer;
}

void RemoteConfigHelper::LoadRemoteConfigFailed() {
  LogWarning("qwv the remote configuration could not be fetched");
  Conclude(SDKStatus::Fail, {});
}

void RemoteConfigHelper::Conclude(SDKStatus status, Answer answer) {
  // Status and answer are stored before the callbacks run, so code called from them can already
  // read the final values.
  _remoteConfigStatus = status;
  _answer = std::move(answer);
  if (_reportConfigCallback) _reportConfigCallback(_answer.level, _answer.userPropertyTag);
  if (_debugEnableCallback) _debugEnableCallback(_answer.debugEnable);
  if (_abTestCallback) _abTestCallback(_answer.unlockAdGroup);
}

}  // namespace marvolune
