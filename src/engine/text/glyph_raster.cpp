/*
 * Renders one glyph of a face to a coverage picture. The outline is sized, spread if asked,
 * stretched sideways when small, rendered by FreeType, and copied into a border wide enough for
 * the blur that follows. A glyph that cannot be loaded or has no ink gives an empty bitmap.
 */
#include "engine/text/glyph_raster.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/text/face.h"

namespace engine {
namespace {

// Small glyphs get two texels for each pixel across, so that they stay sharp and evenly spaced between pixels.
constexpr float kOversampleBelowPixels = 48;
// Three box blurs in a row are close to a Gaussian one.
constexpr int kBlurPasses = 3;

FT_F26Dot6 ToFixed(float pixels) { return RoundToInt(pixels * 64); }

// Swaps the glyph for its outer border and frees the old one, hence the reference. Without a
// stroker the glyph stays as it was.
void Spread(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

// Blurs the rows and turns them into columns: two calls blur both ways.
void BlurAndTranspose(GlyphBitmap& bitmap, int radius) {
  std::vector<uint8_t> result(bitmap.coverage.size());
  for (int y = 0; y < bitmap.height; ++y) {
    auto at = [&](int x) { return x >= 0 && x < bitmap.width ? bitmap.coverage[y * bitmap.width + x] : 0; };
    int sum = 0;
    // A running sum over 2 * radius + 1 texels, started early so that the window is full at x = 0.
    // With radius 1, a row of 0 90 0 becomes 30 30 30.
    for (int x = -radius; x < bitmap.width; ++x) {
      sum += at(x + radius) - at(x - radius - 1);
      if (x >= 0) result[x * bitmap.height + y] = static_cast<uint8_t>(sum / (2 * radius + 1));
    }
  }
  bitmap.coverage = std::move(result);
  std::swap(bitmap.width, bitmap.height);
}

GlyphBitmap Padded(const FT_BitmapGlyphRec& glyph, int border, int oversample) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{static_cast<int>(source.width) + 2 * border, static_cast<int>(source.rows) + 2 * border};
  bitmap.coverage.resize(bitmap.width * bitmap.height);
  for (int y = 0; y < static_cast<int>(source.rows); ++y) {
    std::copy_n(source.buffer + y * source.pitch, source.width, &bitmap.coverage[(y + border) * bitmap.width + border]);
  }
  const Vec2 texel(1.0f / oversample, 1);
  // The quad's lower left corner, y up: 10 rows with top 8 and border 1 make a height of 12 and a
  // bottom of 8 + 1 - 12 = -3. Only x shrinks by the oversampling.
  bitmap.quad = {Vec2(glyph.left - border, glyph.top + border - bitmap.height) * texel,
                 Vec2(bitmap.width, bitmap.height) * texel};
  return bitmap;
}

}  // namespace

GlyphBitmap Rasterise(const GlyphKey& key) {
  FT_Face face = key.face->Outlines();
  FT_Glyph glyph = nullptr;
  if (FT_Set_Char_Size(face, 0, ToFixed(key.size), 0, 0) != 0 ||
      FT_Load_Glyph(face, key.id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return {};
  }
  if (key.spread > 0) Spread(glyph, key.spread);
  const int oversample = key.blur == 0 && key.size < kOversampleBelowPixels ? 2 : 1;
  constexpr FT_Fixed kOne = 1 << 16;
  FT_Matrix stretch{oversample * kOne, 0, 0, kOne};
  FT_Glyph_Transform(glyph, &stretch, nullptr);

  // Rounded up, so a blur of 4 gives radius 2 and a border of 1 + 2 * 3 = 7: the passes spread ink
  // by 6 texels and leave one clear.
  const int radius = (key.blur + kBlurPasses - 1) / kBlurPasses;
  GlyphBitmap bitmap;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    if (rendered.bitmap.width > 0) bitmap = Padded(rendered, 1 + radius * kBlurPasses, oversample);
  }
  FT_Done_Glyph(glyph);
  // An even number of transposes restores width and height, which the quad relies on.
  for (int pass = 0; radius > 0 && pass < 2 * kBlurPasses; ++pass) BlurAndTranspose(bitmap, radius);
  return bitmap;
}

}  // namespace engine
