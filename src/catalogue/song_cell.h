#pragma once

#include "catalogue/records/level_rows.h"
#include "kit/prelude.h"

namespace engine {
class RecyclingList;
}

// A song's cell as other features' screens show it: by the path of its template (in `PrefabsPaths`), at its height,
// filled through `ISongCell`.
namespace marvolune {

// The height of a song's row in a list, and what the suggestions under it add: their heading, room for two whole
// suggestions and the gap below them, so that none is cut while the list rests at its top.
inline constexpr float kSongCellHeight = 186.91f;
inline constexpr float kSuggestionCellHeight = 165;
inline constexpr float kSuggestionsGap = 8;
inline constexpr float kSuggestionsHeadingHeight = 48;
inline constexpr float kSuggestionsHeight = kSuggestionsHeadingHeight + 2 * kSuggestionCellHeight + kSuggestionsGap;

// The cell's view, as its list fills it.
class ISongCell {
 public:
  // Shows the row; `scroller` is the recycling list that holds the cell, if any.
  virtual void UpdateContent(const LevelRow& row, RecyclingList* scroller) = 0;

 protected:
  ~ISongCell() = default;
};

}  // namespace marvolune
