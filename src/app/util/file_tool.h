#pragma once

#include <filesystem>
#include <memory>

#include "kit/prelude.h"

namespace engine {
class Texture;
}

// Files outside the package, by full path.
namespace marvolune::FileTool {

using Path = std::filesystem::path;

// From a PNG or JPEG file; null if it is missing or damaged.
std::shared_ptr<Texture> LoadTexture(const Path& file);

}  // namespace marvolune::FileTool
