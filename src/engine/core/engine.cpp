#include "engine/core/engine.h"

#include <algorithm>
#include <stdexcept>

// After a standard header, which tells whether the C library is glibc.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

// Blocks of this size or more get pages of their own, which go back to the system as soon as they are freed.
// The software rasteriser sorts each frame's triangles into blocks of just over 64 KB, a few dozen a frame, and
// frees them once the frame is drawn. In the shared heap, the small blocks made between two frames split their
// holes, so the next frame's land on pages not touched before: a long run crept some 3 MB that way, never given back.
constexpr int kOwnPagesBytes = 64 * 1024;

// glibc raises that size to that of any such block freed, up to 32 MB: the first picture or buffer let go would
// then send all that are smaller into the shared heap, where they leave holes that the next scene's rarely fit.
// Set as the program loads, before the window and its drivers allocate anything.
const bool kLargeBlocksApart = [] {
#if defined(__GLIBC__)
  return mallopt(M_MMAP_THRESHOLD, kOwnPagesBytes) == 1;
#else
  return false;
#endif
}();

}  // namespace

System::System(std::initializer_list<Phase> phases) {
  for (const Phase phase : phases) _phases |= 1u << static_cast<int>(phase);
}

Engine::Engine(Host& host) : host(host), _startSeconds(host.Seconds()), _lastSeconds(_startSeconds) {
  if (currentEngine) throw std::logic_error("An engine is already running");
  currentEngine = this;
  Get<Random>().Seed(host.seed);
}

Engine::~Engine() {
  for (size_t i = 0; i < _systems.size(); ++i) Contain([&] { _systems[i]->Shutdown(); });
  // Newest first. A destructor may ask for a resident that has already gone, and so bring it back for a moment.
  while (!_residents.empty()) {
    const Resident resident = std::move(_residents.back());
    _residents.pop_back();
    *resident.instance = nullptr;
  }
  currentEngine = nullptr;
}

Engine& Engine::Current() {
  if (!currentEngine) throw std::logic_error("No engine is running");
  return *currentEngine;
}

void Engine::Step() {
  const double seconds = host.Seconds();
  const double elapsed = std::clamp(seconds - std::exchange(_lastSeconds, seconds), 0.0, Time::kLongestStep);
  _unscaledDelta = static_cast<float>(elapsed);
  _delta = _unscaledDelta * _timeScale;
  _now += elapsed * _timeScale;
  ++_frame;

  host.PollServices();
  for (const Phase phase : {Phase::Loading, Phase::Input, Phase::Pointer}) Run(phase);
  RunFixedSteps();
  for (const Phase phase : {Phase::Update, Phase::Routines, Phase::Animators, Phase::Tweens, Phase::Late, Phase::Layout,
                            Phase::Draw, Phase::EndOfFrame, Phase::Destruction}) {
    Run(phase);
  }
}

void Engine::Adopt(void*& instance, std::shared_ptr<void> object, System* system) {
  instance = object.get();
  _residents.push_back({&instance, std::move(object)});
  if (system) _systems.push_back(system);
}

void Engine::Run(Phase phase) {
  for (size_t i = 0; i < _systems.size(); ++i) {
    if (_systems[i]->WorksIn(phase)) Contain([&] { _systems[i]->Step(phase); });
  }
}

void Engine::RunFixedSteps() {
  const float frameDelta = std::exchange(_delta, static_cast<float>(Time::kFixedStep));
  for (; _fixedNow + Time::kFixedStep <= _now; _fixedNow += Time::kFixedStep) {
    Run(Phase::Fixed);
    Run(Phase::Physics);
  }
  _delta = frameDelta;
}

Vec2 ScreenSize() {
  const Host& host = Engine::Current().host;
  return Vec2(host.screenWidth, host.screenHeight);
}

double Time::Now() { return Engine::Current()._now; }
float Time::Delta() { return Engine::Current()._delta; }
float Time::UnscaledDelta() { return Engine::Current()._unscaledDelta; }
double Time::Real() { return Engine::Current().host.Seconds() - Engine::Current()._startSeconds; }
int64_t Time::Frame() { return Engine::Current()._frame; }
float Time::Scale() { return Engine::Current()._timeScale; }
void Time::SetScale(float scale) { Engine::Current()._timeScale = std::max(scale, 0.0f); }

}  // namespace engine
