#pragma once

#include <optional>
#include <vector>

#include "drive/driver.h"
#include "level/game_state.h"

namespace engine {
class Camera;
}

namespace drive {

// What stands ahead on the track, in world units.
struct TrackObject {
  float x, z;
};

// Where the runner should be steered to now: into the lane, or between the two lanes, of the next cubes, unless a
// sting stands in the way. Then it keeps clear, and goes on once the way is free. `step` is how far it runs in a frame.
float PlanSteer(float x, float z, float step, const std::vector<TrackObject>& cubes,
                const std::vector<TrackObject>& stings);

// The state of the run, while a level is on.
std::optional<marvolune::GameState> RunState();
// What is still to be met ahead of `z`: the cubes not cut yet, and the stings.
void LookAhead(float z, std::vector<TrackObject>& cubes, std::vector<TrackObject>& stings);
// How far a finger goes, in pixels, to move the runner `dx` world units sideways, as `camera` sees it.
float SteerPixels(const engine::Camera& camera, engine::Vec3 runner, float dx);

enum class PlayStyle { Perfect, Idle };

// From the ready screen, or from where the run stands, to the run's end, by pointer events alone; or for `seconds`
// only, so that a picture can be taken on the way. A perfect run that meets a sting throws.
void Play(Driver& driver, PlayStyle style, std::optional<double> seconds = std::nullopt);
// From the ready screen, or from where the run stands, into the lane of the next sting, and stops `lead` seconds
// before the runner would reach it: for a picture of a sting about to kill. Throws if none comes.
void MeetSting(Driver& driver, double lead);

}  // namespace drive
