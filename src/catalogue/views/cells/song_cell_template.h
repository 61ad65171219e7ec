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

// The height of a song's row in a list, and what the suggestions under it add: room for two whole suggestions and
// the gap below them, so that none is cut while the list rests at its top.
inline constexpr float kSongCellHeight = 186.91f;
inline constexpr float kSuggestionCellHeight = 165;
inline constexpr float kSuggestionsGap = 8;
inline constexpr float kSuggestionsHeight = 2 * kSuggestionCellHeight + kSuggestionsGap;

// One row of a song list, `height` high and as wide as its list. With the suggestions, it is that much higher.
Node SongCellTemplate(bool withGuessLike, float height = kSongCellHeight);
void AddSongCellTemplates();

// The holiday hat that a button wears on its top edge near the left corner. It starts hidden.
inline constexpr float kHat = 40;
Node ChristmasHead(std::string name, float side = kHat);

}  // namespace marvolune
