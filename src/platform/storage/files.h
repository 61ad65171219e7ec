#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// All bytes of a file, or none if it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// A file held open for reading at any place, by any thread at once. It reads the file as it was opened, even once
// another has replaced it.
class OpenFile {
 public:
  // None if it can't be opened.
  static std::shared_ptr<const OpenFile> Open(const std::filesystem::path& file);
  explicit OpenFile(int descriptor) : _descriptor(descriptor) {}
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // All its bytes, or none if they can't be read.
  std::optional<std::string> ReadAll() const;
  // Up to `into.size()` bytes from `offset` on: fewer at its end, none past it or when the read fails.
  size_t Read(int64_t offset, std::span<char> into) const;

 private:
  int _descriptor;
};

// Replaces the file whole or not at all, and makes it readable by its owner only. Its folder must exist.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Adds `lines`, each ended by a line break, at the end of the file, all of them or none: what a full disk takes only a
// part of is taken back, so a reader never meets half a line. A torn last line that a kill left is cut off first. The
// file is made, readable by its owner only, if it isn't there.
[[nodiscard]] bool AppendLines(const std::filesystem::path& file, std::string_view lines);

// The lines of a file that were written whole, without their line breaks: a last one that has none was torn. None if
// it can't be read.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

// The first of "name.damaged", "name.damaged-2"... that is still free.
std::filesystem::path PathAside(const std::filesystem::path& file);

}  // namespace platform
