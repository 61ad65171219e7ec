#include "engine/text/face.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/text/text_layout.h"

namespace engine {
namespace {

// How many times each font file is mapped into this process.
std::map<std::string, int> MappedFontFiles() {
  std::map<std::string, int> files;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const size_t path = line.find('/');
    if (path == std::string::npos) continue;
    const std::string file = line.substr(path);
    for (const char* kind : {".ttf", ".otf", ".ttc"}) {
      if (file.ends_with(kind)) ++files[file];
    }
  }
  return files;
}

// A face's shaping and its outlines read the one mapping of its file: a font of Chinese, Japanese and Korean mapped
// twice counts the pages that each has read twice in the game's memory.
TEST(Face, MapsItsFileOnce) {
  const TextLayout layout = LayOutText("Marvolune 音楽 مرحبا", {}, {kUnbounded, kUnbounded});
  std::map<const Face*, int> faces;
  for (const PlacedGlyph& glyph : layout.glyphs) ++faces[glyph.face];
  ASSERT_GE(faces.size(), 2u);  // Latin and CJK at least, each from a file of its own

  const std::map<std::string, int> files = MappedFontFiles();
  ASSERT_FALSE(files.empty());
  for (const auto& [file, mappings] : files) EXPECT_EQ(mappings, 1) << file;
  for (const auto& [face, glyphs] : faces) EXPECT_GT(face->UnitsPerEm(), 0);
}

}  // namespace
}  // namespace engine
