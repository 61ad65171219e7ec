#pragma once

// The popups that the settings open.
namespace marvolune::SettingPaths {

inline constexpr const char* SensitivitySetPop = "Prefabs/pop/SensitivitySetPop";
inline constexpr const char* VolumeSetPop = "Prefabs/pop/VolumeSetPop";
inline constexpr const char* LanguageSetPop = "Prefabs/pop/LanguageSetPop";
inline constexpr const char* QualitySetPop = "Prefabs/pop/QualitySetPop";
inline constexpr const char* DelaySetPop = "Prefabs/pop/DelaySetPop";
inline constexpr const char* FaqPop = "Prefabs/pop/FaqPop";
inline constexpr const char* RedeemPop = "Prefabs/pop/RedeemPop";

}  // namespace marvolune::SettingPaths
