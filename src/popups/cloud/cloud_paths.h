#pragma once

namespace marvolune::CloudPaths {

inline constexpr char SyncLoginPop[] = "Prefabs/pop/SyncLoginPop";
inline constexpr char MergeDataPop[] = "Prefabs/pop/MergeDataPop";

}  // namespace marvolune::CloudPaths
