#pragma once

#include "bake/audio/orchestra.h"
#include "bake/music/arranger.h"

namespace bake {

inline constexpr double kSongLoudness = -14;  // LUFS

// The finished recording: beat 0 is its first frame, and it ends as the last chord dies away.
Audio Mix(const Score& score, const Arrangement& arrangement, Orchestra& orchestra);

}  // namespace bake
