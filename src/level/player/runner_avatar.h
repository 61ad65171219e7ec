#pragma once

#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"
#include "level/player/runner_clips.h"

namespace marvolune {

// The runner: an articulated figure with its animator, its hit and slash effects, the revive and sting-prop glows,
// and the places that take a weapon, a head decoration and wings. The track puts it on its child "Player".
//
// It stands facing +z, with its feet at its origin. While it shows its weapon it faces the camera, behind it.
Node RunnerAvatar();
// Gives a bare "Player" object all of the above, unless it has it.
void DressRunner(Object& player);
inline constexpr const char* kRunnerAvatarPath = PrefabsPaths::Player;

}  // namespace marvolune
