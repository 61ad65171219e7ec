// How far the music that a player hears stands from the run clock, which places the cubes, after the run has been
// paused 20 times: the real game in a window, in real time, with a sound card that takes its sound as a real one does.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "app/host/desktop_host.h"
#include "app/start/game.h"
#include "bench/bench.h"
#include "bench/harness.h"
#include "bench/real_game.h"
#include "catalogue/play_signal.h"
#include "data/save/usr_data_model.h"
#include "drive/autoplay.h"
#include "drive/screen.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/inject/context.h"
#include "engine/input/application.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "level/player/player_view.h"
#include "level/run_level_resources_model.h"
#include "level/track/track_measures.h"
#include "platform/log.h"
#include "platform/storage/single_instance.h"
#include "platform/window/audio_output.h"
#include "store/power_model.h"

namespace marvolune::bench {
namespace {

using platform::InputEvent;

constexpr int kPauses = 20;
constexpr double kGoalMilliseconds = 1;
constexpr double kRunningSeconds = 0.6, kPausedSeconds = 0.3;
constexpr double kGiveUpSeconds = 150;

// The host whose clock the ear and the readings share.
DesktopHost* g_host = nullptr;

// A sound card that takes 512 frames each 512/44,100 s by the clock, as a card with its own crystal does (the
// stand-in device of the sound library sleeps whole milliseconds, and so runs 5 % fast), with an ear on it: as it
// takes each buffer, it notes how far the mixer has mixed each voice. A buffer's first frame is heard when the
// crystal says it is due: on a busy machine the thread that fetches it may wake some milliseconds later, but the
// card plays on at its own pace, so the time of that wake is not when the sound is heard.
class PacedCard : public platform::AudioOutput {
 public:
  struct Heard {
    double at;       // on the desktop host's clock: the steady clock, in seconds, when the buffer was due
    double seconds;  // of the clip, at the buffer's first frame
    std::string clip;
  };

  PacedCard() : _thread([this] { Work(); }) {}
  ~PacedCard() override {
    _stop = true;
    _thread.join();
  }

  void SetFeed(platform::AudioFeed* feed) override {
    const std::scoped_lock lock(_feedMutex);
    _feed = feed;
  }

  std::vector<Heard> Taken() {
    const std::scoped_lock lock(_heardMutex);
    return _heard;
  }

 private:
  void Work() {
    using Clock = std::chrono::steady_clock;
    const auto buffer =
        std::chrono::duration<double>(double(platform::kOutputBufferFrames) / platform::kOutputSampleRate);
    std::vector<float> samples(2 * platform::kOutputBufferFrames);
    for (auto due = Clock::now(); !_stop; due += std::chrono::duration_cast<Clock::duration>(buffer)) {
      std::this_thread::sleep_until(due);
      const double at = std::chrono::duration<double>(due.time_since_epoch()).count();
      const std::scoped_lock lock(_feedMutex);
      if (!_feed) continue;
      _feed->Fill(samples);
      auto* mixer = dynamic_cast<engine::Mixer*>(_feed);
      if (!mixer) continue;
      const std::vector<engine::Mixer::Heard> playing = mixer->Playing();
      const std::scoped_lock heardLock(_heardMutex);
      for (const engine::Mixer::Heard& voice : playing)
        _heard.push_back({at, voice.seconds - buffer.count(), voice.clip});
    }
  }

