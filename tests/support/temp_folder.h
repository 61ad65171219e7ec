#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh, empty folder that is removed with everything in it.
class TempFolder {
 public:
  // In the system's temporary folder, or in `parent`.
  explicit TempFolder(const std::filesystem::path& parent = {}) {
    std::string pattern = (parent.empty() ? std::filesystem::temp_directory_path() : parent) / "marvolune-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

  std::filesystem::path path;
};
