#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/plan.h"

namespace bake {

// These throw `Error` when they fail.
std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view bytes);  // All or nothing; makes the folders it needs.

// Every file at or below `root`, sorted, without hidden ones. Empty when there is no such thing.
std::vector<Path> FilesBelow(const Path& root);

// A zip archive of these entries (name to bytes). The same entries always give the same archive.
std::string Zip(const std::map<std::string, std::string>& entries);

}  // namespace bake
