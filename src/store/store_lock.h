#pragma once

namespace marvolune {

// The store opens to a player from their second run on; before that it shows only its lock, and nothing points to
// what lies behind it.
inline constexpr int kRunsBeforeStore = 2;
inline bool StoreIsLocked(int gamesCount) { return gamesCount < kRunsBeforeStore; }

}  // namespace marvolune
