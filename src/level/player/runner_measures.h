#pragma once

#include "engine/core/math.h"
#include "level/track/track_measures.h"

// How the runner moves, and how its camera stands. Lengths are track units, times seconds, angles degrees.
namespace marvolune::runner {

inline constexpr float kMilliSpeed = track::kSpeed / 1000;  // units a millisecond
inline constexpr float kComeInSpeed = 4;                    // of the fall onto the track
inline constexpr float kMinZoom = 0.1f;
inline constexpr float kStandardScreenWidth = 750;  // pixels, for which a drag moves the runner as far as the finger
inline constexpr float kSteerLimit = track::kOuterLaneX;
inline constexpr float kHipHeight = 0.92f;  // of the runner's figure, above its feet

// Camera poses: local places and angles of the main camera, and horizontal fields of view.
inline constexpr Vec3 kBornCamPos{0, 1.7f, 6.19f}, kBornCamRotation{15.58f, 0, 0};
inline constexpr Vec3 kGameCamPos{0, 5.537f, 6.93f}, kGameCamStartRotation{38, 0, 0};
inline constexpr Vec3 kStorePreviewCamPos{0, 1.46f, 6.19f}, kStorePreviewCamRotation{15.34f, 0, 0};
inline constexpr Vec3 kCompleteCamRotation{15.315f, 0, 0};
inline constexpr float kGameCamStartFov = 40, kGamingCamFov = 83, kGameOverFov = 80, kEndFov = 40;
inline constexpr float kGameOverCamPosY = 3.12f, kGameOverCamEulerX = 40, kGameOverCamPosZOffset = -0.7423f;
inline constexpr float kCameraOffsetY = 5.41f, kCameraOffsetZ = -3.39f;  // of the follow, from the runner
inline constexpr float kStartMoveTime = 0.2f, kStoreOpenMoveTime = 0.5f, kStoreCloseMoveTime = 0.7f;
inline constexpr float kGameOverMoveTime = 0.2f;
// Focal lengths, or minus fields of view, for the sky's camera.
inline constexpr float kSkyPhoneStart = 33, kSkyPadStart = -94, kSkyEnd = -78, kSkyGameOver = 33;

// Camera shakes: seconds, jolts a second, level.
struct Shake {
  float seconds, fps, level;
};
inline constexpr Shake kAttackShake{0.15f, 60, 3}, kDeadShake{0.5f, 60, 7}, kRevivalShake{0.3f, 60, 5};

inline constexpr float kReviveHeight = 5;
inline constexpr Vec3 kReviveGravity{0, -45, 0}, kNormalGravity{0, -9.8f, 0};
inline constexpr double kReviveFallTime = 0.1, kReviveLandTime = 1;
inline constexpr double kFinishAnimTime = 1;  // from the end pose to the result

// Viewers of a story level's live stream.
inline constexpr int kCutCubeGrowUpNum = 5, kCutJiuCaiGrowUpNum = 2, kCutStingGrowUpNum = 7, kMissCubeDecreaseNum = 3;
inline constexpr int kEachSecNum = 7;
inline constexpr float kMaxLoseRate = 0.05f, kMaxGrowUpRate = 0.5f;

}  // namespace marvolune::runner
