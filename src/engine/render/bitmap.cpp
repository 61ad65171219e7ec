/*
 * Turns PNG and JPEG files into pixels in memory, writes pixels out as PNG, and reads or sets
 * single pixels. Decoding goes through the header check first, so the size is bounded before the
 * picture's memory is taken.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <memory>

namespace engine {
namespace {

// Pictures also arrive from the web, where a few bytes of header can ask for gigabytes.
constexpr int kLargestSide = 8192;

const stbi_uc* Data(std::string_view file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

// The PNG writer's callback: `file` is the string that `EncodePng` passes along, and appending
// keeps the output whole if it comes in several pieces.
void Append(void* file, void* data, int size) {
  static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); }

}  // namespace

Bitmap Bitmap::Blank(int width, int height, PixelFormat format) {
  Bitmap bitmap{width, height, format};
  // The offset of the row past the last is the size of the whole: 4 by 2 in `Rgba` is 32 bytes,
  // which `resize` sets to zero.
  bitmap.bytes.resize(bitmap.Offset(0, height));
  return bitmap;
}

std::optional<glm::ivec2> Bitmap::Measure(std::string_view file) {
  const bool known = file.starts_with("\x89PNG") || file.starts_with("\xFF\xD8");
  // The decoder takes the length as an int, so a longer file must be refused before the casts here
  // and in `Decode`.
  if (!known || file.size() > INT_MAX) return std::nullopt;
  glm::ivec2 size;
  if (!stbi_info_from_memory(Data(file), static_cast<int>(file.size()), &size.x, &size.y, nullptr)) return std::nullopt;
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) return std::nullopt;
  return size;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  if (!Measure(file)) return std::nullopt;
  Bitmap bitmap;
  int channelsInFile = 0;
  // Four channels are asked for whatever the file holds, to match the bitmap's default format. The
  // pointer frees the decoder's buffer on either return.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(Data(file), static_cast<int>(file.size()), &bitmap.width, &bitmap.height, &channelsInFile,
                            STBI_rgb_alpha),
      stbi_image_free);
  if (!pixels) return std::nullopt;
  bitmap.bytes.assign(pixels.get(), pixels.get() + bitmap.Offset(0, bitmap.height));
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string file;
  stbi_write_png_to_func(Append, &file, width, height, static_cast<int>(format), bytes.data(), 0);
  return file;
}

Color Bitmap::At(int x, int y) const {
  const auto channel = [&](size_t index) { return bytes.at(Offset(x, y) + index) / 255.0f; };
  if (format == PixelFormat::Alpha) return kWhite.WithAlpha(channel(0));
  return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::Set(int x, int y, Color color) {
  // In `Rgba` the loop moves the offset on to the fourth byte; in `Alpha` it stays at the only
  // one, and the colour is dropped.
  size_t offset = Offset(x, y);
  if (format == PixelFormat::Rgba) {
    for (float channel : {color.r, color.g, color.b}) bytes.at(offset++) = ToByte(channel);
  }
  bytes.at(offset) = ToByte(color.a);
}

}  // namespace engine
