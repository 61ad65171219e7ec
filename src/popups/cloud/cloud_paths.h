#pragma once

#include "popups/framework/pop_path.h"

namespace marvolune {

struct RemoteUsrData;

namespace CloudPaths {
inline constexpr PopPath<> SyncLoginPop{"Prefabs/pop/SyncLoginPop"};
// The save found in the cloud, to take or to leave.
inline constexpr PopPath<RemoteUsrData> MergeDataPop{"Prefabs/pop/MergeDataPop"};
}  // namespace CloudPaths

}  // namespace marvolune
