/*
 * Plans one job per song that fills the placeholders of a shared SVG frame with the song's picture
 * and colours, rasterises the result and encodes it as a JPEG. The same bytes go out twice, plain
 * and zipped.
 */
#include "bake/covers/covers.h"

#include <fmt/format.h>

#include "bake/files.h"
#include "bake/levels/lighting.h"
#include "bake/picture.h"
#include "bake/songs/song_file.h"

namespace bake {
namespace {

// The search goes on after the inserted text, so a replacement that itself holds the placeholder
// is not expanded again.
void Replace(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string DrawCover(const Path& frame, const Path& picture, const Palette& palette) {
  std::string svg = ReadFile(frame);
  // The picture goes in first, so that $a, $b and $c inside it take the song's colours too.
  Replace(svg, "$picture", ReadFile(picture));
  Replace(svg, "$a", palette[0]);
  Replace(svg, "$b", palette[1]);
  Replace(svg, "$c", palette[2]);
  return EncodeJpeg(RasteriseSvg(svg, picture, kCoverSide, kCoverSide), 92);
}

}  // namespace

void PlanCovers(Plan& plan) {
  const Path folder = plan.content / "songs/covers";
  const Path frame = folder / "frame.svg";
  for (const SongFile& song : ListSongs(plan)) {
    const Path picture = folder / song.path.filename().replace_extension(".svg");
    // Captures by value, so that the job depends on no variable of this loop.
    const auto draw = [=](Outputs& outputs) {
      const Palette palette = ReadPalette(ReadSheet(song.path).Head().Get("colors"));
      const std::string cover = DrawCover(frame, picture, palette);
      outputs.Add(fmt::format("thumbs/level{}_thumb.jpg", song.id), cover);
      outputs.Add(fmt::format("{}{}{}", kBundleFolder, kThumbBundle, song.id),
                  Zip({{fmt::format("{}Image/level{}_thumb.jpg", kAssetPrefix, song.id), cover}}));
    };
    plan.Add({.name = plan.NameOf(picture), .inputs = {song.path, frame, picture}, .run = draw});
  }
}

}  // namespace bake
