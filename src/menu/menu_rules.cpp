/*
 * Stateless helpers that work out the menu's list, tab strip and gestures from plain values, so
 * callers pass in rows, sizes and points and apply the results themselves. The row helpers share
 * one test of what counts as a song, which lets other kinds of row and null entries pass through
 * untouched. Only removing repeats and hanging suggestions change what they are given.
 */
#include "menu/menu_rules.h"

#include <algorithm>
#include <cmath>

#include "catalogue/records/level.h"
#include "engine/core/lists.h"

namespace marvolune::menu_rules {
namespace {

// The null check comes first, and a row without Content is no song, so callers may read
// Content->level once this holds.
bool IsSong(const LevelRow& row) { return row && row->dynamicItemType == DynamicItemType::Level && row->Content; }

}  // namespace

float CellHeight(const DynamicItemModel& row) {
  return row.recommendList.empty() ? kCellHeight : kCellHeight + kSuggestionsHeight;
}

// Walks from the end, so an erase shifts only rows already visited. The halves are measured again
// after each erase, as the list gets shorter.
void RemoveRepeatedSongs(LevelRows& rows) {
  for (int i = static_cast<int>(rows.size()) - 1; i > static_cast<int>(rows.size()) / 2; --i) {
    if (!IsSong(rows[i])) continue;
    for (int j = 0; j < static_cast<int>(rows.size()) / 2; ++j) {
      if (IsSong(rows[j]) && rows[j]->Content->level == rows[i]->Content->level) {
        rows.erase(rows.begin() + i);
        break;
      }
    }
  }
}

void HangRecommendations(const LevelRows& rows, int chosenLevel, ListPlaces places,
                         const std::function<LevelRows(int level)>& recommend) {
  int songs = 0;
  for (const LevelRow& row : rows) {
    if (!row) continue;
    row->recommendList.clear();
    if (!IsSong(row)) continue;
    const int level = row->Content->level;
    // Only a level new to the map advances the count: songs 7, 9, 7, 4 get places 0, 1 and 2, with
    // 4 at 2. The maps aren't emptied here, so an entry already present keeps its old place.
    if (places.levels.emplace(level, songs).second) ++songs;
    if (level != chosenLevel) continue;
    row->recommendList = recommend(level);
    int suggestion = 0;
    for (const LevelRow& recommended : row->recommendList) {
      if (IsSong(recommended) && places.recommendations.emplace(recommended->Content->level, suggestion).second) {
        ++suggestion;
      }
    }
  }
}

std::optional<int> PlaceOfSong(const LevelRows& rows, int level) {
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    if (IsSong(rows[i]) && rows[i]->Content->level == level) return i;
  }
  return std::nullopt;
}

// The inner max keeps the upper bound from falling below zero, which std::clamp doesn't allow. An
// empty list thus gives 0, which is no valid row.
int ClampToList(int index, int count) { return std::clamp(index, 0, std::max(0, count - 1)); }

int CountUnseenNewSongs(const LevelRows& rows, const std::vector<int>& newSongs, const std::vector<int>& checked) {
  int count = 0;
  for (const LevelRow& row : rows) {
    if (IsSong(row) && Has(newSongs, row->Content->level) && !Has(checked, row->Content->level)) ++count;
  }
  return count;
}

float TabStripOffset(float viewWidth, float contentWidth, float tabX, float tabWidth) {
  if (viewWidth >= contentWidth) return 0;
  // With a view of 400, content of 1000 and tabs 100 wide, a tab at 500 gives -350, one at 0 is
  // held at 0, and one at 900 at -600.
  return std::min(0.0f, std::max(viewWidth - contentWidth, (viewWidth - tabWidth) / 2 - tabX));
}

int SwipeOf(Vec2 moved) {
  constexpr float kLeast = 100;  // pixels
  constexpr float kMostDegrees = 45;
  if (moved.x == 0 && moved.y == 0) return 0;
  // Height loses its sign but x keeps it, so the angle runs from 0 (right) to 180 (left): (-200,
  // 50) gives about 166 and counts as left.
  const float degrees = std::atan2(std::abs(moved.y), moved.x) * 180 / 3.14159265f;
  if (moved.x > kLeast && degrees < kMostDegrees) return 1;
  if (moved.x < -kLeast && degrees > 180 - kMostDegrees) return -1;
  return 0;
}

std::optional<int> NeighbourTab(const std::vector<int>& ids, int current, int direction) {
  const auto at = std::find(ids.begin(), ids.end(), current);
  // An unknown tab stands just before the first, so a step of +1 from it reaches the first tab and
  // -1 reaches none.
  const int place = at == ids.end() ? -1 : static_cast<int>(at - ids.begin());
  const int next = place + direction;
  if (next < 0 || next >= static_cast<int>(ids.size())) return std::nullopt;
  return ids[next];
}

bool InRange(Vec3 point, const std::vector<Vec3>& corners) {
  constexpr float kRoom = 0.01f;  // world units
  if (corners.empty()) return false;
  Vec3 least = corners[0], most = corners[0];
  for (const Vec3& corner : corners) {
    least = glm::min(least, corner);
    most = glm::max(most, corner);
  }
  // The room also gives thickness to a flat box, whose corners share one coordinate.
  for (int axis = 0; axis < 3; ++axis) {
    if (point[axis] < least[axis] - kRoom || point[axis] > most[axis] + kRoom) return false;
  }
  return true;
}

}  // namespace marvolune::menu_rules
