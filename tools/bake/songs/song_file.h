#pragma once

#include <vector>

#include "bake/levels/level.h"
#include "bake/music/sheet.h"
#include "bake/plan.h"

namespace bake {

Sheet ReadSheet(const Path& file);

struct SongFile {
  int id = 0;
  Path path;
};

// The scores, such as content/songs/scores/07-some-title.song, whose numbers must run from 1 without a gap.
std::vector<SongFile> ListSongs(const Plan& plan);

Difficulty ReadDifficulty(const Sheet& song);

// Where the game looks for a song's three bundles, and for the assets in them.
inline constexpr std::string_view kBundleFolder = "bundles/";
inline constexpr std::string_view kLevelBundle = "level";
inline constexpr std::string_view kPreviewBundle = "previewlevel";
inline constexpr std::string_view kThumbBundle = "thumb_level";
inline constexpr std::string_view kAssetPrefix = "Assets/RawResources/";

}  // namespace bake
