#pragma once

#include "engine/core/signal.h"
#include "kit/prelude.h"

// What the pause menu tells the run.
namespace marvolune {

struct SettingPopBackSignal : Signal<> {};
struct SettingRestartGameSignal : Signal<> {};

// A preference that the home button sets to 1, so that the run it ends doesn't count as a game.
inline constexpr const char* kPauseOverKey = "pauseOver";

}  // namespace marvolune
