#pragma once

#include <string>
#include <string_view>

#include "bake/audio/audio.h"

namespace bake {

// The file begins with a gapless header, so a decoder gives back exactly as many frames, at the same times.
std::string EncodeMp3(const Audio& audio);
// Peaks beyond full scale are kept, so that they can be measured.
Audio DecodeMp3(std::string_view file);

}  // namespace bake
