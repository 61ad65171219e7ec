#pragma once

#include "engine/core/date_time.h"
#include "kit/prelude.h"

// When the game's days and weeks begin. All times are local.
namespace marvolune {

// Whether the daily counters start afresh: after more than 24 hours, or once 05:00 of the device's date has passed.
bool IsNewDay(DateTime lastClear, DateTime now, DateTime deviceDate);

// The week of the sharing rewards, counted from the Unix epoch.
int ShareWeekAt(DateTime now);

// Which of the battle pass's two song sets applies: 0 in the season's first week, and then in turn each Sunday.
int PassSongSetAt(DateTime now, int64_t seasonStartSeconds);

}  // namespace marvolune
