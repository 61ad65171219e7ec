/*
 * Sends changes of player properties to the analytics service. An addition made before the
 * player's report level is known waits in a cache, grouped by its own level, until ClearCache
 * passes it through UserPropertyAdd again.
 */
#include "services/analytics/user_properties.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/analytics/analytics.h"

namespace marvolune::ReportUserPropertyHelper {
namespace {

using platform::PropertyType;

struct UserPropertyCache {
  // Ascending order of the keys lets ClearCache stop at the first level above its own.
  std::map<ReportLevel, std::vector<std::pair<std::string, int64_t>>> additions;
};

void Send(PropertyType change, std::string_view changeName, const std::string& key, const ReportValue& value) {
  if (!Analytics::Instance()) return;
  GetService<platform::EventAnalytics>().ChangeUserProperty(change, key, value);
  Log("Analytics user property {}     <color=#F84D4D>{}</color>:<color=#2D5ACF>{}</color>", changeName, key,
      ReportText(value));
}

}  // namespace

void UserPropertySetOnce(const std::string& key, const ReportValue& value) {
  Send(PropertyType::SetOnce, "UserSetOnce", key, value);
}

void UserPropertyAdd(const std::string& key, int64_t value, ReportLevel level) {
  // The comparison below is strict: a player at Info gets Basic additions but not Info ones.
  const std::optional<ReportLevel> playersLevel = Analytics::UsrReportLevel();
  if (!playersLevel) {
    Engine::Get<UserPropertyCache>().additions[level].emplace_back(key, value);
  } else if (level < *playersLevel) {
    Send(PropertyType::Add, "UserAdd", key, value);
  }
}

void ClearCache(ReportLevel level) {
  for (auto& [cachedLevel, additions] : Engine::Get<UserPropertyCache>().additions) {
    if (cachedLevel > level) return;
    // The list is taken out before the replay, so the loop walks its own copy even if
    // UserPropertyAdd caches an entry again.
    for (const auto& [key, value] : std::exchange(additions, {})) UserPropertyAdd(key, value, ReportLevel::Basic);
  }
}

}  // namespace marvolune::ReportUserPropertyHelper
