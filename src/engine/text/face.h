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

// One font file, opened for shaping and for rasterising. Faces never change and last as long as the process; one that
// no text has used for a while closes its file and lets go of what it read from it, and opens it again when a text
// needs it: the faces of other scripts that the list of languages shows are not carried through the rest of the game.
class Face {
 public:
  // Unused for this long, by the clock given to `LetGoOfIdle`. Opening a face again takes a few milliseconds (2.6 to
  // 4 for the fonts of Chinese, Japanese and Korean and of Arabic together), which a screen that has changed no text
  // for half a minute can spare in the frame that next does.
  static constexpr double kIdleSeconds = 30;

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
  // Between frames, at `now` in seconds by a steady clock: closes the faces that have not been used for
  // `kIdleSeconds`. Gives how many it closed.
  static int LetGoOfIdle(double now);

  bool Has(char32_t character) const;
  // Shapes in font units.
  hb_font_t* Shaper() const;
  float UnitsPerEm() const { return _unitsPerEm; }
  // Around the outline of a glyph, in ems from its origin, y up; of no size for a blank.
  Rect Ink(uint32_t glyph) const;
  FT_FaceRec_* Outlines() const;
  bool IsOpen() const { return _outlines != nullptr; }
  // For `LetGoOfIdle`: closes the face if it has gone unused for `kIdleSeconds` by `now`; whether it did.
  bool LetGoIfIdle(double now) const;

 private:
  void Open() const;
  void Close() const;

  // The file is read, not mapped: the outlines a glyph at a time, and the shaper's tables (all but the outlines) once
  // each. A mapped file keeps every page that was read, and those around it, in the game's memory: megabytes for a
  // few hundred glyphs of a font of Chinese, Japanese and Korean, whose outlines alone weigh 16 MB.
  struct File;
  std::string _path;
  int _index;
  float _unitsPerEm = 0;
  mutable std::unique_ptr<File> _file;
  mutable hb_font_t* _shaper = nullptr;
  mutable FT_FaceRec_* _outlines = nullptr;
  mutable bool _usedSinceLook = true;
  mutable double _lastUsed = -1;  // by the clock of `LetGoOfIdle`; not yet looked at
  // Each glyph's box, read from its outline the first time that it is asked for: a layout asks for it every time.
  mutable std::unordered_map<uint32_t, Rect> _inks;
};

}  // namespace engine
