#pragma once

#include "catalogue/records/music_style.h"

namespace marvolune {

// The argument of both song box popups: the box to show. `Null` is the box that an ad opens. Their paths are
// `PrefabsPaths::SongBoxPop` and `PrefabsPaths::SongBoxRewardPop`.
struct SongBoxExtendDataModel {
  MusicStyle musicStyle = MusicStyle::Null;
};

}  // namespace marvolune
