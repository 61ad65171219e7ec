#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "kit/prelude.h"

namespace marvolune {

using Lines = std::vector<std::string>;

// A comment file's lines, split at each line feed and kept as they stand, empty ones too.
Lines SplitLines(std::string_view text);
// A state's pool: the frequent lines twice as often as there are normal lines for each of them, then the normal ones.
Lines JoinPools(const Lines& frequent, const Lines& normal);
// The seconds between comments, and between hearts, for a number of viewers.
double CommentDelay(int views);
// Shown viewers: the watchers times the story's multiplier, give or take a tenth of them.
int ShownViewers(int watchers, int xwatch, Random& random);
// A pronounceable name for a viewer.
std::string GenerateSurname(Random& random);
// A scripted comment, "name:words", as its two parts; none if it doesn't split into exactly two.
std::optional<std::pair<std::string, std::string>> SplitComment(std::string_view comment);
// A scripted comment that splits in two, taken from `pool`, which is refilled from `all` shuffled when it runs dry.
// At most one round of `all` is tried: none if no comment in it splits.
struct ScriptedComment {
  std::string name, words, whole;
};
std::optional<ScriptedComment> TakeScriptedComment(std::deque<std::string>& pool, std::vector<std::string>& all,
                                                   Random& random);
// How a comment line reads: the name in a light colour, kept in its own order among words read from the right, then
// the words.
std::string CommentLine(const std::string& name, const std::string& words, Random& random);

}  // namespace marvolune
