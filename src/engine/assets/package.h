#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/service.h"

namespace engine {

// The files that ship with the game, as the bake made them. Paths are relative and use '/'. One that would lead out
// of the package names nothing, so a path may safely be put together from downloaded names.
class Package : public platform::Service {
 public:
  Package();  // The folder "package" beside the program.
  explicit Package(std::string folder) : _folder(std::move(folder)) {}

  bool Contains(std::string_view path) const;

  // The file's bytes, or none. Safe to call from any thread.
  std::optional<std::string> Read(std::string_view path) const;
  // Where the file lies on disk, for one who reads it piece by piece; none where `Read` gives none.
  std::optional<std::filesystem::path> PathOf(std::string_view path) const;

  // The paths of all files below a folder, sorted.
  std::vector<std::string> List(std::string_view folder) const;

  // "fail": the archives below "bundles/" read as missing, as on a device whose download of them broke; "ok" again.
  bool SetMode(std::string_view mode) override;

 private:
  bool Refuses(std::string_view path) const { return _bundlesMissing && path.starts_with("bundles/"); }

  std::string _folder;
  std::atomic<bool> _bundlesMissing = false;
};

// Whether a relative path stays below the folder that it is appended to.
bool StaysInside(std::string_view path);

}  // namespace engine
