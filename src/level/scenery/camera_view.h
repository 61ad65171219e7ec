#pragma once

#include "engine/core/math.h"
#include "engine/inject/view.h"
#include "kit/prelude.h"

namespace engine {
class Camera;
}

namespace marvolune {

class IConfigModel;
class IRunModel;
enum class RenderQuality;
struct PlayerShakeCameraSignal;
struct UpdateRenderQualitySignal;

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

// Jitters the camera on the runner's hits and keeps its effects to the render quality. The runner places it.
class CameraMediator : public Mediator<CameraView> {
 protected:
  void OnRegister() override;

 private:
  void UpdateRenderQuality();

  Inject<PlayerShakeCameraSignal> playerShakeCameraSignal;
  Inject<UpdateRenderQualitySignal> updateRenderQualitySignal;
  Inject<IRunModel> runModel;
  Inject<IConfigModel> configModel;
};

}  // namespace marvolune
