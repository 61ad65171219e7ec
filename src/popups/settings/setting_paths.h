#pragma once

#include "engine/core/owner.h"
#include "kit/prelude.h"
#include "popups/framework/pop_path.h"

// The popups that the settings open.
namespace marvolune::SettingPaths {

inline constexpr PopPath<> SensitivitySetPop{"Prefabs/pop/SensitivitySetPop"};
inline constexpr PopPath<> VolumeSetPop{"Prefabs/pop/VolumeSetPop"};
inline constexpr PopPath<> LanguageSetPop{"Prefabs/pop/LanguageSetPop"};
// Its record, if any, is called once as it closes.
inline constexpr PopPath<Action> QualitySetPop{"Prefabs/pop/QualitySetPop"};
inline constexpr PopPath<> DelaySetPop{"Prefabs/pop/DelaySetPop"};
inline constexpr PopPath<> FaqPop{"Prefabs/pop/FaqPop"};
inline constexpr PopPath<> RedeemPop{"Prefabs/pop/RedeemPop"};

}  // namespace marvolune::SettingPaths
