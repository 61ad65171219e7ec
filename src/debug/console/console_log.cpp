/*
 * Keeps log lines in the order they came, dropping the oldest past the limit while restrictCount
 * is set, and gives them out newest first as pointers or oldest first as text to save.
 */
#include "debug/console/console_log.h"

#include <algorithm>
#include <cctype>

namespace marvolune {

void ConsoleLog::Add(engine::LogLine line) {
  _lines.push_back(std::move(line));
  if (!restrictCount) return;
  while (_lines.size() > kMaxLines) _lines.pop_front();
}

std::vector<const engine::LogLine*> ConsoleLog::Shown(bool collapse) const {
  std::vector<const engine::LogLine*> shown;
  for (size_t i = _lines.size(); i-- > 0;) {
    // Of a run of equal messages the earliest is kept: A, A, B gives B, then the first A.
    if (collapse && i > 0 && _lines[i].message == _lines[i - 1].message) continue;
    shown.push_back(&_lines[i]);
  }
  return shown;
}

bool ConsoleLog::Passes(std::string_view text, std::string_view search) {
  if (search.empty()) return true;
  const auto lower = [](std::string_view from) {
    std::string to(from);
    // tolower is undefined for most negative values, which a plain char may hold, hence the
    // unsigned char.
    std::ranges::transform(to, to.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return to;
  };
  return lower(text).find(lower(search)) != std::string::npos;
}

std::string ConsoleLog::SavedText(std::string_view time, bool collapse) const {
  std::string text = std::string(time) + "\n";
  for (size_t i = 0; i < _lines.size(); ++i) {
    if (collapse && i > 0 && _lines[i].message == _lines[i - 1].message) continue;
    text += _lines[i].message + "\n Detail: \n" + _lines[i].stackTrace + "\n";
  }
  return text;
}

}  // namespace marvolune
