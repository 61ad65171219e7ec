#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
