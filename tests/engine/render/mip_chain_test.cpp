#include "engine/render/mip_chain.h"

#include <gmock/gmock.h>

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Odd sides, so that the last row and column of each level take the one left over; every shade of alpha, clear and
// opaque pixels among them.
Bitmap Fixture() {
  Bitmap pixels = Bitmap::Blank(13, 6);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const size_t at = pixels.Offset(x, y);
      pixels.bytes[at] = static_cast<uint8_t>(x * 19);
      pixels.bytes[at + 1] = static_cast<uint8_t>(y * 41);
      pixels.bytes[at + 2] = static_cast<uint8_t>((x * y * 37) % 256);
      pixels.bytes[at + 3] = static_cast<uint8_t>(x == 0 ? 0 : y == 0 ? 255 : (x * 53 + y * 17) % 256);
    }
  }
  return pixels;
}

std::string Baked(const Bitmap& pixels) { return MipChain::Write({pixels.width, pixels.height}, pixels.bytes, 3); }

std::vector<uint8_t> LevelOf(const MipChain& chain, int level) {
  std::vector<uint8_t> bytes(chain.BytesOf(level));
  EXPECT_TRUE(chain.Read(level, bytes)) << "level " << level;
  return bytes;
}

// What the graphics side is sent for the decoded PNG: rows from the bottom with colours multiplied by alpha, then
// each smaller level halved from the one above it, as a texture from a PNG file makes them.
std::vector<std::vector<uint8_t>> LevelsForUpload(const Bitmap& decoded) {
  std::vector<uint8_t> level;
  for (int y = decoded.height - 1; y >= 0; --y) {
    for (int x = 0; x < decoded.width; ++x) {
      const size_t at = decoded.Offset(x, y);
      const int alpha = decoded.bytes[at + 3];
      for (int channel = 0; channel < 3; ++channel) level.push_back((decoded.bytes[at + channel] * alpha + 127) / 255);
      level.push_back(alpha);
    }
  }
  std::vector<std::vector<uint8_t>> levels{level};
  for (glm::ivec2 size(decoded.width, decoded.height); size != glm::ivec2(1); size = glm::max(size / 2, 1)) {
    levels.push_back(MipChain::HalveLevel(levels.back(), size, 4));
  }
  return levels;
}

TEST(MipChain, HoldsTheSamePixelsAsTheDecodedPngAtEveryLevel) {
  const Bitmap decoded = Bitmap::Decode(Fixture().EncodePng()).value();
  const std::string file = Baked(decoded);
  const std::optional<MipChain> chain = MipChain::Open(file);
  ASSERT_TRUE(chain);
  EXPECT_EQ(chain->Size(), glm::ivec2(13, 6));
  const std::vector<std::vector<uint8_t>> expected = LevelsForUpload(decoded);
  ASSERT_EQ(chain->Levels(), 4);  // 13x6, 6x3, 3x1, 1x1
  ASSERT_EQ(expected.size(), 4u);
  for (int level = 0; level < chain->Levels(); ++level) EXPECT_EQ(LevelOf(*chain, level), expected[level]) << level;

  // Read back as a picture: exact where the picture is opaque or clear, within the rounding of alpha elsewhere.
  const TexturePtr texture = Texture::FromFile(file);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Size(), Vec2(13, 6));
  const Bitmap straight = texture->Pixels();
  ASSERT_EQ(straight.bytes.size(), decoded.bytes.size());
  for (int y = 0; y < decoded.height; ++y) {
    for (int x = 0; x < decoded.width; ++x) {
      const size_t at = decoded.Offset(x, y);
      const int alpha = decoded.bytes[at + 3];
      EXPECT_EQ(straight.bytes[at + 3], alpha);
      const int slack = alpha == 0 || alpha == 255 ? 0 : 255 / alpha + 1;
      for (int channel = 0; channel < 3; ++channel) {
        if (alpha == 0) continue;
        EXPECT_NEAR(straight.bytes[at + channel], decoded.bytes[at + channel], slack) << x << ", " << y;
      }
    }
  }
}

TEST(MipChain, RefusesADamagedOrTruncatedFileWithoutReadingPastIt) {
  // Stripes, which pack: a damaged byte then lies inside a frame, where it can be found.
  Bitmap large = Bitmap::Blank(40, 24);
  for (size_t at = 0; at < large.bytes.size(); ++at) large.bytes[at] = static_cast<uint8_t>(at / 4 % 40 * 6);
  const std::string file = Baked(large);
  ASSERT_TRUE(MipChain::Open(file));
  for (size_t length = 0; length < file.size(); ++length) {
    EXPECT_FALSE(MipChain::Open(file.substr(0, length))) << "cut at " << length;
    EXPECT_FALSE(Texture::FromFile(file.substr(0, length))) << "cut at " << length;
  }
  EXPECT_FALSE(MipChain::Open(file + "x")) << "a byte too many";

  const auto changed = [&](size_t at, std::string_view bytes) {
    return std::string(file).replace(at, bytes.size(), bytes);
  };
  for (const auto& [header, why] : {
           std::pair(changed(0, "MIP2"), "another kind of file"),
           std::pair(changed(4, std::string("\0\0", 2)), "no width"),
           std::pair(changed(4, "\xFF\x7F"), "wider than a picture can be"),
           std::pair(changed(8, "\x05"), "a level short"),
           std::pair(changed(9, std::string("\0\0\0\0", 4)), "a level of nothing"),
       }) {
    EXPECT_FALSE(MipChain::Open(header)) << why;
  }

  // A level damaged inside: the header still reads, that level doesn't, and the texture shows clear pixels.
  constexpr size_t kFirstLevelAt = 9 + 4 * 6;
  const size_t firstLevelBytes = static_cast<uint8_t>(file[9]) | static_cast<uint8_t>(file[10]) << 8;
  ASSERT_LT(firstLevelBytes, large.bytes.size()) << "packed";
  std::string damaged = file;
  damaged[kFirstLevelAt + firstLevelBytes / 2] ^= 0x20;
  const std::optional<MipChain> chain = MipChain::Open(damaged);
  ASSERT_TRUE(chain);
  std::vector<uint8_t> level(chain->BytesOf(0));
  EXPECT_FALSE(chain->Read(0, level));
  EXPECT_FALSE(chain->Read(0, std::span(level).first(level.size() - 1))) << "a place of the wrong size";
  EXPECT_FALSE(chain->Read(chain->Levels(), level)) << "no such level";
  const TexturePtr texture = Texture::FromFile(damaged);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Pixels().bytes, Bitmap::Blank(40, 24).bytes);
}

}  // namespace
}  // namespace engine
