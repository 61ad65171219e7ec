#pragma once

#include "engine/core/math.h"
#include "kit/prelude.h"

// What the scene pieces, their views and the camera agree on.
namespace marvolune::scenery {

// Only the sky camera draws this layer: what lies on it stays put however far the runner goes.
inline constexpr int kSkyLayer = 9;

// Which of the level's ambient colours each shared material takes, by its place in the registry.
enum AmbientSlot : int {
  kNeonMat = 0,         // the scene's main trim, colour 0
  kAccentMat = 1,       // a trim that keeps its own colour
  kRunnerMat = 2,       // the runner's glow, colour 2
  kBeamMat = 3,         // the fixed lasers' shafts, plain colour 4
  kGroundMat = 4,       // the lines on the ground, colour 3
  kSkyGlowMat = 5,      // far glows that keep their own colour
  kSkylineMat = 6,      // the trim of the scenery beside the track, colour 6
  kBarsMat = 7,         // the spectrum bars, plain colour 8
  kLightRowMat = 8,     // the streaming lights, colour 7
  kTrackLaserMat = 9,   // the lights along the track's edges, colour 1
  kReviveMat = 10,      // the revive's flash, tinted by the runner
  kStageMat = 11,       // the rhythm stage's rings, own colour
  kSnowMat = 12,        // drifting specks, own colour
  kReviveRingMat = 13,  // the revive's ring, tinted by the runner
  kAmbientMatCount = 14,
};

// Of the other list: the special scene's laser, track-laser and road materials.
enum OtherSlot : int { kOtherLaserMat = 0, kOtherTrackMat = 1, kOtherRoadMat = 2, kOtherMatCount = 3 };

// How far ahead of the runner the rhythm thing travels, and how the light rows ride along.
inline constexpr float kRhythmAhead = 242;
inline constexpr float kLightRowAhead = 25;

}  // namespace marvolune::scenery
