#pragma once

#include "engine/core/math.h"
#include "engine/inject/view.h"
#include "kit/prelude.h"
#include "level/game_state.h"

namespace engine {
class Camera;
}

namespace marvolune {

class IConfigModel;
class IGameStateModel;
class IRunModel;
enum class RenderQuality;
struct EndEntitySignal;
struct PlayerMoveSignal;
struct PlayerShakeCameraSignal;
struct ShakeCameraignal;
struct SkyCamPhysicalSignal;
struct UpdateRenderQualitySignal;

// The poses of the level's camera, local to its parent. Angles are Euler degrees; fields of view are horizontal.
namespace CameraPoses {
inline constexpr Vec3 BornCamPos{0, 1.7f, 6.19f}, BornCamRotation{15.58f, 0, 0};
inline constexpr Vec3 GameCamPos{0, 5.537f, 6.93f}, GameCamStartRotation{38, 0, 0};
inline constexpr Vec3 StorePreviewCamPos{0, 1.46f, 6.19f}, StorePreviewCamRotation{15.34f, 0, 0};
inline constexpr Vec3 CompleteCamRotation{15.315f, 0, 0};
inline constexpr float GameCamStartFov = 40, GamingCamFov = 83, GameOverFov = 80;
inline constexpr float GameOverCamPosY = 3.12f, GameOverCamEulerX = 40, GameOverCamPosZOffset = -0.7423f;
inline constexpr float CameraOffsetY = 5.41f, CameraOffsetZ = -3.39f;  // behind and above the runner
inline constexpr float StartMoveSeconds = 0.2f, GameOverMoveSeconds = 0.2f;
inline constexpr float TabletSkyFov = 94, PhoneSkyFocalLength = 33, GameOverSkyFocalLength = 33;
}  // namespace CameraPoses

// Timed moves of a camera's local position, rotation and field of view. Several may run at once.
Routine LerpCamera(Ref<Camera> camera, Vec3 start, Vec3 end, float seconds);
Routine LerpCameraRotation(Ref<Camera> camera, Vec3 start, Vec3 end, float seconds);
// Horizontal angles, eased as vertical ones with the aspect at the start.
Routine LerpCameraFov(Ref<Camera> camera, float start, float end, float seconds);

// Where the camera stands behind a runner, and where a sting's jolt moves it. `jolt` is two values in -1..1.
Vec3 FollowTarget(Vec3 runner, float shakeIntensity, Vec2 jolt);

// The level's main camera: it jitters its picture on hits, and wears the glow and glitch of the render quality.
class CameraView : public View {
 public:
  static constexpr float kShakeDelta = 0.005f;
  static constexpr float kFirstFrameTime = 0.03f;

  void Init();
  // A new shake replaces the running one.
  void ShakeCamera(float setShakeTime, float shakeFps, float setShakeLevel);
  void UpdateRenderQuality(RenderQuality quality, bool useGlow);
  void SetGlow(RenderQuality quality);
  void ResetCamera();

  Ref<Camera> selfCamera;
  bool isshakeCamera = false;
  float fps = 60;
  float shakeTime = 0;
  float frameTime = 0;
  float shakeDelta = kShakeDelta;
  float shakeLevel = 3;
  Vec2 translate{0};  // of the picture, in screen halves

 private:
  void LateUpdate() override;
};

// Places the camera through the run: the start move, the follow, the jolt of a cut sting and the game-over move.
class CameraMediator : public Mediator<CameraView> {
 protected:
  void OnRegister() override;

 private:
  void UpdateRenderQuality();
  void GameStateUpdate(GameState state);
  void StartRun();
  void GameOver();
  void ShakeOnSting(float intensity, float seconds);
  void LateUpdate() override;

  Inject<PlayerShakeCameraSignal> playerShakeCameraSignal;
  Inject<UpdateRenderQualitySignal> updateRenderQualitySignal;
  Inject<GameStateUpdateSignal> gameStateUpdateSignal;
  Inject<PlayerMoveSignal> playerMoveSignal;
  Inject<EndEntitySignal> endEntitySignal;
  Inject<ShakeCameraignal> shakeCameraignal;
  Inject<SkyCamPhysicalSignal> skyCamPhysicalSignal;
  Inject<IGameStateModel> gameStateModel;
  Inject<IRunModel> runModel;
  Inject<IConfigModel> configModel;

  Vec3 _runner{0};
  bool _following = false;
  float shakeTime = 0;
  float shakeIntence = 0;
};

}  // namespace marvolune
