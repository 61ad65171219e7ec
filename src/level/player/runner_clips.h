#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"
#include "kit/prelude.h"

namespace marvolune {

// The runner's clips and the states that play them: the fall onto the track, the weapon preview, the turn, the run, the
// deaths, the revive and the eight victory poses on the first layer; the cuts on the upper-body layer.
std::shared_ptr<const AnimatorController> RunnerController();

}  // namespace marvolune
