#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

// The first of "name.damaged", "name.damaged-2"... that is still free.
std::filesystem::path PathAside(const std::filesystem::path& file);

}  // namespace platform
