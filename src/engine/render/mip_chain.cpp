/*
 * Packs a picture into a file of mipmap levels and reads it back. Write turns the rows over,
 * multiplies colours by alpha, then halves and packs level after level. Open checks the header and
 * the table of sizes without unpacking anything and keeps views into the caller's bytes, from
 * which Read unpacks one level at a time. Straight undoes the row order and the alpha of the
 * largest level. Write and Open must agree on the layout byte for byte.
 */
#include "engine/render/mip_chain.h"

#include <zstd.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr size_t kHeaderSize = 4 + 2 + 2 + 1;

uint32_t TakeNumber(std::string_view bytes, size_t at, int size) {
  uint32_t number = 0;
  // The cast to `uint8_t` comes first because a plain `char` may be signed, and a byte above 127
  // would then fill the higher bits with ones. The bytes 0x00, 0x04 give 1024.
  for (int i = 0; i < size; ++i) number |= uint32_t(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return number;
}

void PutNumber(std::string& bytes, uint32_t number, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((number >> (8 * i)) & 0xFF));
}

// The first factor is widened so that the whole product is worked out in `size_t`.
size_t RawBytes(glm::ivec2 size) { return static_cast<size_t>(size.x) * size.y * MipChain::kChannels; }

// Both sides even.
template <int kChannels>
void HalveEvenLevel(const uint8_t* level, glm::ivec2 size, uint8_t* smaller) {
  const size_t rowBytes = static_cast<size_t>(size.x) * kChannels;
  for (int y = 0; y < size.y / 2; ++y) {
    const uint8_t* upper = level + rowBytes * 2 * y;
    const uint8_t* lower = upper + rowBytes;
    uint8_t* out = smaller + rowBytes / 2 * y;
    for (int x = 0; x < size.x / 2; ++x) {
      for (int channel = 0; channel < kChannels; ++channel) {
        const int left = x * 2 * kChannels + channel, right = left + kChannels;
        // Adding 2 before dividing by 4 rounds to the nearest: 10, 10, 11, 11 sum to 42 and give
        // 11, not 10.
        out[x * kChannels + channel] =
            static_cast<uint8_t>((upper[left] + upper[right] + lower[left] + lower[right] + 2) >> 2);
      }
    }
  }
}

}  // namespace

std::vector<uint8_t> MipChain::HalveLevel(std::span<const uint8_t> level, glm::ivec2 size, int channels) {
  // A side of 1 stays 1, so a level of 1 by 4 is followed by one of 1 by 2.
  const glm::ivec2 half = glm::max(size / 2, 1);
  std::vector<uint8_t> smaller(static_cast<size_t>(half.x) * half.y * channels);
  if (size.x % 2 == 0 && size.y % 2 == 0) {
    // The sides of most levels of most pictures are even: four bytes make each one, in loops that can be widened.
    channels == 4 ? HalveEvenLevel<4>(level.data(), size, smaller.data())
                  : HalveEvenLevel<1>(level.data(), size, smaller.data());
    return smaller;
  }
  // The source rows or columns, end not included, that one smaller pixel covers. A side of 5
  // halves to 2: the first takes 0 to 2, the last 2 to 5. A side of 1 gives 0 to 1, so the count
  // below is never zero.
  const auto span = [](int at, int halfSide, int side) {
    const int from = std::min(at * 2, side - 1);
    return std::pair(from, at == halfSide - 1 ? side : std::min(from + 2, side));
  };
  uint8_t* out = smaller.data();
  for (int y = 0; y < half.y; ++y) {
    const auto [top, bottom] = span(y, half.y, size.y);
    for (int x = 0; x < half.x; ++x) {
      const auto [left, right] = span(x, half.x, size.x);
      const int count = (bottom - top) * (right - left);
      for (int channel = 0; channel < channels; ++channel) {
        int sum = 0;
        for (int row = top; row < bottom; ++row) {
          for (int column = left; column < right; ++column) sum += level[(row * size.x + column) * channels + channel];
        }
        *out++ = static_cast<uint8_t>((sum + count / 2) / count);
      }
    }
  }
  return smaller;
}

