/*
 * Names the terms that code passes to Translate, and declares the signal that tells of a newly
 * chosen language. The constants can be renamed freely, with the compiler finding their uses, but
 * a changed string only shows up when the term is looked up.
 */
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "kit/prelude.h"

namespace marvolune {

// The player has chosen the language of this name. The locale and the save have it by then.
struct SwitchLangSignal : Signal<std::string> {};

// The terms that code uses directly: `Translate(LanguageString::Best)`. Their spellings are those of the term table.
namespace LanguageString {
// The part before the slash is the term's group, and belongs to the key.
inline constexpr const char* SettingPop_title = "SettingPop/SettingPop_title";
inline constexpr const char* SettingPop_Sync = "SettingPop/SettingPop_Sync";
inline constexpr const char* SettingPop_Synced = "SettingPop/SettingPop_Synced";
inline constexpr const char* SettingPop_SyncSub = "SettingPop/SettingPop_SyncSub";
inline constexpr const char* SettingPop_SyncOut = "SettingPop/SettingPop_SyncOut";
inline constexpr const char* SettingPop_Pause = "SettingPop/SettingPop_Pause";
inline constexpr const char* Coins = "GiftPop/Coins";
// The number is part of the term and not a parameter, so this one fits three videos only, and a
// single video has a term of its own.
inline constexpr const char* Watch3 = "WeaponPop/WeaponPop_Watch 3 video(s) to unlock";
inline constexpr const char* Watch1 = "WeaponPop/WeaponPop_Watch 1 video to unlock";
inline constexpr const char* weapon = "Leveltem/Level_Weapon's Theme Song";
inline constexpr const char* Holiday = "Leveltem/Level_Holiday";
inline constexpr const char* SpaceRhythm = "LevelItem/SpaceRhythm";
inline constexpr const char* Best = "GameCanvas/GameCanvas_Best";
inline constexpr const char* Downloading = "SplashCanvas/Downloading";
inline constexpr const char* Pulling = "SplashCanvas/Pulling";
inline constexpr const char* Network = "SplashCanvas/Network error";
inline constexpr const char* Loading = "SplashCanvas/Loading song data";
// Distinct from Downloading above: this term is about a song's data, and the two can't stand in
// for each other.
inline constexpr const char* DownloadingSong = "SplashCanvas/Downloading song data";
inline constexpr const char* LoadingResources = "SplashCanvas/Loading resources";
// The constant and its term have different names here, so a search for one doesn't find the other.
inline constexpr const char* SeasonTime = "bp/SeasonEnd";
inline constexpr const char* BpPurchaseBoost = "bp/BpPurchaseBoost";
inline constexpr const char* TabUpdate = "Tab/TabUpdate";
inline constexpr const char* timeDay = "time/day";
inline constexpr const char* timeHour = "time/hour";
inline constexpr const char* timeMin = "time/min";
inline constexpr const char* timeSec = "time/sec";
inline constexpr const char* chooseTooMuch = "MusicStyle/ChooseTooMuch";
}  // namespace LanguageString

}  // namespace marvolune
