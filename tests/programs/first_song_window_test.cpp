#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "app/host/desktop_host.h"
#include "app/start/game.h"
#include "app/state/game_performance_model.h"
#include "data/save/usr_data_model.h"
#include "drive/autoplay.h"
#include "drive/screen.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/inject/context.h"
#include "engine/input/application.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "level/player/player_view.h"
#include "level/track/track_measures.h"
#include "platform/storage/profile.h"
#include "platform/storage/single_instance.h"

namespace marvolune {
namespace {

// Presses in the game's window through the X server, as a mouse would, from a thread of its own so that the frames go
// on while xdotool runs. Commands run in order.
class XInput {
 public:
  XInput() : _thread([this] { Work(); }) {}
  ~XInput() {
    {
      const std::scoped_lock lock(_mutex);
      _stop = true;
    }
    _wake.notify_one();
    _thread.join();
  }

  // xdotool's commands after the window was found, which they name "%1": "mousemove --window %1 20 20 click 1".
  void Send(std::string actions) {
    {
      const std::scoped_lock lock(_mutex);
      _queue.push_back(std::move(actions));
    }
    _wake.notify_one();
  }
  bool Busy() const {
    const std::scoped_lock lock(_mutex);
    return _working || !_queue.empty();
  }
  std::vector<std::string> Failures() const {
    const std::scoped_lock lock(_mutex);
    return _failures;
  }

