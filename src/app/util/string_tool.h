#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace marvolune {

// The developers' ways of writing values to the log.
struct StringTool {
  // Logs "title: text" unless the text is empty, and gives the text back, so that it can stand inside an expression.
  static std::string LogStr(std::string text, std::string_view title);

  // The items joined by ",", a line break after every tenth, logged after the title when `isLog`.
  template <class Item>
  static std::string IELogListStr(const std::vector<Item>& list, std::string_view title, bool isLog = true) {
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const Item& item : list) texts.push_back(fmt::format("{}", item));
    return JoinedList(texts, title, isLog);
  }

  // Logs the members of an object (its JSON, as the inspector shows it), a line each, "title: name = value"; an
  // object or array nested deeper than `depth` shows as its JSON on one line. Gives the lines.
  static std::vector<std::string> LogObjectAll(const engine::Json& object, std::string_view typeName, int depth,
                                               std::string_view title);

 private:
  static std::string JoinedList(const std::vector<std::string>& texts, std::string_view title, bool isLog);
};

}  // namespace marvolune
