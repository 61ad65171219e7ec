#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log_feed.h"

namespace marvolune {

// What the debug console keeps of the log: the latest lines, as many as it may hold, and the ways it shows them.
class ConsoleLog {
 public:
  static constexpr size_t kMaxLines = 350;

  // Drops the oldest lines beyond `kMaxLines` at once, unless `restrictCount` is off.
  void Add(engine::LogLine line);
  void Clear() { _lines.clear(); }
  const std::deque<engine::LogLine>& Lines() const { return _lines; }

  // Newest first. With `collapse`, a line that says what the next older one says is left out, so a run of the same
  // message shows once.
  std::vector<const engine::LogLine*> Shown(bool collapse) const;
  // Whether a text passes the search: any text while the search is empty, else one that holds it in any case.
  static bool Passes(std::string_view text, std::string_view search);
  // What "SaveLog" appends to its file: the time, then each line oldest first with its stack trace, collapsed alike.
  std::string SavedText(std::string_view time, bool collapse) const;

  bool restrictCount = true;

 private:
  std::deque<engine::LogLine> _lines;
};

}  // namespace marvolune
