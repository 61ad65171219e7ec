#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/host.h"
#include "engine/core/math.h"

namespace engine {

// The steps of a frame, in order. `Fixed` and `Physics` run once for every `Time::kFixedStep` that has passed.
enum class Phase {
  Loading,  // finished loads are delivered, a scene is activated
  Input,
  Pointer,  // the interface answers the input
  Fixed,
  Physics,
  Update,
  Routines,
  Animators,
  Tweens,
  Late,
  Layout,
  Draw,
  EndOfFrame,
  Destruction,
};

// A part of the engine that works in some phases of every frame. It is made by the first `Engine::Get` of its type.
class System {
 public:
  virtual ~System() = default;

  virtual void Step(Phase phase) = 0;
  // Called on every system before any is destroyed.
  virtual void Shutdown() {}

  bool WorksIn(Phase phase) const { return _phases >> static_cast<int>(phase) & 1; }

 protected:
  explicit System(std::initializer_list<Phase> phases);

 private:
  uint32_t _phases = 0;
};

// The frame loop, and the owner of everything that a game creates. One exists at a time.
class Engine {
 public:
  explicit Engine(Host& host);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();

  // This engine's one `T`, made on first use: the home of systems, and of what would otherwise be a global.
  template <class T>
  static T& Get() {
    void*& instance = instanceOf<T>;
    if (!instance) {
      auto created = std::make_shared<T>();
      System* system = nullptr;
      if constexpr (std::is_base_of_v<System, T>) system = created.get();
      Current().Adopt(instance, std::move(created), system);
    }
    return *static_cast<T*>(instance);
  }

  // Runs one frame, as long as the host's clock has moved since the last.
  void Step();

  Host& host;
  // For the host's loop to follow.
  int targetFrameRate = 60;
  bool quitRequested = false;

 private:
  friend class Time;
  struct Resident {
    void** instance;
    std::shared_ptr<void> object;
  };
  template <class T>
  static inline void* instanceOf = nullptr;

  void Adopt(void*& instance, std::shared_ptr<void> object, System* system);
  void Run(Phase phase);
  void RunFixedSteps();

  std::vector<Resident> _residents;
  std::vector<System*> _systems;
  double _startSeconds, _lastSeconds;
  double _now = 0, _fixedNow = 0;
  float _delta = 0, _unscaledDelta = 0, _timeScale = 1;
  int64_t _frame = 0;
};

// The host's service of this interface. Throws if there is none.
template <class Interface>
Interface& GetService() {
  return Engine::Current().host.Get<Interface>();
}

// In pixels.
Vec2 ScreenSize();

}  // namespace engine
