#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

// The states of an animator and the ways between them. One is shared by all the animators that use it.
struct AnimatorController {
  struct Transition {
    std::string from;  // empty: any state
    std::string to;
    // A trigger, which the transition uses up, or a flag. Empty: the end of the state's clip.
    std::string on;
    float blendSeconds = 0;
  };

  // Each layer is in one state at a time, and overrides the layers before it where its clip has tracks.
  struct Layer {
    std::string name;
    // A state is a clip, and goes by its name. The layer starts in the first.
    std::vector<AnimationClip> states;
    // The first that applies is taken.
    std::vector<Transition> transitions;
    float weight = 1;
  };

  std::vector<Layer> layers;
};

}  // namespace engine
