#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture with all the smaller levels of its mipmaps, each as the graphics side takes it: RGBA, rows from the
// bottom, colours multiplied by alpha. The bake writes the package's pictures so, and a texture sends them as they
// are, where a PNG would first be decoded and its levels worked out on the game's thread. (This file depends on
// nothing but zstd, so that the bake compiles it too.)
//
// The file (".mips"): "MIP1", the width and the height as 16-bit numbers, the level count as a byte, then the stored
// size of each level as a 32-bit number (least significant byte first), then the levels from the largest. A level
// whose stored size is its size in pixels times four is stored as it is, any other is a zstd frame with its checksum.
class MipChain {
 public:
  static constexpr std::string_view kMagic = "MIP1";
  static constexpr std::string_view kExtension = ".mips";
  static constexpr int kChannels = 4;
  // Pictures also arrive from the web, where a few bytes of header could ask for gigabytes.
  static constexpr int kLargestSide = 8192;

  // The next smaller level: each of its pixels the mean of the two by two below it, the last row or column taking the
  // one left over on an odd side too.
  static std::vector<uint8_t> HalveLevel(std::span<const uint8_t> level, glm::ivec2 size, int channels);
  // Rows `top` to `bottom` (not included) of a picture whose rows run from the top, `rowBytes` each, in the order the
  // graphics side takes them: from the bottom.
  static std::vector<uint8_t> RowsFromBottom(std::span<const uint8_t> picture, size_t rowBytes, int top, int bottom);
  // Multiplies colours by alpha, as they must be before they are filtered, or clear pixels would bleed into their
  // neighbours.
  static void Premultiply(std::span<uint8_t> rgba);
  // The sides of a level, `level` halvings down from `size`.
  static glm::ivec2 SizeOf(glm::ivec2 size, int level) {
    return glm::max(glm::ivec2(size.x >> level, size.y >> level), 1);
  }
  // The levels of a picture of that size, down to one pixel.
  static int LevelCount(glm::ivec2 size);

  // The file for `rgba`, with its rows from the top and its colours not multiplied by alpha, as a PNG decodes.
  // `effort` is zstd's level: the bake's.
  static std::string Write(glm::ivec2 size, std::span<const uint8_t> rgba, int effort = 19);

  // Reads the header of a file, whose bytes must outlive the result. None unless the header is whole and the levels'
  // sizes add up to the file's.
  static std::optional<MipChain> Open(std::string_view file);

  glm::ivec2 Size() const { return _size; }
  int Levels() const { return static_cast<int>(_stored.size()); }
  size_t BytesOf(int level) const;
  // Unpacks a level into `out`, which has `BytesOf(level)` bytes. False if that level is damaged.
  bool Read(int level, std::span<uint8_t> out) const;
  // The picture itself, rows from the top, colours not multiplied by alpha. None if it is damaged.
  std::optional<std::vector<uint8_t>> Straight() const;

 private:
  glm::ivec2 _size{0};
  std::vector<std::string_view> _stored;  // each level's bytes in the file
};

}  // namespace engine
