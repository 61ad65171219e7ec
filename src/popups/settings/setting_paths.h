#pragma once

#include "engine/core/owner.h"
#include "kit/prelude.h"
#include "popups/framework/pop_path.h"

// The settings' own popups. The questions and the redeem codes, which others open too, keep their paths beside their
// views.
namespace marvolune::SettingPaths {

inline constexpr PopPath<> SensitivitySetPop{"Prefabs/pop/SensitivitySetPop"};
inline constexpr PopPath<> VolumeSetPop{"Prefabs/pop/VolumeSetPop"};
inline constexpr PopPath<> LanguageSetPop{"Prefabs/pop/LanguageSetPop"};
// Its record, if any, is called once as it closes.
inline constexpr PopPath<Action> QualitySetPop{"Prefabs/pop/QualitySetPop"};
inline constexpr PopPath<> DelaySetPop{"Prefabs/pop/DelaySetPop"};

}  // namespace marvolune::SettingPaths
