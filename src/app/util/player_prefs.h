#pragma once

#include "platform/storage/preferences.h"

namespace marvolune {

// The profile's preferences.
platform::Preferences& PlayerPrefs();

// Integers as switches: only a stored 1 is on.
namespace PlayerPrefsTool {

bool CheckIntKeyBool(std::string_view key);
// Off unless debug mode is on.
bool CheckDubugeIntKeyBool(std::string_view key);
inline void SetIntKeyBool(std::string_view key, bool isOn) { PlayerPrefs().SetInt(key, isOn); }
inline void SetIntKeyNum(std::string_view key, int num) { PlayerPrefs().SetInt(key, num); }
inline int GetIntKeyNum(std::string_view key) { return PlayerPrefs().GetInt(key); }

}  // namespace PlayerPrefsTool
}  // namespace marvolune
