#include "engine/text/face.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/text/glyph_raster.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

// How many times each font file is mapped into this process.
std::map<std::string, int> MappedFontFiles() {
  std::map<std::string, int> files;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const size_t path = line.find('/');
    if (path == std::string::npos) continue;
    const std::string file = line.substr(path);
    for (const char* kind : {".ttf", ".otf", ".ttc"}) {
      if (file.ends_with(kind)) ++files[file];
    }
  }
  return files;
}

// The fonts' configuration read aside, a text asked for at once, before it is over, finds its faces as it would have.
TEST(Face, FontsPreparedAsideServeATextAskedForMeanwhile) {
  Face::PrepareSystemFonts();
  const TextLayout layout = LayOutText("Marvolune 音楽", {}, {kUnbounded, kUnbounded});
  ASSERT_FALSE(layout.glyphs.empty());
  for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_TRUE(glyph.face != nullptr);
  Face::PrepareSystemFonts();
  EXPECT_EQ(&Face::For({}, U'M'), layout.glyphs.front().face);
}

// Faces read their files rather than map them: a mapped font of Chinese, Japanese and Korean keeps megabytes of pages
// in the game's memory for a few hundred glyphs. The box around each glyph, which the shaper now takes from the
// outlines, is the one that the rasteriser fills, in every script.
TEST(Face, ReadsItsFileAndBoxesEachGlyphAsItIsDrawn) {
  constexpr float kPixels = 64;  // large enough to be drawn without oversampling
  constexpr float kSlack = 3;    // the picture's clear border, and light hinting snapping heights to pixels
  const TextLayout layout = LayOutText("Marvolune 音楽 مرحبا", {}, {kUnbounded, kUnbounded});
  std::map<const Face*, int> faces;
  for (const PlacedGlyph& glyph : layout.glyphs) ++faces[glyph.face];
  ASSERT_GE(faces.size(), 3u);  // Latin, CJK and Arabic, each from a file of its own
  EXPECT_TRUE(MappedFontFiles().empty());

  int boxed = 0;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const Rect ink = glyph.face->Ink(glyph.id);
    const GlyphBitmap drawn = Rasterise({glyph.face, glyph.id, kPixels});
    if (drawn.coverage.empty()) {
      EXPECT_EQ(ink.size, Vec2(0)) << glyph.id;
      continue;
    }
    ++boxed;
    const Vec2 min = ink.min * kPixels, max = ink.Max() * kPixels;
    EXPECT_GT(ink.size.x, 0) << glyph.id;
    EXPECT_GT(ink.size.y, 0) << glyph.id;
    for (int axis : {0, 1}) {
      EXPECT_NEAR(min[axis], drawn.quad.min[axis], kSlack) << glyph.id << " axis " << axis;
      EXPECT_NEAR(max[axis], drawn.quad.Max()[axis], kSlack) << glyph.id << " axis " << axis;
    }
  }
  EXPECT_GE(boxed, 10);
}

// A face that no text uses for a while, as those of the other scripts in a list of languages once it has closed,
// closes its file and lets go of what it read; one that a text uses stays. The next text that needs it opens it again,
// and is shaped and drawn as before.
TEST(Face, OneUnusedForAWhileLetsGoAndOpensAgainWhenNeeded) {
  const std::string mixed = "Marvolune 音楽 مرحبا";
  const TextLayout before = LayOutText(mixed, {}, {kUnbounded, kUnbounded});
  const Face& latin = Face::For({}, U'M');
  const Face& chinese = Face::For({}, U'音');
  ASSERT_NE(&latin, &chinese);
  const auto heap = [] {
    const struct mallinfo2 now = mallinfo2();
    return now.uordblks + now.hblkhd;  // large blocks have pages of their own
  };
  const auto useLatin = [] { LayOutText("Marvolune", {}, {kUnbounded, kUnbounded}); };

  constexpr double kStart = 1e6;  // any steady clock will do
  Face::LetGoOfIdle(kStart);
  useLatin();
  Face::LetGoOfIdle(kStart + Face::kIdleSeconds - 1);
  EXPECT_TRUE(chinese.IsOpen()) << "not for a short while";
  useLatin();
  const size_t open = heap();
  EXPECT_GE(Face::LetGoOfIdle(kStart + Face::kIdleSeconds + 1), 1);
  EXPECT_FALSE(chinese.IsOpen());
  EXPECT_TRUE(latin.IsOpen()) << "used all along";
  // The address checker's allocator counts no heap in use (it reads zero).
  if (open > 0) {
    EXPECT_GT(open, heap() + (1 << 20)) << "what the font of Chinese, Japanese and Korean read is let go";
  }

  const TextLayout after = LayOutText(mixed, {}, {kUnbounded, kUnbounded});
  EXPECT_TRUE(chinese.IsOpen());
  ASSERT_EQ(after.glyphs.size(), before.glyphs.size());
  for (size_t i = 0; i < after.glyphs.size(); ++i) {
    EXPECT_EQ(after.glyphs[i].face, before.glyphs[i].face) << i;
    EXPECT_EQ(after.glyphs[i].id, before.glyphs[i].id) << i;
    EXPECT_EQ(after.glyphs[i].position, before.glyphs[i].position) << i;
  }
  const PlacedGlyph& music = *std::find_if(after.glyphs.begin(), after.glyphs.end(),
                                           [&](const PlacedGlyph& glyph) { return glyph.face == &chinese; });
  EXPECT_FALSE(Rasterise({&chinese, music.id, 32}).coverage.empty());
}

}  // namespace
}  // namespace engine
