#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/service.h"

// The services that hear how the game is played. Every answer comes on a later frame.
namespace platform {

using ReportValue = std::variant<bool, int64_t, double, std::string, std::vector<int>, std::vector<std::string>>;
using ReportValues = std::vector<std::pair<std::string, ReportValue>>;
using TextMap = std::map<std::string, std::string>;
using Outcome = std::function<void(bool succeeded)>;

enum class PropertyType { Set, SetOnce, Add };

// Takes the game's events and the player's properties. It sends no events of its own.
class EventAnalytics : public Service {
 public:
  virtual void Start(const std::string& appId, const std::string& address, int partnerSharing) = 0;
  virtual void Login(const std::string& userId) = 0;
  // They go with every later event.
  virtual void SetSuperProperties(ReportValues properties) = 0;
  virtual void Track(const std::string& event, const ReportValues& values) = 0;
  virtual void ChangeUserProperty(PropertyType change, const std::string& key, const ReportValue& value) = 0;
};

// Takes the ad revenue. `RemoteConfig` works only once its dependencies are there.
class MobileAnalytics : public Service {
 public:
  virtual void CheckDependencies(Outcome done) = 0;
  virtual void StartCollecting(int sessionTimeoutSeconds) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void LogEvent(const std::string& event, const ReportValues& values) = 0;
};

// Values that steer the game from outside.
class RemoteConfig : public Service {
 public:
  virtual void SetDefaults(TextMap defaults, Outcome done) = 0;
  // Never from a cache. What was fetched counts once it is activated.
  virtual void Fetch(Outcome done) = 0;
  virtual void Activate(Outcome done) = 0;
  virtual std::optional<std::string> Find(const std::string& key) const = 0;
};

// Knows which campaign brought the player.
class Attribution : public Service {
 public:
  virtual void Connect(const std::string& sdkKey, const std::string& appStore) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void AskAttribution(std::function<void(const TextMap&)> answer) = 0;
};

}  // namespace platform
