/*
 * Loads sheets and lists the scores, holding their file names to an unbroken numbering.
 */
#include "bake/songs/song_file.h"

#include <fmt/format.h>

#include "bake/files.h"

namespace bake {

Sheet ReadSheet(const Path& file) { return Sheet(ReadFile(file), file.string()); }

std::vector<SongFile> ListSongs(const Plan& plan) {
  std::vector<SongFile> songs;
  for (const Path& path : plan.Files("songs/scores", ".song")) {
    // Counts on the sorted file list: after two songs the next name must start with "03-", so a
    // gap or a duplicate throws.
    const int id = static_cast<int>(songs.size()) + 1;
    if (!path.filename().string().starts_with(fmt::format("{:02}-", id))) {
      throw Error(path, fmt::format("the next song's number is {:02}", id));
    }
    songs.push_back({id, path});
  }
  return songs;
}

Difficulty ReadDifficulty(const Sheet& song) {
  const Sheet::Line& line = song.Head().Get("difficulty");
  return static_cast<Difficulty>(line.Choice(line.Word(0), kDifficultyNames));
}

}  // namespace bake
