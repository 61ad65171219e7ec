#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

// One font file, opened for shaping and for rasterising. Faces never change and last as long as the process.
class Face {
 public:
  Face(const std::string& file, int index);
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face();

  // The face that draws `character` in `font`: the font's own if it can, else the closest that is installed.
  static const Face& For(const Font& font, char32_t character);
  // The families of every font installed on the machine, each once, in alphabetical order.
  static std::vector<std::string> InstalledFamilies();
  // Reads the system's configuration of fonts on a thread of its own, a few milliseconds of work: a face asked for
  // meanwhile waits for what is left of it. Later calls do nothing.
  static void PrepareSystemFonts();

  bool Has(char32_t character) const;
  // Shapes in font units.
  hb_font_t* Shaper() const { return _shaper; }
  float UnitsPerEm() const;
  // Around the outline of a glyph, in ems from its origin, y up; of no size for a blank.
  Rect Ink(uint32_t glyph) const;
  FT_FaceRec_* Outlines() const { return _outlines; }

 private:
  // The file is read, not mapped: the outlines a glyph at a time, and the shaper's tables (all but the outlines) once
  // each. A mapped file keeps every page that was read, and those around it, in the game's memory: megabytes for a
  // few hundred glyphs of a font of Chinese, Japanese and Korean, whose outlines alone weigh 16 MB.
  struct File;
  std::unique_ptr<File> _file;
  hb_font_t* _shaper = nullptr;
  FT_FaceRec_* _outlines = nullptr;
  // Each glyph's box, read from its outline the first time that it is asked for: a layout asks for it every time.
  mutable std::unordered_map<uint32_t, Rect> _inks;
};

}  // namespace engine
