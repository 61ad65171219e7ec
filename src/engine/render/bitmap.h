#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The value is the size of a pixel in bytes. `Alpha` is white with that much cover: glyphs and masks.
enum class PixelFormat { Alpha = 1, Rgba = 4 };

// A picture in memory. Rows run from the top, as in files, and colours are not multiplied by alpha.
struct Bitmap {
  int width = 0, height = 0;
  PixelFormat format = PixelFormat::Rgba;
  std::vector<uint8_t> bytes;

  // All clear.
  static Bitmap Blank(int width, int height, PixelFormat format = PixelFormat::Rgba);
  // Reads a PNG or JPEG file's bytes. None if they are damaged or the picture is absurdly large.
  static std::optional<Bitmap> Decode(std::string_view file);
  // Reads only the header: much cheaper than decoding.
  static std::optional<glm::ivec2> Measure(std::string_view file);

  std::string EncodePng() const;

  size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * static_cast<size_t>(format); }
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
};

}  // namespace engine
