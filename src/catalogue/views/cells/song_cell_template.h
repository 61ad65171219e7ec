#pragma once

#include "catalogue/song_cell.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// One row of a song list, `height` high and as wide as its list. With the suggestions, it is that much higher.
Node SongCellTemplate(bool withGuessLike, float height = kSongCellHeight);
void AddSongCellTemplates();

}  // namespace marvolune
