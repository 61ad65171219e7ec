#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace binder {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes beside the file and then renames, so that a failed write leaves the old one whole. Throws `WeaveError`.
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

// Leaves a file that already holds the text untouched, so that nothing is rebuilt for it.
void ReplaceFileIfChanged(const std::filesystem::path& path, std::string_view text);

}  // namespace binder
