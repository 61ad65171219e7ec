#include "engine/text/face.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <hb.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>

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
  // What `use` gives for the library, or 0 if no face has been asked for yet: reading the system's fonts only to find
  // none open would be a waste.
  template <class Use>
  static int IfMade(Use use) {
    return made.load() ? use(Get()) : 0;
  }

  int LetGoOfIdle(double now) {
    int closed = 0;
    for (const auto& [file, face] : _faces) closed += face.LetGoIfIdle(now);
    return closed;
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
    made = true;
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

  static inline std::atomic<bool> made = false;
  Handle<FcConfig, FcConfigDestroy> _config;
  Handle<FT_LibraryRec_, FT_Done_FreeType> _rasteriser;
  std::map<std::pair<std::string, int>, Face> _faces;
  std::list<Chain> _chains;
};

// A table of the face for the shaper, read whole from the file through the outlines' face, which knows where each
// table of a collection's face lies. The shaper keeps what it asked for as long as the face lasts.
hb_blob_t* ReadTable(hb_face_t*, hb_tag_t tag, void* outlines) {
  const auto face = static_cast<FT_Face>(outlines);
  FT_ULong length = 0;
  if (tag == 0 || FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) return nullptr;
  auto* bytes = static_cast<FT_Byte*>(std::malloc(length));
  if (!bytes) return nullptr;
  if (FT_Load_Sfnt_Table(face, tag, 0, bytes, &length) != 0) {
    std::free(bytes);
    return nullptr;
  }
  return hb_blob_create(reinterpret_cast<const char*>(bytes), length, HB_MEMORY_MODE_WRITABLE, bytes, std::free);
}

// The box around a glyph's outline and its control points, in font units, from the outlines: the shaper's own would
// read the outlines' table whole. It is the box that the shaper gives, to the unit, in every font the game uses.
hb_bool_t OutlineBox(hb_font_t*, void* outlines, hb_codepoint_t glyph, hb_glyph_extents_t* extents, void*) {
  const auto face = static_cast<FT_Face>(outlines);
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
  FT_BBox box{};
  if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Get_CBox(&face->glyph->outline, &box);
  *extents = {.x_bearing = static_cast<hb_position_t>(box.xMin),
              .y_bearing = static_cast<hb_position_t>(box.yMax),
              .width = static_cast<hb_position_t>(box.xMax - box.xMin),
              .height = static_cast<hb_position_t>(box.yMin - box.yMax)};
  return true;
}

hb_font_funcs_t* OutlineBoxes() {
  static hb_font_funcs_t* const funcs = [] {
    hb_font_funcs_t* made = hb_font_funcs_create();
    hb_font_funcs_set_glyph_extents_func(made, OutlineBox, nullptr, nullptr);
    hb_font_funcs_make_immutable(made);
    return made;
  }();
  return funcs;
}

}  // namespace

// The font's file, open for reading, with the last few blocks read: FreeType reads a glyph in small pieces, a few bytes
// each from the outlines' index, the outline itself and the advances, and most of them lie beside the one before.
struct Face::File {
  static constexpr unsigned long kBlockBytes = 4096;
  static constexpr int kBlocks = 4;
  struct Block {
    unsigned long start = 0, length = 0;
    std::array<unsigned char, kBlockBytes> bytes;
  };

  explicit File(const std::string& path) : descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) return;
    stream.size = static_cast<unsigned long>(status.st_size);
    stream.descriptor.pointer = this;
    stream.read = Read;
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (descriptor >= 0) close(descriptor);
  }

  bool IsOpen() const { return descriptor >= 0 && stream.read; }

  // `count` bytes at `offset`, or with none, a seek that succeeds within the file.
  static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    File& file = *static_cast<File*>(stream->descriptor.pointer);
    if (count == 0) return offset <= stream->size ? 0 : 1;
    if (count > kBlockBytes / 2) return file.ReadAt(offset, buffer, count);
    for (const Block& block : file.blocks) {
      if (offset >= block.start && offset + count <= block.start + block.length) {
        std::memcpy(buffer, block.bytes.data() + (offset - block.start), count);
        return count;
      }
    }
    Block& block = file.blocks[file.next];
    file.next = (file.next + 1) % kBlocks;
    block.start = offset;
    block.length = file.ReadAt(offset, block.bytes.data(), kBlockBytes);
    const unsigned long given = std::min(count, block.length);
    std::memcpy(buffer, block.bytes.data(), given);
    return given;
  }

  unsigned long ReadAt(unsigned long offset, unsigned char* buffer, unsigned long count) const {
    const ssize_t read = pread(descriptor, buffer, count, static_cast<off_t>(offset));
    return read < 0 ? 0 : static_cast<unsigned long>(read);
  }

  int descriptor;
  FT_StreamRec stream{};
  std::array<Block, kBlocks> blocks{};
  int next = 0;
};

