#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bake/plan.h"

namespace bake {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // Top row first; the colours are not multiplied by alpha.
};

// Draws an SVG text at the given size, or at its own when that is 0. `source` is the file to blame for a fault.
Picture RasteriseSvg(std::string_view svg, const Path& source, int width = 0, int height = 0);

std::string EncodeJpeg(const Picture& picture, int quality = 90);
// With all its levels, ready for the graphics side: see engine/render/mip_chain.h.
std::string EncodeMips(const Picture& picture);

}  // namespace bake
