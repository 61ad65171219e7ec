/*
 * Builds one list in passes from the closest matches to the loosest, where a later pass just tops
 * up what the earlier ones left open.
 */
#include "catalogue/suggestions.h"

#include "app/rules/level_rules.h"
#include "engine/core/engine.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "kit/prelude.h"

namespace marvolune {
namespace {

constexpr size_t kSuggestions = 4;
constexpr size_t kCloseMatches = 2;
constexpr int kNoContent = -1;

}  // namespace

Levels SuggestSongs(const Level& target, const Levels& hot, Levels displayed) {
  Levels chosen;
  // `upTo` caps the whole list, not the pass: with one artist match found, the content pass adds
  // at most one more.
  const auto fill = [&](size_t upTo, const Levels& candidates, const LevelPredicate& matches) {
    for (const LevelPtr& song : candidates) {
      if (chosen.size() >= upTo) return;
      if (matches(*song) && !Has(chosen, song) && isNotUnlockOrNotPlayed(*song)) chosen.push_back(song);
    }
  };
  const auto sharesGenre = [&](const Level& song) { return isSameGenre(song, target); };

  fill(kCloseMatches, hot, [&](const Level& song) { return isSameAuthor(song, target); });
  // Songs marked with -1 are passed over, so that the marker itself can't count as shared content.
  fill(kCloseMatches, hot,
       [&](const Level& song) { return !Has(ContentsOf(song), kNoContent) && isSameContent(song, target); });
  fill(kCloseMatches, hot, sharesGenre);
  Engine::Get<Random>().Shuffle(displayed);
  fill(kSuggestions, displayed, sharesGenre);
  fill(kSuggestions, hot, [](const Level&) { return true; });
  return chosen.size() == kSuggestions ? chosen : Levels();
}

}  // namespace marvolune