Face::Face(const std::string& file, int index) : _path(file), _index(index) {
  Open();
  _unitsPerEm = _outlines->units_per_EM;
}

void Face::Open() const {
  _usedSinceLook = true;
  if (_outlines) return;
  _file = std::make_unique<File>(_path);
  FT_Open_Args arguments{.flags = FT_OPEN_STREAM, .stream = &_file->stream};
  if (!_file->IsOpen() || FT_Open_Face(FontLibrary::Get().Rasteriser(), &arguments, _index, &_outlines) != 0) {
    _outlines = nullptr;
    _file.reset();
    throw std::runtime_error("Can't open the font " + _path);
  }
  Handle<hb_face_t, hb_face_destroy> face(hb_face_create_for_tables(ReadTable, _outlines, nullptr));
  hb_face_set_index(face.get(), _index);
  hb_face_set_upem(face.get(), _outlines->units_per_EM);
  hb_face_set_glyph_count(face.get(), static_cast<unsigned>(_outlines->num_glyphs));
  Handle<hb_font_t, hb_font_destroy> tables(hb_font_create(face.get()));
  // Everything from the tables, but the boxes around glyphs from the outlines.
  _shaper = hb_font_create_sub_font(tables.get());
  hb_font_set_funcs(_shaper, OutlineBoxes(), _outlines, nullptr);
}

void Face::Close() const {
  hb_font_destroy(std::exchange(_shaper, nullptr));
  FT_Done_Face(std::exchange(_outlines, nullptr));
  _file.reset();
}

bool Face::LetGoIfIdle(double now) const {
  if (!_outlines) return false;
  if (std::exchange(_usedSinceLook, false) || _lastUsed < 0) {
    _lastUsed = now;
    return false;
  }
  if (now - _lastUsed < kIdleSeconds) return false;
  Close();
  return true;
}

hb_font_t* Face::Shaper() const {
  Open();
  return _shaper;
}

FT_FaceRec_* Face::Outlines() const {
  Open();
  return _outlines;
}

void Face::PrepareSystemFonts() {
  // Waited for at exit, should the program end before it is over. A failure is met again by the first face.
  static const std::future<void> preparing = std::async(std::launch::async, [] { FontLibrary::Get(); });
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

Face::~Face() { Close(); }

int Face::LetGoOfIdle(double now) {
  return FontLibrary::IfMade([&](FontLibrary& library) { return library.LetGoOfIdle(now); });
}

const Face& Face::For(const Font& font, char32_t character) { return FontLibrary::Get().FaceFor(font, character); }

bool Face::Has(char32_t character) const {
  hb_codepoint_t glyph;
  return hb_font_get_nominal_glyph(Shaper(), character, &glyph);
}

Rect Face::Ink(uint32_t glyph) const {
  const auto known = _inks.find(glyph);
  if (known != _inks.end()) return known->second;
  hb_glyph_extents_t extents;
  if (!hb_font_get_glyph_extents(Shaper(), glyph, &extents)) return _inks[glyph] = {};
  // The height runs down from the top.
  const Vec2 topLeft(extents.x_bearing, extents.y_bearing), size(extents.width, -extents.height);
  return _inks[glyph] = {Vec2(topLeft.x, topLeft.y - size.y) / UnitsPerEm(), size / UnitsPerEm()};
}

}  // namespace engine
