#include "app/util/string_tool.h"

#include "engine/core/log.h"

namespace marvolune::StringTool {
namespace {

constexpr int kItemsToALine = 10;

std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

}  // namespace

std::string LogStr(std::string text, std::string_view title) {
  if (!text.empty()) Log("{}: {}", title, text);
  return text;
}

std::string IELogListStr(const Json& list, std::string_view title, bool isLog) {
  std::string text = fmt::format("{} (len = {})\n", title, list.Items().size());
  int count = 0;
  for (const Json& item : list.Items()) text += TextOf(item) + (++count % kItemsToALine == 0 ? ",\n" : ",");
  if (isLog) Log("{}", text);
  return text;
}

void IELogStr(const Json& list, std::string_view title) {
  if (list.IsNull()) return Log("qwv IELogStr null");
  std::string lines;
  for (const Json& item : list.Items()) lines += TextOf(item) + "\n";
  Log("{}: {}\n{}", title, list.Items().size(), lines);
}

std::string GetIEStr(const Json& list) {
  std::string text;
  for (const Json& item : list.Items()) text += TextOf(item) + ",";
  return text;
}

void LogObjectAll(const Json& value, int deep, std::string_view proName) {
  const std::string_view title = proName.empty() ? "Value" : proName;
  if (value.IsNull()) {
    LogWarning("{}  curValue null ", title);
  } else if (value.IsObject() && deep >= 0) {
    Log(">>>deep{} {}", deep, title);
    for (const std::string& name : value.Keys()) LogObjectAll(value[name], deep - 1, name);
  } else {
    LogStr(value.IsArray() ? IELogListStr(value, "List", false) : TextOf(value), title);
  }
}

}  // namespace marvolune::StringTool
