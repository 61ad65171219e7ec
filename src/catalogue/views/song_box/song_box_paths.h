#pragma once

#include "catalogue/records/music_style.h"

namespace marvolune {

namespace SongBoxPaths {
inline constexpr const char* kSongBoxPop = "Prefabs/pop/SongBoxPop";
inline constexpr const char* kSongBoxRewardPop = "Prefabs/pop/SongBoxRewardPop";
}  // namespace SongBoxPaths

// The argument of both song box popups: the box to show. `Null` is the box that an ad opens.
struct SongBoxExtendDataModel {
  MusicStyle musicStyle = MusicStyle::Null;
};

}  // namespace marvolune
