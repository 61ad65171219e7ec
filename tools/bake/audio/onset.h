#pragma once

#include "bake/audio/audio.h"

namespace bake {

// The time, in seconds, of the clearest start of a sound within `reach` seconds of `time`.
double ClearestOnset(const Audio& audio, double time, double reach);

}  // namespace bake
