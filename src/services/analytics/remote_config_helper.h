#pragma once

#include "services/analytics/analytics.h"

namespace marvolune {

enum class SDKStatus { Available, Wait, Fail };

// The link to the mobile analytics service and its remote configuration, which is fetched once for each launch.
class RemoteConfigHelper : public DontDestroySingleton<RemoteConfigHelper> {
 public:
  using ReportConfigCallback = std::function<void(ReportLevel, const std::string& userPropertyTag)>;

  // The remote value if the switch is on and there is one by now, else the default.
  static int GetABTest(const std::string& keyName, int defaultValue, bool isOpenABTest);
  static std::string GetABTest(const std::string& keyName, std::string defaultValue, bool isOpenABTest);
  // For a switch that is sent as text: "True" or "False" in any case. Any other text means the default.
  static bool GetABSwitch(const std::string& keyName, bool defaultValue, bool isOpenABTest);

  // These two answer at once if the configuration has already come, or failed to. One callback of each kind waits.
  static void LoadReportConfigForNewUser(ReportConfigCallback callback);
  static void LoadDebugEnableConfig(std::function<void(bool)> callback);
  // Hears the player's group in the test of unlocking by ads, but only if it was set before the configuration came.
  static void SetABTestCallBack(std::function<void(const std::string&)> callback);

  void Init();
  void Send(AnalyticsEvent event);

 private:
  struct Answer {
    ReportLevel level = ReportLevel::Basic;
    std::string userPropertyTag = Analytics::BasicReportLevelUserProperty;
    bool debugEnable = false;
    std::string unlockAdGroup = "default";
  };

  static std::optional<std::string> FindABValue(const std::string& keyName, bool isOpenABTest);
  static Answer ReadAnswer();

  void OnDependencies(bool available);
  Routine SendOutAllPendingEvents();
  void LoadRemoteConfig();
  platform::Outcome Then(const char* step, void (RemoteConfigHelper::*next)());
  void Fetch();
  void Activate();
  void OnActivated();
  void LoadRemoteConfigFailed();
  void Conclude(SDKStatus status, Answer answer);

  SDKStatus _serviceStatus = SDKStatus::Wait, _remoteConfigStatus = SDKStatus::Wait;
  Answer _answer;
  std::vector<AnalyticsEvent> _pendingEvents;
  ReportConfigCallback _reportConfigCallback;
  std::function<void(bool)> _debugEnableCallback;
  std::function<void(const std::string&)> _abTestCallback;
};

// "True" or "False" in any case; none for any other text.
std::optional<bool> ParseSwitch(std::string_view text);

}  // namespace marvolune
