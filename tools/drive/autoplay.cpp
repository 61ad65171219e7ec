#include "drive/autoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/inject/context.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "level/game_beat_label.h"
#include "level/game_state.h"
#include "level/player/player_view.h"
#include "level/run_level_resources_model.h"
#include "level/track/cube_view.h"
#include "level/track/track_measures.h"

namespace drive {

using namespace engine;
using marvolune::GameState;
namespace track = marvolune::track;

namespace {

// Half the widths of the runner's and a sting's boxes, and a little room; and the depths likewise.
constexpr float kStingReach = track::kRunnerBox.size.x / 2 + track::kStingBox.size.x / 2 + 0.1f;
constexpr float kStingDepth = track::kRunnerBox.size.z / 2 + track::kStingBox.size.z / 2 + 0.2f;
// Cubes this close along the track are cut together, from between their lanes.
constexpr float kChord = 0.3f;
constexpr float kLanes[] = {-2, -1, 0, 1, 2};

bool Blocked(float x, float fromZ, float toZ, const std::vector<TrackObject>& stings) {
  return std::ranges::any_of(stings, [&](const TrackObject& sting) {
    return std::abs(sting.x - x) < kStingReach && sting.z + kStingDepth > fromZ && sting.z - kStingDepth < toZ;
  });
}

// A sideways move in one frame passes every x between.
bool CanCross(float from, float to, float z, float step, const std::vector<TrackObject>& stings) {
  const float low = std::min(from, to), high = std::max(from, to);
  return std::ranges::none_of(stings, [&](const TrackObject& sting) {
    return sting.x + kStingReach > low && sting.x - kStingReach < high && sting.z + kStingDepth > z &&
           sting.z - kStingDepth < z + step;
  });
}

}  // namespace

float PlanSteer(float x, float z, float step, const std::vector<TrackObject>& cubes,
                const std::vector<TrackObject>& stings) {
  // The next cubes, and the point that cuts them all.
  float target = x, targetZ = z + 2 * step + 30;
  const auto next = std::ranges::min_element(cubes, {}, &TrackObject::z);
  if (next != cubes.end()) {
    float low = next->x, high = next->x;
    for (const TrackObject& cube : cubes) {
      if (cube.z - next->z < kChord) low = std::min(low, cube.x), high = std::max(high, cube.x);
    }
    target = high - low <= 1 ? (low + high) / 2 : next->x;
    targetZ = next->z;
  }
  const float ahead = z + 2 * step;
  if (!Blocked(target, z, targetZ, stings) && CanCross(x, target, z, step, stings)) return target;

  // Keep clear: stay, if this lane is safe for a while, or else take the nearest lane that is and can be reached.
  const float horizon = std::max(ahead + 3, std::min(targetZ, z + 15));
  if (!Blocked(x, z, horizon, stings)) return x;
  float best = x, bestCost = 1e9f;
  for (const float lane : kLanes) {
    if (Blocked(lane, z, horizon, stings) || !CanCross(x, lane, z, step, stings)) continue;
    const float cost = std::abs(lane - target) + 0.1f * std::abs(lane - x);
    if (cost < bestCost) best = lane, bestCost = cost;
  }
  return best;
}

namespace {

Ref<Context> GameContext() {
  const Ref<Object> game = Object::FindInScene("Game");
  const Ref<ContextView> holder = game ? game->Get<ContextView>() : nullptr;
  return holder ? holder->GetContext() : nullptr;
}

void LookAlong(const Ref<Object>& track, float z, std::vector<TrackObject>& cubes, std::vector<TrackObject>& stings) {
  cubes.clear();
  stings.clear();
  if (!track) return;
  constexpr float kBehind = 1.5f;
  namespace label = marvolune::GameBeatLabel;
  for (const Ref<Object>& placed : track->Children()) {
    if (!placed->ActiveInHierarchy() || placed->Position().z < z - kBehind) continue;
    if (placed->tag == label::Enemy && !label::Contains(placed->name, label::JiuCai)) {
      const Ref<marvolune::CubeView> cube = placed->Get<marvolune::CubeView>();
      if (cube && !cube->IsCut) cubes.push_back({placed->Position().x, placed->Position().z});
      continue;
    }
    for (const Ref<Object>& part : placed->Children()) {
      if (part->tag == label::Wall && part->ActiveInHierarchy())
        stings.push_back({part->Position().x, part->Position().z});
    }
  }
}

Ref<Object> TrackRoot() {
  const Ref<Context> root = Context::Root();
  return root ? root->Get<marvolune::IRunLevelResourcesModel>().GameRunningView : nullptr;
}

// What the steering looks at in every frame, found once and looked for again only once it has gone, so that a run
// played by the driver costs little more than the game's own steps.
class RunSight {
 public:
  std::optional<GameState> State() {
    if (!_context) _context = GameContext();
    if (!_context) return std::nullopt;
    return _context->Get<marvolune::IGameStateModel>().State();
  }
  Ref<marvolune::PlayerView> Runner() {
    if (!_runner) _runner = Object::GetInScene<marvolune::PlayerView>();
    return _runner;
  }
  Ref<Camera> Eye() {
    if (!_camera || !_camera->IsActiveAndEnabled()) _camera = Camera::Main();
    return _camera;
  }
  Ref<Object> Track() {
    if (!_track) _track = TrackRoot();
    return _track;
  }

