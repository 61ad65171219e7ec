/*
 * Picks a level by walking the configuration's preference order and returning the first one that a
 * chosen style offers and the caller's check accepts.
 */
#include "catalogue/style_choice.h"

#include <algorithm>

#include "data/config/config_records.h"
#include "engine/core/lists.h"

namespace marvolune {
namespace {

constexpr size_t kMaxBeginnerCandidates = 99;

}  // namespace

int ChooseBeginnerLevel(const RecommendMusic& music, const std::vector<int>& chosenStyles,
                        const std::function<bool(int level)>& isPlayable, int fallback) {
  std::vector<int> offered;
  for (const RecommendStyle& entry : music.recommendStyles) {
    if (Has(chosenStyles, static_cast<int>(entry.style))) offered.push_back(entry.beginLevel);
  }
  // The first 99 places count. Order decides: with 7 ahead of 3, both offered and playable, 7 is
  // returned.
  for (size_t place = 0; place < std::min(music.beginLevelSortList.size(), kMaxBeginnerCandidates); ++place) {
    const int level = music.beginLevelSortList[place];
    if (Has(offered, level) && isPlayable(level)) return level;
  }
  return fallback;
}

}  // namespace marvolune
