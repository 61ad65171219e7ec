#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Face;

// One picture of a glyph. Lengths are pixels. An outline is the glyph spread; a glow or a soft shadow is it blurred.
struct GlyphKey {
  const Face* face;
  uint32_t id;
  float size;
  float spread = 0;
  int blur = 0;

  bool operator==(const GlyphKey&) const = default;
};

struct GlyphBitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> coverage;  // rows from the top
  Rect quad;                      // where it is drawn, in pixels from the glyph's origin
};

// The picture has a clear border, so that it can be filtered at any position.
GlyphBitmap Rasterise(const GlyphKey& key);

}  // namespace engine
