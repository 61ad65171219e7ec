#include "engine/text/face.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include <list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

// Asked in this order for a character that a font lacks. One CJK face serves all regions: the shaper picks the
// regional forms by language.
constexpr const char* kFallbackFamilies[] = {"Noto Sans",         "Noto Sans Arabic",     "Noto Sans Thai",
                                             "Noto Sans CJK SC",  "Noto Sans Devanagari", "Noto Sans Symbols",
                                             "Noto Sans Symbols2"};

template <class T, auto kRelease>
using Handle = std::unique_ptr<T, decltype([](T* held) { kRelease(held); })>;

const FcChar8* FcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Finds the system's fonts and opens each the first time that a text needs it.
class FontLibrary {
 public:
  static FontLibrary& Get() {
    static FontLibrary library;
    return library;
  }

  FT_Library Rasteriser() const { return _rasteriser.get(); }
  FcConfig* Config() const { return _config.get(); }

  const Face& FaceFor(const Font& font, char32_t character) {
    Chain& chain = ChainOf(font);
    if (chain.own->Has(character)) return *chain.own;
    const Face*& fallback = chain.fallbacks[character];
    if (!fallback) fallback = &Match(font, character);
    return *fallback;
  }

 private:
  struct Chain {
    Font font;
    const Face* own;
    std::unordered_map<char32_t, const Face*> fallbacks;
  };

  FontLibrary() : _config(FcInitLoadConfigAndFonts()) {
    FT_Library rasteriser = nullptr;
    if (!_config || FT_Init_FreeType(&rasteriser) != 0) throw std::runtime_error("The system's fonts can't be read");
    _rasteriser.reset(rasteriser);
  }

  Chain& ChainOf(const Font& font) {
    for (Chain& chain : _chains) {
      if (chain.font == font) return chain;
    }
    return _chains.emplace_back(Chain{font, &Match(font, U' ')});
  }

  // The user's font preferences are not applied: the game looks the same on every desktop.
  const Face& Match(const Font& font, char32_t character) {
    Handle<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, FcText(std::string(font.family).c_str()));
    for (const char* family : kFallbackFamilies) FcPatternAddString(wanted.get(), FC_FAMILY, FcText(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(font.weight));
    FcPatternAddInteger(wanted.get(), FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(wanted.get(), FC_WIDTH, FC_WIDTH_NORMAL);
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    Handle<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());

    FcResult result;
    Handle<FcPattern, FcPatternDestroy> found(FcFontMatch(_config.get(), wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
      throw std::runtime_error("No font is installed");
    }
    int index = 0;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    std::string path = reinterpret_cast<const char*>(file);
    return _faces.try_emplace({path, index}, path, index).first->second;
  }

  Handle<FcConfig, FcConfigDestroy> _config;
  Handle<FT_LibraryRec_, FT_Done_FreeType> _rasteriser;
  std::map<std::pair<std::string, int>, Face> _faces;
  std::list<Chain> _chains;
};

}  // namespace

Face::Face(const std::string& file, int index) {
  Handle<hb_blob_t, hb_blob_destroy> mapped(hb_blob_create_from_file_or_fail(file.c_str()));
  unsigned int length = 0;
  const char* bytes = mapped ? hb_blob_get_data(mapped.get(), &length) : nullptr;
  if (!bytes || FT_New_Memory_Face(FontLibrary::Get().Rasteriser(), reinterpret_cast<const FT_Byte*>(bytes), length,
                                   index, &_outlines) != 0) {
    throw std::runtime_error("Can't open the font " + file);
  }
  Handle<hb_face_t, hb_face_destroy> face(hb_face_create(mapped.get(), index));
  _shaper = hb_font_create(face.get());
  _file = mapped.release();
}

std::vector<std::string> Face::InstalledFamilies() {
  Handle<FcPattern, FcPatternDestroy> all(FcPatternCreate());
  Handle<FcObjectSet, FcObjectSetDestroy> family(FcObjectSetBuild(FC_FAMILY, nullptr));
  Handle<FcFontSet, FcFontSetDestroy> fonts(FcFontList(FontLibrary::Get().Config(), all.get(), family.get()));
  std::set<std::string> names;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch) {
      names.insert(reinterpret_cast<const char*>(name));
    }
  }
  return {names.begin(), names.end()};
}

Face::~Face() {
  hb_font_destroy(_shaper);
  FT_Done_Face(_outlines);
  hb_blob_destroy(_file);
}

const Face& Face::For(const Font& font, char32_t character) { return FontLibrary::Get().FaceFor(font, character); }

bool Face::Has(char32_t character) const {
  hb_codepoint_t glyph;
  return hb_font_get_nominal_glyph(_shaper, character, &glyph);
}

float Face::UnitsPerEm() const { return _outlines->units_per_EM; }

Rect Face::Ink(uint32_t glyph) const {
  hb_glyph_extents_t extents;
  if (!hb_font_get_glyph_extents(_shaper, glyph, &extents)) return {};
  // The height runs down from the top.
  const Vec2 topLeft(extents.x_bearing, extents.y_bearing), size(extents.width, -extents.height);
  return {Vec2(topLeft.x, topLeft.y - size.y) / UnitsPerEm(), size / UnitsPerEm()};
}

}  // namespace engine
