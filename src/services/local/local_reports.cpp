#include <deque>

#include "engine/assets/package.h"
#include "engine/core/engine.h"
#include "engine/core/record.h"
#include "platform/analytics/analytics.h"
#include "platform/storage/files.h"
#include "services/local/local_services.h"
#include "services/local/stand_in.h"

namespace marvolune {
namespace {

using namespace platform;
using Path = std::filesystem::path;

Json AsJson(const ReportValue& value) {
  return std::visit([](const auto& held) { return WriteValue(held); }, value);
}

Json AsJson(const ReportValues& values) {
  Json object = Json::Object();
  for (const auto& [name, value] : values) object.Set(name, AsJson(value));
  return object;
}

// A text stands as it is, and any other value as its JSON. False if the document is no JSON object.
bool ReadTexts(std::string_view document, TextMap& texts) {
  const std::optional<Json> json = Json::TryParse(document);
  if (!json || !json->IsObject()) return false;
  for (const std::string& key : json->Keys()) {
    const Json& value = (*json)[key];
    texts[key] = value.IsString() ? value.AsString() : value.Dump();
  }
  return true;
}

// A service that writes what it is told to a file, one JSON object a line. A line that the disk refuses waits for
// the next write that works, or for a retry every few seconds, whichever comes first; while the disk stays full the
// oldest waiting lines give way, so that what waits stays small.
template <class Interface>
class Journal : public StandIn<Interface> {
 public:
  explicit Journal(Path file) : _file(std::move(file)) {}

  void Poll(double seconds) override {
    StandIn<Interface>::Poll(seconds);
    _now = seconds;
    if (!_waiting.empty() && _now >= _nextTry) Flush();
  }

 protected:
  void Write(const Json& line) {
    if (!this->Works()) return;
    Json stamped = line;
    stamped.Set("utc", Engine::Current().host.UtcNow().ToString());
    if (!userId.empty()) stamped.Set("user", userId);
    _waiting.push_back(stamped.Dump() + '\n');
    _waitingBytes += _waiting.back().size();
    while (_waitingBytes > kJournalWaitingBytes && _waiting.size() > 1) {
      _waitingBytes -= _waiting.front().size();
      _waiting.pop_front();
    }
    Flush();
  }

  std::string userId;

 private:
  void Flush() {
    std::error_code error;
    if (std::filesystem::file_size(_file, error) >= kJournalBytes && !error) {
      std::filesystem::rename(_file, Path(_file) += ".old", error);
    }
    std::string lines;
    lines.reserve(_waitingBytes);
    for (const std::string& line : _waiting) lines += line;
    if (AppendLines(_file, lines)) {
      _waiting.clear();
      _waitingBytes = 0;
    } else {
      _nextTry = _now + kJournalRetrySeconds;
    }
  }

  Path _file;
  std::deque<std::string> _waiting;  // each with its line break
  size_t _waitingBytes = 0;
  double _now = 0, _nextTry = 0;  // seconds of the host's steady clock
};

class LocalEventAnalytics final : public Journal<EventAnalytics> {
 public:
  using Journal::Journal;

  void Start(const std::string&, const std::string&, int) override {}
  void Login(const std::string& id) override { userId = id; }
  void SetSuperProperties(ReportValues properties) override { _superProperties = std::move(properties); }
  void Track(const std::string& event, const ReportValues& values) override {
    Write(Json().Set("event", event).Set("values", AsJson(values)).Set("super", AsJson(_superProperties)));
  }
  void ChangeUserProperty(PropertyType change, const std::string& key, const ReportValue& value) override {
    constexpr std::array kChanges{"set", "set_once", "add"};
    Write(Json().Set("property", key).Set(kChanges[static_cast<int>(change)], AsJson(value)));
  }

 private:
  ReportValues _superProperties;
};

class LocalMobileAnalytics final : public Journal<MobileAnalytics> {
 public:
  using Journal::Journal;

  void CheckDependencies(Outcome done) override {
    Later([this, done] { done(Works()); });
  }
  void StartCollecting(int) override {}
  void SetUserId(const std::string& id) override { userId = id; }
  void LogEvent(const std::string& event, const ReportValues& values) override {
    Write(Json().Set("event", event).Set("values", AsJson(values)));
  }
};

// No campaign brought a local player, unless a file in the profile says so.
class LocalAttribution final : public Journal<Attribution> {
 public:
  explicit LocalAttribution(const Path& folder)
      : Journal(folder / "attribution.jsonl"), _campaign(folder / "campaign.json") {}

  void Connect(const std::string&, const std::string& appStore) override {
    Write(Json().Set("event", "connect").Set("store", appStore));
  }
  void SetUserId(const std::string& id) override { userId = id; }
  void AskAttribution(std::function<void(const TextMap&)> answer) override {
    Later([this, answer] {
      TextMap campaign;
      if (Works()) ReadTexts(ReadFile(_campaign).value_or("{}"), campaign);
      answer(campaign);
    });
  }

 private:
  Path _campaign;
};

// The packaged document, whose keys one in the profile overrides.
class LocalRemoteConfig final : public StandIn<RemoteConfig> {
 public:
  explicit LocalRemoteConfig(Path overrides) : _overrides(std::move(overrides)) {}

  void SetDefaults(TextMap defaults, Outcome done) override {
    _values = std::move(defaults);
    Later([done] { done(true); });
  }
  void Fetch(Outcome done) override {
    Later([this, done] {
      done(Works() && ReadTexts(GetService<Package>().Read("config/remote_config.json").value_or(""), _fetched) &&
           ReadTexts(ReadFile(_overrides).value_or("{}"), _fetched));
    });
  }
  void Activate(Outcome done) override {
    for (const auto& [key, value] : _fetched) _values[key] = value;
    Later([done] { done(true); });
  }
  std::optional<std::string> Find(const std::string& key) const override {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  Path _overrides;
  TextMap _values, _fetched;
};

}  // namespace

void InstallLocalReports(Host& host, const Path& profileFolder) {
  host.Emplace<EventAnalytics, LocalEventAnalytics>(profileFolder / "events.jsonl");
  host.Emplace<MobileAnalytics, LocalMobileAnalytics>(profileFolder / "ad_revenue.jsonl");
  host.Emplace<Attribution, LocalAttribution>(profileFolder);
  host.Emplace<RemoteConfig, LocalRemoteConfig>(profileFolder / "remote_config.json");
}

}  // namespace marvolune
