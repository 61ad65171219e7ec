#pragma once

#include "engine/core/record.h"
#include "kit/prelude.h"

// Values as text for the debug log. Lists and records come as `WriteValue(value)`.
namespace marvolune::StringTool {

// Logs the text under a title unless it is empty, and returns it.
std::string LogStr(std::string text, std::string_view title);

// The items after the title and their count, ten to a line.
std::string IELogListStr(const Json& list, std::string_view title, bool isLog = true);
// One item to a line.
void IELogStr(const Json& list, std::string_view title);
// Each item followed by a comma.
std::string GetIEStr(const Json& list);

// Logs a record member by member. Records nested more than `deep` levels down take one line each.
void LogObjectAll(const Json& value, int deep, std::string_view proName = {});

}  // namespace marvolune::StringTool
