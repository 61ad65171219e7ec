#pragma once

#include "bake/audio/audio.h"

namespace bake {

void HighPass(Audio& audio, double hertz);
// The repeats alone, passing from side to side and growing darker.
Audio Echo(const Audio& dry, double delaySeconds);
// The hall's answer alone; it falls by 60 dB in `decaySeconds`.
Audio Reverb(const Audio& dry, double decaySeconds);
// Turns the level down just ahead of every peak that would pass `ceiling`, without delaying the signal.
void Limit(Audio& audio, float ceiling);

}  // namespace bake
