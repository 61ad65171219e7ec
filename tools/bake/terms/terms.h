#pragma once

#include <array>
#include <map>
#include <string>

#include "bake/plan.h"
#include "engine/locale/lang.h"

namespace bake {

struct TermSource {
  Path file;
  int line = 0;
  std::array<std::string, engine::kLangCount> texts;  // Line breaks are still written as \n.
  // By the name of a plural form ("two"): the texts of the languages that write the term in it, the others empty.
  std::map<std::string, std::array<std::string, engine::kLangCount>> forms;
};

// Reads and checks .terms files, whose format docs/content.md describes.
std::map<std::string, TermSource> ReadTerms(const std::vector<Path>& files);

// Joins content/terms into one table: a line for each term, a column for each language.
void PlanTerms(Plan& plan);

}  // namespace bake
