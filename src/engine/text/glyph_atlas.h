#pragma once

#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/text/glyph_raster.h"

namespace engine {

// Keeps the glyphs that have been drawn, each rasterised at the very size at which it is shown.
class GlyphAtlas {
 public:
  struct Entry {
    const Texture* page = nullptr;  // null for a glyph without ink
    Rect uv;
    Rect quad;  // in pixels from the glyph's origin
  };

  // Pages are `pageSize` wide and as tall at most; each starts at a quarter of that height and doubles as it fills.
  explicit GlyphAtlas(int pageSize = 1024) : _pageSize(pageSize) {}

  // The entry stays as long as the atlas, but a page that has grown since leaves it: draw with it at once.
  const Entry& Find(const GlyphKey& key);
  // Starts afresh once old sizes and languages have piled up, and lets go of the pages that grew into larger ones.
  // Call it between frames: it ends the pages of the frame before, and after a start afresh all entries.
  void Trim();

 private:
  struct Hash {
    size_t operator()(const GlyphKey& key) const;
  };
  // A row of glyphs of about one height, on the last page.
  struct Shelf {
    int top, height, used;
  };

  Entry Add(GlyphBitmap glyph);
  Shelf& ShelfFor(int width, int height);
  // Makes the last page at least `rows` tall: a copy of it with more rows below, which its entries move to.
  void Grow(int rows);

  int _pageSize;
  std::vector<TexturePtr> _pages;
  // Pages that grew into larger ones this frame, which what it has drawn so far still uses.
  std::vector<TexturePtr> _outgrown;
  std::vector<Shelf> _shelves;
  std::unordered_map<GlyphKey, Entry, Hash> _entries;
};

}  // namespace engine
