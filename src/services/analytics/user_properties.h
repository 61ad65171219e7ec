#pragma once

#include "platform/analytics/analytics.h"
#include "services/analytics/report_level.h"

// What the analytics service keeps for each player.
namespace marvolune::ReportUserPropertyHelper {

// Sent at once, whatever the report level.
void UserPropertySetOnce(const std::string& key, const platform::ReportValue& value);
// Reaches only players above `level`, which is stricter than for events. It waits until the player's level is known.
void UserPropertyAdd(const std::string& key, int64_t value, ReportLevel level);
// Replays the additions that waited, now that the player's level is known.
void ClearCache(ReportLevel level);

}  // namespace marvolune::ReportUserPropertyHelper
