#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr size_t kMostPages = 8;
// Shelves come in multiples of this many pixels, so that glyphs of nearly one height share them.
constexpr int kShelfStep = 8;
// A page starts at this share of its full height. The menu's few sizes of Latin text fill less than half a page, and
// each row costs its bytes twice: here, and in the rasteriser's copy.
constexpr int kFirstPageShare = 4;

// The height of a page that has `rows` of its shelves, out of `pageSize` at most: a quarter of that, or doubled.
int PageHeightFor(int rows, int pageSize) {
  int height = std::max(pageSize / kFirstPageShare, 1);
  while (height < rows) height *= 2;
  return std::min(height, pageSize);
}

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
  _outgrown.clear();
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
    _pages.push_back(
        std::make_shared<Texture>(Bitmap::Blank(_pageSize, PageHeightFor(height, _pageSize), PixelFormat::Alpha)));
    _shelves.clear();
    top = 0;
  } else if (top + height > _pages.back()->Height()) {
    Grow(top + height);
  }
  return _shelves.emplace_back(Shelf{top, height, 0});
}

void GlyphAtlas::Grow(int rows) {
  const TexturePtr old = _pages.back();
  const int height = PageHeightFor(rows, _pageSize);
  // Rows run from the top, and the width stays: the old rows are the first bytes of the new.
  Bitmap pixels = Bitmap::Blank(_pageSize, height, PixelFormat::Alpha);
  const Bitmap kept = old->Pixels();
  std::copy(kept.bytes.begin(), kept.bytes.end(), pixels.bytes.begin());
  _pages.back() = std::make_shared<Texture>(std::move(pixels));
  // Texture coordinates run from the bottom: a glyph keeps its distance from the top, in a page that many times taller.
  const float share = static_cast<float>(old->Height()) / static_cast<float>(height);
  for (auto& [key, entry] : _entries) {
    if (entry.page != old.get()) continue;
    entry.page = _pages.back().get();
    entry.uv = {{entry.uv.min.x, 1 - (1 - entry.uv.min.y) * share}, {entry.uv.size.x, entry.uv.size.y * share}};
  }
  _outgrown.push_back(old);
}

}  // namespace engine
