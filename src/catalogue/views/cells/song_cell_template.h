#pragma once

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

namespace SongCellPaths {
// The menu's song list, with room for the suggestions under a song.
inline constexpr const char* kForMenu = "Prefabs/menu/LevelItemImgForMenu";
// A suggestion under a song of the menu's list.
inline constexpr const char* kForRecommend = "Prefabs/menu/LevelItemImgForRecommend";
// Without a view: its user adds the view that it needs.
inline constexpr const char* kPlain = "Prefabs/menu/LevelItemImg";
}  // namespace SongCellPaths

// The height of a song's row in a list, and with the suggestions under it.
inline constexpr float kSongCellHeight = 186.91f;
inline constexpr float kSuggestionsHeight = 287.5f;

// One row of a song list, `height` high and as wide as its list. With the suggestions, it is that much higher.
Node SongCellTemplate(bool withGuessLike, float height = kSongCellHeight);
void AddSongCellTemplates();

}  // namespace marvolune
