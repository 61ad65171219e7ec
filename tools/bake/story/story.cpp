/*
 * Checks that the labels a story script jumps to or saves exist in it, then copies the script
 * unchanged. One pass collects both the labels and the places that name them, and the comparison
 * waits until the end, so a jump may point forward. The job throws at the first missing label,
 * with its line.
 */
#include "bake/story/story.h"

#include <fmt/format.h>

#include <regex>
#include <set>
#include <sstream>

#include "bake/files.h"

namespace bake {

std::vector<std::pair<int, std::string>> MissingStoryLabels(std::string_view script) {
  std::set<std::string> labels;
  std::vector<std::pair<int, std::string>> named;  // line, label
  // A label of this script, as `@SaveStage stage:x`, `PreAndNext:x.y`, `@Goto .x`, `goto:.x` and the like name it.
  static const std::regex kStage(R"(\bstage:([A-Za-z0-9_-]+))", std::regex::icase);
  static const std::regex kPair(R"(\bPreAndNext:([A-Za-z0-9_-]+)\.([A-Za-z0-9_-]+))", std::regex::icase);
  // The dot must come right after the command or the colon, so "@Goto other.x" is passed over.
  static const std::regex kLocal(R"((?:^@(?:Goto|Gosub|CheckPlayerNameGoto)\s+|\b(?:goto|gosub):)\.([A-Za-z0-9_-]+))",
                                 std::regex::icase);
  std::istringstream lines{std::string(script)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('#')) {
      std::istringstream words(line.substr(1));
      std::string label;
      // Only the first word is the label: "# x more" defines x.
      words >> label;
      labels.insert(label);
      continue;
    }
    // Other lines are skipped, even if they contain something like goto:.x.
    if (!line.starts_with('@')) continue;
    for (const std::regex* pattern : {&kStage, &kLocal}) {
      for (std::sregex_iterator i(line.begin(), line.end(), *pattern), end; i != end; ++i) {
        named.emplace_back(number, (*i)[1]);
      }
    }
    for (std::sregex_iterator i(line.begin(), line.end(), kPair), end; i != end; ++i) {
      // Both halves name a label of this script, so each is looked up.
      named.emplace_back(number, (*i)[1]);
      named.emplace_back(number, (*i)[2]);
    }
  }
  std::vector<std::pair<int, std::string>> missing;
  for (const auto& [number, label] : named) {
    // Saving this one passes the chapter, and stands nowhere.
    if (label != "completeAll" && !labels.contains(label)) missing.emplace_back(number, label);
  }
  return missing;
}

void PlanStory(Plan& plan) {
  for (const Path& source : plan.Files("story", ".txt")) {
    const std::string name = "Story/" + source.filename().string();
    plan.Add({.name = name, .inputs = {source}, .run = [=](Outputs& outputs) {
                std::string text = ReadFile(source);
                // The body throws at once, so the loop only serves to take the first entry, if
                // there is one.
                for (const auto& [line, label] : MissingStoryLabels(text)) {
                  throw Error(source, line, fmt::format("there is no label \"{}\"", label));
                }
                outputs.Add(name, std::move(text));
              }});
  }
}

}  // namespace bake
