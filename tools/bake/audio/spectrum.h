#pragma once

#include <string>

#include "bake/audio/audio.h"

namespace bake {

// The song's spectrum, measured as the game measures a playing song for its spectrum bars (the left side, through
// a Blackman-Harris window), in the file that the game reads beside the song's MP3.
std::string SpectrumTrackOf(const Audio& audio);

}  // namespace bake
