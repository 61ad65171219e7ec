#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/text/text_layout.h"

namespace engine {
namespace {

TEST(GlyphAtlas, GlyphsKeepTheirPixelsAsPagesFillUp) {
  constexpr int kPage = 128;
  GlyphAtlas atlas(kPage);
  std::vector<GlyphKey> keys;
  for (const PlacedGlyph& glyph : LayOutText("Marvolune 音楽", {}, {kUnbounded, kUnbounded}).glyphs) {
    keys.push_back({glyph.face, glyph.id, 18});
    keys.push_back({glyph.face, glyph.id, 30, 2, 6});
  }
  std::set<const Texture*> pages;
  for (const GlyphKey& key : keys) pages.insert(atlas.Find(key).page);
  EXPECT_GT(pages.size(), 1u);

  for (const GlyphKey& key : keys) {
    const GlyphAtlas::Entry& entry = atlas.Find(key);
    const Bitmap page = entry.page->Pixels();
    const GlyphBitmap expected = Rasterise(key);
    const int left = RoundToInt(entry.uv.min.x * kPage), top = RoundToInt((1 - entry.uv.Max().y) * kPage);
    std::vector<uint8_t> stored;
    for (int y = 0; y < expected.height; ++y) {
      std::copy_n(&page.bytes[page.Offset(left, top + y)], expected.width, std::back_inserter(stored));
    }
    EXPECT_EQ(stored, expected.coverage);
  }
}

// A page costs its rows twice, here and in the rasteriser: a few glyphs take a quarter of one, and it doubles as
// they come, up to its full height, before the next page starts.
TEST(GlyphAtlas, PagesStartAtAQuarterAndDoubleAsTheyFill) {
  constexpr int kPage = 128;
  GlyphAtlas atlas(kPage);
  const std::vector<PlacedGlyph> glyphs = LayOutText("Marvolune 音楽", {}, {kUnbounded, kUnbounded}).glyphs;
  const GlyphAtlas::Entry& first = atlas.Find({glyphs[0].face, glyphs[0].id, 12});
  EXPECT_EQ(first.page->Width(), kPage);
  EXPECT_EQ(first.page->Height(), kPage / 4);

  // Glyphs two shelves of the small page tall each: the first page doubles to its full height, then a second starts.
  std::vector<int> heights;
  for (const PlacedGlyph& glyph : glyphs) {
    const Texture* page = atlas.Find({glyph.face, glyph.id, 40}).page;
    if (heights.empty() || heights.back() != page->Height()) heights.push_back(page->Height());
  }
  const auto full = std::ranges::find(heights, kPage);
  ASSERT_NE(full, heights.end());
  EXPECT_TRUE(std::is_sorted(heights.begin(), full + 1));
  ASSERT_NE(full + 1, heights.end());
  EXPECT_LT(full[1], kPage);
}

}  // namespace
}  // namespace engine