 private:
  Ref<Context> _context;
  Ref<marvolune::PlayerView> _runner;
  Ref<Camera> _camera;
  Ref<Object> _track;
};

}  // namespace

std::optional<GameState> RunState() { return RunSight().State(); }

// They all stand on the track's root.
void LookAhead(float z, std::vector<TrackObject>& cubes, std::vector<TrackObject>& stings) {
  LookAlong(TrackRoot(), z, cubes, stings);
}

// The runner follows the finger at this rate at the default sensitivity; an error shows and is mended next frame.
float SteerPixels(const Camera& camera, Vec3 runner, float dx) {
  const float zoom = std::max(ScreenSize().x / 750.0f, 0.1f);
  const Vec3 from = camera.WorldToScreen(runner), to = camera.WorldToScreen(runner + Vec3(dx, 0, 0));
  return (to.x - from.x) / zoom;
}

namespace {

class Finger {
 public:
  explicit Finger(Driver& driver) : _driver(driver) {}

  void Press(Vec2 point) {
    _driver.PointerDown(point);
    _at = point;
    _down = true;
  }
  void Lift() {
    if (_down) _driver.PointerUp(_at);
    _down = false;
  }
  // Moves the runner `dx` world units sideways, as seen by `camera`.
  void Steer(const Camera& camera, Vec3 runner, float dx) {
    const float pixels = SteerPixels(camera, runner, dx);
    if (std::abs(pixels) < 0.01f) return;
    const Vec2 next{_at.x + pixels, _at.y};
    const float width = ScreenSize().x;
    if (next.x < width * 0.05f || next.x > width * 0.95f) {
      // Out of room: the finger lifts and presses again in the middle, which moves nothing.
      Lift();
      _driver.Frames(1);
      Press({width / 2, _at.y});
      return;
    }
    _driver.PointerMove(next);
    _at = next;
  }
  bool Down() const { return _down; }

