#pragma once

#include <string>

#include "bake/plan.h"

namespace bake {

// Runs a job, unless `cache` (a folder that any number of bakes may share; empty for none) has its outputs under
// `key` already. A bake that needs a job which another is running waits for that one's result.
Outputs RunCached(const Job& job, const std::string& key, const Path& cache);

}  // namespace bake