void MipChain::Premultiply(std::span<uint8_t> rgba) {
  for (uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel < end; pixel += 4) {
    // Adding 127 rounds the division: 200 at alpha 128 becomes 100. Alpha itself stays as it is.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
}

int MipChain::LevelCount(glm::ivec2 size) {
  // The longer side decides, and its bit width counts the halvings down to 1 plus the first level:
  // 256 and 300 both give 9.
  return std::bit_width(static_cast<unsigned>(std::max({size.x, size.y, 1})));
}

std::vector<uint8_t> MipChain::RowsFromBottom(std::span<const uint8_t> picture, size_t rowBytes, int top, int bottom) {
  std::vector<uint8_t> rows;
  // A negative count would turn into a huge `size_t`, so an empty or reversed range reserves
  // nothing.
  rows.reserve(rowBytes * static_cast<size_t>(std::max(bottom - top, 0)));
  for (int row = bottom - 1; row >= top; --row) {
    const auto start = picture.begin() + static_cast<std::ptrdiff_t>(row * rowBytes);
    rows.insert(rows.end(), start, start + static_cast<std::ptrdiff_t>(rowBytes));
  }
  return rows;
}

std::string MipChain::Write(glm::ivec2 size, std::span<const uint8_t> rgba, int effort) {
  std::vector<uint8_t> level = RowsFromBottom(rgba, static_cast<size_t>(size.x) * kChannels, 0, size.y);
  Premultiply(level);

  // Each frame carries a checksum, so that a damaged level is refused rather than drawn as noise.
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
  // Parameters stay set on the context, so both hold for each level packed below.
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, effort);
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
  const int levels = LevelCount(size);
  std::vector<std::string> stored;
  for (int at = 0; at < levels; ++at) {
    // Each level comes from the one before it, so the size passed here is that of the larger
    // level.
    if (at > 0) level = HalveLevel(level, SizeOf(size, at - 1), kChannels);
    std::string packed(ZSTD_compressBound(level.size()), '\0');
    const size_t packedSize = ZSTD_compress2(packer.get(), packed.data(), packed.size(), level.data(), level.size());
    // A tiny level, or one that doesn't pack, is kept as it is; a frame of exactly that size would read as such.
    if (ZSTD_isError(packedSize) || packedSize >= level.size()) {
      packed.assign(level.begin(), level.end());
    } else {
      packed.resize(packedSize);
    }
    stored.push_back(std::move(packed));
  }

  std::string file(kMagic);
  PutNumber(file, static_cast<uint32_t>(size.x), 2);
  PutNumber(file, static_cast<uint32_t>(size.y), 2);
  PutNumber(file, static_cast<uint32_t>(levels), 1);
  // The whole table precedes the first level, so Open can find each one without unpacking. With
  // nine levels, the first starts at byte 9 + 4 * 9 = 45.
  for (const std::string& bytes : stored) PutNumber(file, static_cast<uint32_t>(bytes.size()), 4);
  for (const std::string& bytes : stored) file += bytes;
  return file;
}

std::optional<MipChain> MipChain::Open(std::string_view file) {
  if (file.size() < kHeaderSize || !file.starts_with(kMagic)) return std::nullopt;
  const glm::ivec2 size(TakeNumber(file, 4, 2), TakeNumber(file, 6, 2));
  const int levels = static_cast<int>(TakeNumber(file, 8, 1));
  // Demanding the exact level count also bounds it: a side of at most 8192 allows 14 levels, which
  // keeps the shifts in `SizeOf` small.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide || levels != LevelCount(size)) {
    return std::nullopt;
  }
  size_t at = kHeaderSize + 4 * static_cast<size_t>(levels);
  if (file.size() < at) return std::nullopt;
  MipChain chain;
  chain._size = size;
  for (int level = 0; level < levels; ++level) {
    const size_t stored = TakeNumber(file, kHeaderSize + 4 * level, 4);
    // `at` is never beyond the end here, so the subtraction can't wrap around.
    if (stored == 0 || stored > file.size() - at) return std::nullopt;
    // A frame says what it unpacks to in its first bytes: it must be the level, whose room is made before it is read.
    const std::string_view bytes = file.substr(at, stored);
    const size_t raw = RawBytes(SizeOf(size, level));
    // For an unknown or unreadable size zstd returns values near the top of 64 bits, which can't
    // equal `raw`, so such frames are refused too.
    if (stored != raw && ZSTD_getFrameContentSize(bytes.data(), bytes.size()) != raw) return std::nullopt;
    chain._stored.push_back(bytes);
    at += stored;
  }
  if (at != file.size()) return std::nullopt;
  return chain;
}

size_t MipChain::BytesOf(int level) const { return RawBytes(SizeOf(_size, level)); }

bool MipChain::Read(int level, std::span<uint8_t> out) const {
  if (level < 0 || level >= Levels() || out.size() != BytesOf(level)) return false;
  const std::string_view stored = _stored[level];
  if (stored.size() == out.size()) {
    std::copy(stored.begin(), stored.end(), out.begin());
    return true;
  }
  // zstd verifies the frame's checksum while unpacking and reports a mismatch as an error.
  const size_t unpacked = ZSTD_decompress(out.data(), out.size(), stored.data(), stored.size());
  return !ZSTD_isError(unpacked) && unpacked == out.size();
}

std::optional<std::vector<uint8_t>> MipChain::Straight() const {
  std::vector<uint8_t> bottomUp(BytesOf(0));
  if (!Read(0, bottomUp)) return std::nullopt;
  const size_t rowBytes = static_cast<size_t>(_size.x) * kChannels;
  std::vector<uint8_t> rgba;
  rgba.reserve(bottomUp.size());
  for (int row = _size.y - 1; row >= 0; --row) {
    rgba.insert(rgba.end(), bottomUp.begin() + row * rowBytes, bottomUp.begin() + (row + 1) * rowBytes);
  }
  for (uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel < end; pixel += 4) {
    const int alpha = pixel[3];
    for (int channel = 0; channel < 3; ++channel) {
      // With alpha 0 the colour is gone, so it becomes black. The 200 that was stored as 100 at
      // alpha 128 comes back as 199: rounding loses a little. A colour above its alpha would pass
      // 255, hence the cap.
      pixel[channel] = alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
    }
  }
  return rgba;
}

}  // namespace engine
