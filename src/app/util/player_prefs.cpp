/*
 * Reads stored integers as switches from the preferences service; the debug variant tests debug
 * mode first and skips the key while that is off.
 */
#include "app/util/player_prefs.h"

#include "app/state/debug_mode.h"
#include "engine/core/engine.h"
#include "kit/prelude.h"

namespace marvolune {

platform::Preferences& PlayerPrefs() { return GetService<platform::Preferences>(); }

bool PlayerPrefsTool::CheckIntKeyBool(std::string_view key) { return GetIntKeyNum(key) == 1; }

bool PlayerPrefsTool::CheckDubugeIntKeyBool(std::string_view key) { return DebugMode::IsOn() && CheckIntKeyBool(key); }

}  // namespace marvolune
