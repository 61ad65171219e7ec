#pragma once

#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace marvolune {

// How a reward lands: a burst, then eight ticks 0.05 s apart from 0.7 s on. Both are paths below the game's sound
// folder, played once each on the audio source at or above `host`; the ticks end with `host`.
void PlayRewardLanding(Component& host, const char* burst, const char* tick);

// One sound, a path below the game's sound folder, played once on the audio source at or above `host`.
void PlaySoundOnce(Component& host, const char* sound);

}  // namespace marvolune
