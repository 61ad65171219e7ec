/*
 * Loads textures from disk, with a log line and null for a file that can't be read, and checks
 * names against a short list of characters.
 */
#include "app/util/file_tool.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "platform/storage/files.h"

namespace marvolune::FileTool {

std::shared_ptr<Texture> LoadTexture(const Path& file) {
  if (std::optional<std::string> bytes = platform::ReadFile(file)) return Texture::FromFile(std::move(*bytes));
  Log("qwv  no path {}", file.string());
  return nullptr;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // `unsigned char` matters: `std::isalnum` is undefined for negative values.
  return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

}  // namespace marvolune::FileTool