  std::mutex _feedMutex, _heardMutex;
  platform::AudioFeed* _feed = nullptr;
  std::vector<Heard> _heard;
  std::atomic<bool> _stop = false;
  std::thread _thread;
};

// The run clock as the main thread reads it in a frame.
struct Reading {
  double at;       // on the host's clock
  double seconds;  // the song's time by the run clock
  int stretch;     // how many pauses came before
};

struct Trip {
  int level = 0;
  std::string failure;
  std::string music;  // the clip's name
  std::vector<Reading> readings;
  int pauses = 0;
};

double SongSecondsByTheRunClock() {
  const IRunLevelResourcesModel& resources = Context::Root()->Get<IRunLevelResourcesModel>();
  return (resources.ElapsedMilliseconds() - Context::Root()->Get<IUsrDataModel>().SetDelay) / 1000;
}

void Pointer(InputEvent::Type type, engine::Vec2 point) {
  const engine::Vec2 pixel = drive::Flipped(point);
  engine::Input::Send({type, pixel.x, pixel.y});
}

// From the menu into the densest level, and through it with the finger down, steering into each next cube and
// round every sting. Every `kRunningSeconds` of running the window loses the focus for `kPausedSeconds`, and a new
// press goes on from the ready screen.
Routine Play(Trip* trip) {
  using enum GameState;
  const double giveUp = Time::Real() + kGiveUpSeconds;
  const auto late = [&](std::string_view what) {
    if (Time::Real() < giveUp) return false;
    trip->failure = fmt::format("gave up waiting for {}", what);
    return true;
  };
  while (!(Scenes::ActiveName() == "MenuScene" && !drive::Screen().Find("LevelItemImg").empty())) {
    if (late("the menu")) co_return;
    co_await NextFrame();
  }
  Context::Root()->Get<IPowerModel>().SetCurPower(30);
  Context::Root()->Get<DynamicLevelPlaySignal>().Dispatch(trip->level);
  for (std::optional<GameState> state;
       !(state = drive::RunState()) || *state == Loading || *state == LoadingFinish || *state == Born;) {
    if (late("the ready screen")) co_return;
    co_await NextFrame();
  }
  const auto& clip = Context::Root()->Get<IRunLevelResourcesModel>().audioClip();
  if (!clip) {
    trip->failure = "the level has no music";
    co_return;
  }
  trip->music = clip->name;

  const engine::Vec2 screen = ScreenSize();
  const engine::Vec2 start{screen.x / 2, screen.y * 0.62f};  // below the runner and above the buttons
  engine::Vec2 finger = start;
  const auto press = [&] {
    Pointer(InputEvent::Type::PointerUp, finger);
    finger = start;
    Pointer(InputEvent::Type::PointerDown, finger);
  };
  press();
  std::vector<drive::TrackObject> cubes, stings;
  double runningSince = -1;
  while (trip->pauses < kPauses || runningSince < 0 || Time::Real() - runningSince < kRunningSeconds) {
    if (late("the pauses")) co_return;
    const std::optional<GameState> state = drive::RunState();
    if (!state || *state == Complete) {
      trip->failure = fmt::format("the song ended after {} pauses", trip->pauses);
      co_return;
    }
    if (*state == Dead || *state == WaitingRevive) {
      trip->failure = "the runner met a sting";
      co_return;
    }
    if (*state == PReady || *state == RReady) {
      press();
      co_await NextFrame();
      continue;
    }
    if (*state != Running) {
      runningSince = -1;
      co_await NextFrame();
      continue;
    }
    if (runningSince < 0) runningSince = Time::Real();
    const double at = g_host->Seconds();
    trip->readings.push_back({at, SongSecondsByTheRunClock(), trip->pauses});
    if (Time::Real() - runningSince >= kRunningSeconds && trip->pauses < kPauses) {
      engine::Input::Send({InputEvent::Type::FocusLost});
      // On the real clock: the game's own stands still while the window is away.
      for (const double back = Time::Real() + kPausedSeconds; Time::Real() < back;) co_await NextFrame();
      ++trip->pauses;
      engine::Input::Send({InputEvent::Type::FocusGained});
      runningSince = -1;
      continue;
    }
    const Ref<PlayerView> runner = Object::GetInScene<PlayerView>();
    const Ref<Camera> camera = Camera::Main();
    if (runner && camera) {
      const engine::Vec3 at = runner->object.Position();
      drive::LookAhead(at.z, cubes, stings);
      const float step = track::kSpeed / 30.0f;
      const float pixels = drive::SteerPixels(*camera, at, drive::PlanSteer(at.x, at.z, step, cubes, stings) - at.x);
      if (std::abs(pixels) >= 0.5f) {
        finger.x += pixels;
        if (finger.x < screen.x * 0.05f || finger.x > screen.x * 0.95f) {
          press();
        } else {
          Pointer(InputEvent::Type::PointerMove, finger);
        }
      }
    }
    co_await NextFrame();
  }
  Application::Get().Quit();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? NAN : values[values.size() / 2];
}

}  // namespace

MARVOLUNE_BENCH(MusicAgainstTheRunClock,
                "the music heard against the run clock over 20 pauses, in the densest level in the game's window "
                "(the median of each stretch of running between two pauses)",
                "1 ms") {
  const VirtualScreen screen;
  const TempFolder profile;
  MakeReturningProfile(screen, profile.path);
  setenv("DISPLAY", screen.display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // The host opens the library's stand-in card, which the paced one replaces.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::SetTerminalLevel(platform::LogLevel::Error);

  Trip trip{.level = FindDensestLevel().level};
  std::vector<PacedCard::Heard> heard;
  int threads = 0;
  {
    const platform::SingleInstance instance(profile.path);
    DesktopHost host({.profile = profile.path, .size = platform::PixelSize{540, 960}});
    g_host = &host;
    PacedCard& card = host.Provide<platform::AudioOutput>(std::make_unique<PacedCard>());
    Engine engine(host);
    StartGame();
    Owner bench;
    bench.StartRoutine(Play(&trip));
    host.Run(engine, instance);
    heard = card.Taken();
    threads = ThreadCount();
  }
  if (!trip.failure.empty()) throw std::runtime_error(trip.failure);

  // Each buffer that the card took while the run ran on between two readings of one stretch, against the run clock
  // carried on from the reading before it.
  std::vector<std::vector<double>> offsets(kPauses + 1);
  for (const PacedCard::Heard& sound : heard) {
    if (sound.clip != trip.music) continue;
    const auto after = std::ranges::upper_bound(trip.readings, sound.at, {}, &Reading::at);
    if (after == trip.readings.begin() || after == trip.readings.end()) continue;
    const Reading& before = *(after - 1);
    if (after->stretch != before.stretch) continue;
    offsets[before.stretch].push_back((sound.seconds - (before.seconds + (sound.at - before.at))) * 1000);
  }
  std::vector<double> medians;
  for (const std::vector<double>& stretch : offsets) medians.push_back(Median(stretch));
  if (std::getenv("MARVOLUNE_BENCH_TRACE")) {
    for (size_t i = 0; i < medians.size(); ++i) fmt::print("    after {} pauses: {:+.2f} ms\n", i, medians[i]);
  }
  // Each resume sets the music going anew, so the stretch after the last pause alone would be a draw: the worst of
  // those after a pause is the figure.
  const std::span<const double> afterPauses = std::span(medians).subspan(1);
  const double worst =
      *std::ranges::max_element(afterPauses, {}, [](double m) { return std::isnan(m) ? 1e9 : std::abs(m); });
  return {fmt::format("{:+.1f} ms in the worst of the stretches after each pause; {:+.1f} ms after the last ({} "
                      "buffers); before the first {:+.1f} ms (positive: the music is ahead)",
                      worst, medians.back(), offsets.back().size(), medians.front()),
          std::abs(worst) <= kGoalMilliseconds,
          fmt::format("the game in a 540x960 window under Xvfb, in this program (threads: {}), with a sound card that "
                      "takes 512 frames each 11.6 ms",
                      threads)};
}

}  // namespace marvolune::bench
