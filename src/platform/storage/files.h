#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// All bytes of a file, or none if it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file whole or not at all, and makes it readable by its owner only. Its folder must exist.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

// The first of "name.damaged", "name.damaged-2"... that is still free.
std::filesystem::path PathAside(const std::filesystem::path& file);

}  // namespace platform
