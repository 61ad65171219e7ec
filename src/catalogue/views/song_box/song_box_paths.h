#pragma once

#include "catalogue/records/music_style.h"
#include "popups/framework/pop_path.h"

namespace marvolune {

// The argument of both song box popups: the box to show. `Null` is the box that an ad opens. The song box's own path
// is `PrefabsPaths::SongBoxPop`.
struct SongBoxExtendDataModel {
  MusicStyle musicStyle = MusicStyle::Null;
};

namespace SongBoxPaths {
inline constexpr PopPath<SongBoxExtendDataModel> kSongBoxRewardPop{"Prefabs/pop/SongBoxRewardPop"};
}  // namespace SongBoxPaths

}  // namespace marvolune
