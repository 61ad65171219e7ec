#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "catalogue/records/level_rows.h"
#include "catalogue/song_cell.h"
#include "engine/core/math.h"
#include "kit/prelude.h"

// The menu's arithmetic, apart from its screen.
namespace marvolune::menu_rules {

// Heights in the list, in canvas units: a song's cell, and what its suggestions add to it.
inline constexpr float kCellHeight = kSongCellHeight;
inline constexpr float kSuggestionsHeight = marvolune::kSuggestionsHeight;

float CellHeight(const DynamicItemModel& row);

// Drops a song of the second half that the first half already has; the first half keeps all of its rows.
void RemoveRepeatedSongs(LevelRows& rows);

// Where a list's song rows stand, and the suggestions under the chosen song's row.
struct ListPlaces {
  std::map<int, int>& levels;           // level -> place among the song rows, the first one counting
  std::map<int, int>& recommendations;  // level -> place among the suggestions
};
// Empties every row's suggestions, notes the places of its songs, and hangs `recommend(chosenLevel)` under the row of
// `chosenLevel`.
void HangRecommendations(const LevelRows& rows, int chosenLevel, ListPlaces places,
                         const std::function<LevelRows(int level)>& recommend);

// The place of the first row of this song, counting every row.
std::optional<int> PlaceOfSong(const LevelRows& rows, int level);
// A jump to a place past the end goes to the last one.
int ClampToList(int index, int count);

// The songs of a tab that are new and that the player hasn't looked at.
int CountUnseenNewSongs(const LevelRows& rows, const std::vector<int>& newSongs, const std::vector<int>& checked);

// The strip's offset that shows a tab at `tabX` of width `tabWidth` in the middle, without showing empty space past
// either end of content `contentWidth` wide in a view `viewWidth` wide.
float TabStripOffset(float viewWidth, float contentWidth, float tabX, float tabWidth);

// A swipe of `moved` pixels (x to the right): +1 to the right, -1 to the left, 0 if it wasn't one.
int SwipeOf(Vec2 moved);
// The tab next to `current` in `ids`, one step in `direction`.
std::optional<int> NeighbourTab(const std::vector<int>& ids, int current, int direction);

// Whether `point` lies in the box that the corners span, with a little room on each side.
bool InRange(Vec3 point, const std::vector<Vec3>& corners);

}  // namespace marvolune::menu_rules
