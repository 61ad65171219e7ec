/*
 * Computes the runner's two coordinates: z from the level's stopwatch, and x from the drag of a
 * finger. Z is worked out afresh from the elapsed time at each call, so no error builds up over
 * frames. X is kept between frames and moved by the drag since the last one, which makes
 * `_lastPosition` the anchor that a press must set first.
 */
#include "level/player/runner_motion.h"

#include <algorithm>

#include "app/util/ui_tool.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"
#include "level/player/runner_measures.h"
#include "level/run_level_resources_model.h"

namespace marvolune {

void RunClock::Init() { delayOffset = usrDataModel->SetDelay * runner::kMilliSpeed; }

float RunClock::Z() const {
  const auto elapsed = static_cast<float>(runLevelResourcesModel->ElapsedMilliseconds());
  const float z = elapsed * runner::kMilliSpeed + _playerStartPosition.z - delayOffset;
  // With the last beat at 60 s the cap is 1800 units past the start, plus the depth of the
  // runner's box. Before a level is loaded there is no cap.
  const std::optional<float> last = runLevelResourcesModel->LastBeatSeconds;
  if (!last) return z;
  return std::min(z, *last * track::kSpeed + _playerStartPosition.z + track::kRunnerBox.size.z);
}

float SteerZoom(float screenWidth, float sensitivity) {
  // At sensitivity 0.5 a 1500-pixel screen gives 2; at 0.01 a 750-pixel one gives 0.02, which is
  // raised to 0.1.
  return std::max(screenWidth / runner::kStandardScreenWidth * (2 * sensitivity), runner::kMinZoom);
}

void RunnerSteering::SetZoom() { Zoom = SteerZoom(ScreenSize().x, usrDataModel->usrSettingModel.customSensitive); }

bool RunnerSteering::CheckTouch() {
  const Input& input = Input::Get();
  if (!input.Pressed()) return false;
  _lastPosition = input.position;
  return true;
}

bool RunnerSteering::CheckBlock() const {
  const auto blocks = [](const Ref<Object>& pressed) {
    // The tag may sit on an ancestor, so tagging a panel covers whatever lies inside it.
    for (Ref<Object> at = pressed; at; at = at->Parent()) {
      if (at->tag == UiTool::kRunTimeBlockUi) return true;
    }
    return false;
  };
  if (const Ref<Object> selected = Pointer::Get().Selected(); selected && blocks(selected)) {
    Log("eventObj {}", selected->name);
    return true;
  }
  const Ref<Object> hit = Pointer::Raycast(Input::Get().position);
  // If nothing under the finger takes presses, the object hit is tested itself.
  if (hit && blocks(Pointer::PressTarget(hit) ? Pointer::PressTarget(hit) : hit)) {
    Log("normalObj {}", hit->name);
    return true;
  }
  return false;
}

float RunnerSteering::Steer(Vec3 avatarPosition) {
  const Input& input = Input::Get();
  const Ref<Camera> camera = Camera::Main();
  if (input.Pressed()) _lastPosition = input.position;
  // The frame of a press only sets the anchor; moving as well would make the runner leap by the
  // distance from the previous touch.
  if (!camera || !input.Held() || input.Pressed()) return _moveX;

  const Vec3 screen = camera->WorldToScreen(avatarPosition);
  const Vec2 delta = input.position - _lastPosition;
  _lastPosition = input.position;
  // The drag is added to the runner's own screen point at its own depth, so pixels become track
  // units at the runner's distance from the camera.
  const Vec3 moved = camera->ScreenToWorld({screen.x + delta.x * Zoom, screen.y + delta.y * Zoom, screen.z});
  _moveX = std::clamp(moved.x, -runner::kSteerLimit, runner::kSteerLimit);
  return _moveX;
}

}  // namespace marvolune
