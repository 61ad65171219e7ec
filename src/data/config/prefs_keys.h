/*
 * Spells the keys for stored preferences, as fixed constants or, for values kept per configuration
 * kind, as a prefix joined to the kind's name.
 */
#pragma once

#include "data/config/file_kinds.h"

// The keys of stored preferences. Their spellings are part of every player's profile.
namespace marvolune {

namespace PlayerPrefsKey {
inline constexpr const char* WatchAdDic = "PlayerPrefsKey/watchAdDicKey";
inline constexpr const char* Theme = "PlayerPrefsKey/ThemeKey";
// The stored spelling differs from the constant's name, so don't derive one from the other:
// RawConifgVersion is kept under RawConifgKey.
inline constexpr const char* RawConifgVersion = "PlayerPrefsKey/RawConifgKey";
inline constexpr const char* LevelConfVersion = "PlayerPrefsKey/LevelConfKey";
inline constexpr const char* IsHasPopVip = "PlayerPrefsKey/IsHasPopVipKey";
inline constexpr const char* IsHasViewBuyDiamond = "PlayerPrefsKey/IsHasViewBuyDiamondKey";
inline constexpr const char* IsWeekShareReward_Data = "PlayerPrefsKey/IsWeekShareReward_DataKey";
inline constexpr const char* IsWeekShareReward_GameOver = "PlayerPrefsKey/IsWeekShareReward_GameOverKey";

// The kind's name becomes part of the key, so a change in what NameOf returns would leave the
// entry saved under the old name unread.
inline std::string GetConfigVerKey(ConfigFileType kind) { return "ConifgFileType/" + NameOf(kind); }
inline std::string GetConfigTextKey(ConfigFileType kind) { return "ConifgText/" + NameOf(kind); }
// Its own prefix keeps a RawConfigType's entry apart from a ConfigFileType's even if both kinds
// share a name.
inline std::string GetZipConfigTextKey(RawConfigType kind) { return "ZipConifgText/" + NameOf(kind); }
}  // namespace PlayerPrefsKey

// The developers' switches: 1 is on. Most count only in debug mode.
namespace EditorDebugKey {
inline constexpr const char* UseEditorConfig = "DebugKey/useEditorConfig";
inline constexpr const char* TestFC = "DebugKey/TestFC";
inline constexpr const char* ClearDaily = "DebugKey/ClearDaily";
inline constexpr const char* SkipDiaAdToggle = "DebugKey/SkipDiaAdToggle";
inline constexpr const char* SkipSlotAnimToggle = "DebugKey/SkipSlotAnimToggle";
inline constexpr const char* IsDestoryAllPopOnLoading = "DebugKey/IsDestoryAllPopOnLoading";
}  // namespace EditorDebugKey

}  // namespace marvolune
