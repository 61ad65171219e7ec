/*
 * Finds shipped files in one folder by relative path. PathOf and Read go through Contains, which
 * joins the path check, the missing-bundles mode and the test for a regular file; List makes the
 * path check alone.
 */
#include "engine/assets/package.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

bool StaysInside(std::string_view path) {
  // A NUL would cut the path short once it reaches the system.
  if (path.empty() || path.starts_with('/') || path.find('\0') != path.npos) return false;
  const fs::path parts(path);
  // Compares whole parts: "a..b" passes, while "a/../b" is refused although it would stay inside.
  return std::find(parts.begin(), parts.end(), "..") == parts.end();
}

// Goes by the program's own location, so the working directory doesn't matter.
Package::Package() : _folder(fs::read_symlink("/proc/self/exe").parent_path() / "package") {}

bool Package::Contains(std::string_view path) const {
  std::error_code error;
  return StaysInside(path) && !Refuses(path) && fs::is_regular_file(fs::path(_folder) / path, error);
}

std::optional<std::filesystem::path> Package::PathOf(std::string_view path) const {
  if (!Contains(path)) return std::nullopt;
  return fs::path(_folder) / path;
}

std::optional<std::string> Package::Read(std::string_view path) const {
  if (!Contains(path)) return std::nullopt;
  std::ifstream file(fs::path(_folder) / path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  // Opened at its end, the file tells its size here. An empty file gives an empty string, not
  // none.
  std::string bytes(static_cast<size_t>(file.tellg()), '\0');
  if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::vector<std::string> Package::List(std::string_view folder) const {
  if (!StaysInside(folder)) return {};
  std::vector<std::string> paths;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(_folder) / folder, error)) {
    // Relative to the package rather than to the listed folder, so the results fit Read.
    if (entry.is_regular_file(error)) paths.push_back(entry.path().lexically_relative(_folder));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

bool Package::SetMode(std::string_view mode) {
  if (mode != "fail" && mode != "ok") return false;
  _bundlesMissing = mode == "fail";
  return true;
}

}  // namespace engine
