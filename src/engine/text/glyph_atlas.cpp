#include "engine/text/glyph_atlas.h"

#include <utility>

namespace engine {
namespace {

constexpr size_t kMostPages = 8;
// Shelves come in multiples of this many pixels, so that glyphs of nearly one height share them.
constexpr int kShelfStep = 8;

}  // namespace

size_t GlyphAtlas::Hash::operator()(const GlyphKey& key) const {
  size_t hash = reinterpret_cast<size_t>(key.face);
  for (size_t part : {size_t{key.id}, static_cast<size_t>(key.size * 64), static_cast<size_t>(key.spread * 64),
                      static_cast<size_t>(key.blur)}) {
    hash = hash * 1000003 + part;
  }
  return hash;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphKey& key) {
  auto [found, isNew] = _entries.try_emplace(key);
  if (isNew) found->second = Add(Rasterise(key));
  return found->second;
}

void GlyphAtlas::Trim() {
  if (_pages.size() > kMostPages) *this = GlyphAtlas(_pageSize);
}

GlyphAtlas::Entry GlyphAtlas::Add(GlyphBitmap glyph) {
  if (glyph.coverage.empty() || glyph.width > _pageSize || glyph.height > _pageSize) return {};
  Shelf& shelf = ShelfFor(glyph.width, glyph.height);
  const int left = std::exchange(shelf.used, shelf.used + glyph.width);
  Texture& page = *_pages.back();
  page.Write(left, shelf.top, {glyph.width, glyph.height, PixelFormat::Alpha, std::move(glyph.coverage)});
  return {&page, page.UvOf(left, shelf.top, glyph.width, glyph.height), glyph.quad};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  height = std::min((height + kShelfStep - 1) / kShelfStep * kShelfStep, _pageSize);
  for (Shelf& shelf : _shelves) {
    if (shelf.height == height && shelf.used + width <= _pageSize) return shelf;
  }
  int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
  if (_pages.empty() || top + height > _pageSize) {
    _pages.push_back(std::make_shared<Texture>(Bitmap::Blank(_pageSize, _pageSize, PixelFormat::Alpha)));
    _shelves.clear();
    top = 0;
  }
  return _shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace engine
