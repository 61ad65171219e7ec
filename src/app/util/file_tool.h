#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "kit/prelude.h"

namespace engine {
class Texture;
}

// Files outside the package, by full path.
namespace marvolune::FileTool {

using Path = std::filesystem::path;

// From a PNG or JPEG file; null if it is missing or damaged.
std::shared_ptr<Texture> LoadTexture(const Path& file);

// A name that stays in its folder: letters, digits, ".", "_" and "-", and not "." or "..". Typed text that becomes a
// file's name or the end of an address is checked with it.
bool IsPlainFileName(std::string_view name);

}  // namespace marvolune::FileTool
