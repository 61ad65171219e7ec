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

  explicit GlyphAtlas(int pageSize = 1024) : _pageSize(pageSize) {}

  const Entry& Find(const GlyphKey& key);
  // Starts afresh once old sizes and languages have piled up. Call it between frames: it ends all entries.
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

  int _pageSize;
  std::vector<TexturePtr> _pages;
  std::vector<Shelf> _shelves;
  std::unordered_map<GlyphKey, Entry, Hash> _entries;
};

}  // namespace engine