 private:
  Driver& _driver;
  Vec2 _at{0};
  bool _down = false;
};

}  // namespace

void Play(Driver& driver, PlayStyle style, std::optional<double> seconds) {
  RunSight sight;
  const auto started = [&] {
    const std::optional<GameState> state = sight.State();
    return state && *state != GameState::Loading && *state != GameState::LoadingFinish && *state != GameState::Born;
  };
  driver.WaitUntil(started, "the ready screen");
  const Vec2 screen = ScreenSize();
  // Below the runner and above the buttons of the run's screen.
  const Vec2 start{screen.x / 2, screen.y * 0.62f};
  Finger finger(driver);
  if (sight.State() == GameState::InEquipment || style == PlayStyle::Perfect) {
    finger.Press(start);
    driver.Frames(1);
  }
  if (style == PlayStyle::Idle) finger.Lift();

  const double frameSeconds = 1.0 / 60;
  std::vector<TrackObject> cubes, stings;
  const double limit = Time::Now() + seconds.value_or(Driver::kPatienceSeconds);
  for (std::optional<GameState> now; (now = sight.State()) && *now != GameState::Complete;) {
    if (Time::Now() > limit) {
      if (seconds) break;
      throw DriveError("gave up waiting for the run's end");
    }
    const GameState state = *now;
    if (style == PlayStyle::Perfect && (state == GameState::Dead || state == GameState::WaitingRevive)) {
      finger.Lift();
      throw DriveError("the runner met a sting");
    }
    const bool ready = state == GameState::PReady || state == GameState::RReady;
    if (ready && style == PlayStyle::Perfect) {
      // A pause was taken: a new press goes on.
      finger.Lift();
      driver.Frames(1);
      finger.Press(start);
    }
    const Ref<marvolune::PlayerView> runner = sight.Runner();
    const Ref<Camera> camera = sight.Eye();
    if (style == PlayStyle::Perfect && state == GameState::Running && runner && camera && finger.Down()) {
      const Vec3 at = runner->object.Position();
      LookAlong(sight.Track(), at.z, cubes, stings);
      const float step = track::kSpeed * static_cast<float>(frameSeconds) * 2;
      finger.Steer(*camera, at, PlanSteer(at.x, at.z, step, cubes, stings) - at.x);
    }
    driver.Frames(1);
  }
  finger.Lift();
  driver.Frames(1);
}

void MeetSting(Driver& driver, double lead) {
  RunSight sight;
  driver.WaitUntil(
      [&] {
        const std::optional<GameState> state = sight.State();
        return state && *state != GameState::Loading && *state != GameState::LoadingFinish && *state != GameState::Born;
      },
      "the ready screen");
  const Vec2 screen = ScreenSize();
  Finger finger(driver);
  finger.Press({screen.x / 2, screen.y * 0.62f});
  driver.Frames(1);
  // Lined up with the sting, within this much of its middle.
  constexpr float kLinedUp = 0.05f;
  std::vector<TrackObject> cubes, stings;
  const double limit = Time::Now() + Driver::kPatienceSeconds;
  for (std::optional<GameState> now; (now = sight.State()) && *now != GameState::Complete;) {
    if (Time::Now() > limit) break;
    if (*now == GameState::Dead || *now == GameState::WaitingRevive) {
      finger.Lift();
      throw DriveError("the runner met a sting before it could stop");
    }
    const Ref<marvolune::PlayerView> runner = sight.Runner();
    const Ref<Camera> camera = sight.Eye();
    if (*now == GameState::Running && runner && camera) {
      const Vec3 at = runner->object.Position();
      LookAlong(sight.Track(), at.z, cubes, stings);
      std::erase_if(stings, [&](const TrackObject& sting) { return sting.z <= at.z; });
      const auto next = std::ranges::min_element(stings, {}, &TrackObject::z);
      if (next != stings.end()) {
        const float x = std::clamp(next->x, kLanes[0], kLanes[std::size(kLanes) - 1]);
        if ((next->z - at.z) / track::kSpeed <= lead) {
          if (std::abs(at.x - x) > kLinedUp) throw DriveError("the next sting came too near to line up with");
          finger.Lift();
          return;
        }
        finger.Steer(*camera, at, x - at.x);
      }
    }
    driver.Frames(1);
  }
  finger.Lift();
  throw DriveError("the run met no sting to stop before");
}

}  // namespace drive
