#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/plan.h"

namespace bake {

struct Options {
  Path content;
  Path package;  // Belongs to the bake: whatever no job made is removed from it.
  Path code;     // The bake's own sources.
  Path cache;    // Optional.
  unsigned threads = 1;
  std::function<void(size_t done, size_t total, const std::string& job)> progress;
};

struct Report {
  size_t jobsRun = 0;
  std::vector<std::string> errors;
};

// Brings the package up to date. A job that fails doesn't stop the others, and is tried again next time.
Report Bake(const std::vector<Step>& steps, const Options& options);

}  // namespace bake
