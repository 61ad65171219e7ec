/*
 * Turns values into log lines and also returns them to the caller. `LogObjectAll` collects its
 * lines through the recursive `AddMembers` before logging any, so the log and the result hold the
 * same lines in the same order.
 */
#include "app/util/string_tool.h"

#include "engine/core/log.h"

namespace marvolune {
namespace {

constexpr size_t kItemsPerLine = 10;

void AddMembers(const engine::Json& value, const std::string& path, int depth, std::vector<std::string>& lines) {
  const bool nested = value.IsObject() || value.IsArray();
  // At depth 1, a "bag" array inside "Player" is one line for "Player.bag"; at depth 2 its
  // elements get lines such as "Player.bag[0] = 1".
  if (!nested || depth <= 0) {
    lines.push_back(fmt::format("{} = {}", path, value.IsString() ? value.AsString() : value.Dump()));
    return;
  }
  const std::vector<engine::Json>& items = value.Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string name = value.IsObject() ? value.Keys()[i] : fmt::format("[{}]", i);
    const std::string inner = path.empty() ? name : value.IsObject() ? path + "." + name : path + name;
    AddMembers(items[i], inner, depth - 1, lines);
  }
  // Without this an empty object or array would leave no trace, as the loop adds nothing for it.
  if (items.empty()) lines.push_back(fmt::format("{} = {}", path, value.Dump()));
}

}  // namespace

std::string StringTool::LogStr(std::string text, std::string_view title) {
  if (!text.empty()) engine::Log("{}: {}", title, text);
  return text;
}

std::string StringTool::JoinedList(const std::vector<std::string>& texts, std::string_view title, bool isLog) {
  std::string joined;
  for (size_t i = 0; i < texts.size(); ++i) {
    // `i` counts from 0, so the break falls before the items 10, 20 and so on.
    if (i > 0) joined += (i % kItemsPerLine == 0) ? ",\n" : ",";
    joined += texts[i];
  }
  if (isLog) engine::Log("{}{}", title, joined);
  return joined;
}

std::vector<std::string> StringTool::LogObjectAll(const engine::Json& object, std::string_view typeName, int depth,
                                                  std::string_view title) {
  std::vector<std::string> lines;
  AddMembers(object, std::string(typeName), depth, lines);
  for (const std::string& line : lines) engine::Log("{}: {}", title, line);
  return lines;
}

}  // namespace marvolune