 private:
  void Work() {
    std::unique_lock lock(_mutex);
    while (true) {
      _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
      if (_queue.empty()) return;
      const std::string actions = std::move(_queue.front());
      _queue.pop_front();
      _working = true;
      lock.unlock();
      const int status =
          std::system(("xdotool search --sync --onlyvisible --name '^Marvolune$' " + actions + " >/dev/null").c_str());
      lock.lock();
      _working = false;
      if (status != 0) _failures.push_back(actions);
    }
  }

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::string> _queue;
  std::vector<std::string> _failures;
  bool _working = false, _stop = false;
  std::thread _thread;
};

struct Trip {
  XInput* mouse = nullptr;
  std::string failure;  // where it gave up
  std::set<int> lanes;  // that the runner ran in
  int cubesCut = 0;
  bool menuAfterSong = false;
  int gamesCount = 0;
  bool guideDone = false;
};

std::string At(Vec2 pixel) {
  return fmt::format("mousemove --window %1 {} {}", std::lround(pixel.x), std::lround(pixel.y));
}

// Until a press would reach `name`, and it has stopped sliding in; then a click on it.
Routine Click(Trip* trip, std::string name, double patience) {
  const double giveUp = Time::Now() + patience;
  std::optional<Vec2> before;
  while (trip->failure.empty()) {
    const drive::Screen screen;
    const auto found = screen.Find(name);
    const std::string obstacle = found.empty() ? "is not visible" : screen.Obstacle(*found.front());
    std::optional<Vec2> centre;
    if (obstacle.empty()) centre = drive::Screen::CentreOf(*found.front());
    constexpr float kRestingPixels = 3;  // a tenth of a second apart, so that a gently bobbing button counts
    if (centre && before && glm::distance(*centre, *before) < kRestingPixels) {
      trip->mouse->Send(At(drive::Flipped(*centre)) + " click 1");
      while (trip->mouse->Busy()) co_await NextFrame();
      co_return;
    }
    before = centre;
    if (Time::Now() > giveUp) trip->failure = fmt::format("gave up waiting for {}, which {}", name, obstacle);
    co_await Seconds(0.1);
  }
}

Routine WaitGone(Trip* trip, std::string name, double patience) {
  const double giveUp = Time::Now() + patience;
  while (trip->failure.empty() && !drive::Screen().Find(name).empty()) {
    if (Time::Now() > giveUp) trip->failure = name + " did not go";
    co_await NextFrame();
  }
}

Routine WaitUntilScene(Trip* trip, std::string name, double patience) {
  const double giveUp = Time::Now() + patience;
  while (trip->failure.empty() && Scenes::ActiveName() != name) {
    if (Time::Now() > giveUp) trip->failure = "gave up waiting for the scene " + name;
    co_await NextFrame();
  }
}

// From the ready screen to the run's end with the mouse button held, dragging the runner into the lane of each next
// cube. Out of room, the button lifts and presses again in the middle, which moves nothing.
Routine Run(Trip* trip, double patience) {
  using enum GameState;
  const double giveUp = Time::Now() + patience;
  const auto started = [] {
    const std::optional<GameState> state = drive::RunState();
    return state && *state != Loading && *state != LoadingFinish && *state != Born;
  };
  while (trip->failure.empty() && !started()) {
    if (Time::Now() > giveUp) trip->failure = "gave up waiting for the ready screen";
    co_await NextFrame();
  }
  const Vec2 screen = ScreenSize();
  const Vec2 start{screen.x / 2, screen.y * 0.62f};  // below the runner and above the buttons, from the top left
  Vec2 finger = start;
  trip->mouse->Send(At(start) + " mousedown 1");
  std::vector<drive::TrackObject> cubes, stings;
  while (trip->failure.empty() && drive::RunState() && drive::RunState() != Complete) {
    if (Time::Now() > giveUp) trip->failure = "gave up waiting for the run's end";
    const GameState state = *drive::RunState();
    if (state == Dead || state == WaitingRevive) trip->failure = "the runner met a sting";
    if ((state == PReady || state == RReady) && !trip->mouse->Busy()) {
      // A pause was taken (the window lost the focus): a new press goes on.
      finger = start;
      trip->mouse->Send("mouseup 1 " + At(start) + " mousedown 1");
    }
    const Ref<PlayerView> runner = Object::GetInScene<PlayerView>();
    const Ref<Camera> camera = Camera::Main();
    if (state == Running && runner && camera && !trip->mouse->Busy()) {
      const Vec3 at = runner->object.Position();
      trip->lanes.insert(static_cast<int>(std::lround(at.x)));
      drive::LookAhead(at.z, cubes, stings);
      const float step = track::kSpeed / 30.0f;
      const float pixels = drive::SteerPixels(*camera, at, drive::PlanSteer(at.x, at.z, step, cubes, stings) - at.x);
      if (std::abs(pixels) >= 1) {
        finger.x += pixels;
        if (finger.x < screen.x * 0.05f || finger.x > screen.x * 0.95f) {
          finger = start;
          trip->mouse->Send("mouseup 1 " + At(start) + " mousedown 1");
        } else {
          trip->mouse->Send(At(finger));
        }
      }
    }
    co_await NextFrame();
  }
  trip->mouse->Send("mouseup 1");
  const IGamePerformanceModel& run = Context::Root()->Get<IGamePerformanceModel>();
  trip->cubesCut = run.Perfect + run.Great + run.Good;
}

// A new player's first minutes: the choice of styles, the first song, its result, and the menu that follows it.
Routine FirstSong(Trip* trip) {
  co_await Click(trip, "RecommendPop/Cell[0]", 40);
  co_await Click(trip, "RecommendPop/Cell[2]", 5);
  co_await Click(trip, "RecommendPop/ConfirmBtn", 5);
  co_await WaitUntilScene(trip, "GameScene", 20);
  co_await Run(trip, 150);
  co_await Click(trip, "NxtStepBtn", 30);
  co_await WaitUntilScene(trip, "MenuScene", 30);
  // The menu shows a new player the song to play next; a click beside it lets the menu be.
  co_await Click(trip, "GuidanceMask", 20);
  co_await WaitGone(trip, "GuidanceMask", 5);
  trip->menuAfterSong = trip->failure.empty() && Scenes::ActiveName() == "MenuScene";
  const IUsrDataModel& save = Context::Root()->Get<IUsrDataModel>();
  trip->gamesCount = save.GamesCount;
  trip->guideDone = save.PassBeginnerGuide;
  Application::Get().Quit();
}

TEST(RealWindow, ANewPlayerPlaysTheFirstSongWithTheMouseAndReachesTheMenu) {
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("SDL_AUDIODRIVER", "dummy", true);
  const platform::Profile profile;
  const platform::SingleInstance instance(profile.folder);
  DesktopHost host({.profile = profile.folder, .size = platform::PixelSize{540, 960}});
  Engine engine(host);
  StartGame();

  XInput mouse;
  Trip trip{.mouse = &mouse};
  Owner test;
  test.StartRoutine(FirstSong(&trip));
  test.CallAfter(110, [&] {
    trip.failure = "it took too long";
    Application::Get().Quit();
  });
  host.Run(engine, instance);
  std::printf("The runner ran in %zu lanes and cut %d cubes.\n", trip.lanes.size(), trip.cubesCut);

  EXPECT_EQ(trip.failure, "");
  EXPECT_TRUE(trip.menuAfterSong);
  EXPECT_GE(trip.lanes.size(), 2u) << "the drags never moved the runner";
  EXPECT_GT(trip.cubesCut, 0);
  EXPECT_EQ(trip.gamesCount, 1);
  EXPECT_TRUE(trip.guideDone);
  EXPECT_EQ(mouse.Failures(), std::vector<std::string>{});
}

}  // namespace
}  // namespace marvolune
