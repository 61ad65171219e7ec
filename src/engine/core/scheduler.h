#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace engine {

// Holds until its owner is destroyed or stops its routines, which it does by counting `generation` up.
class Lease {
 public:
  Lease(OwnerHold owner, const uint32_t& generation)
      : _owner(std::move(owner)), _generation(&generation), _grantedIn(generation) {}

  bool Holds() const { return _owner.life.Alive() && *_generation == _grantedIn; }

 private:
  OwnerHold _owner;
  const uint32_t* _generation;
  uint32_t _grantedIn;
};

// Resumes routines when their waits are over. The game reaches it through `Owner`.
class Scheduler : public System {
 public:
  Scheduler();
  ~Scheduler() override;

  // Runs the routine up to its first wait. It goes on for as long as both leases hold.
  RoutineHandle Start(Routine routine, Lease owner, Lease host);

  void Step(Phase phase) override;
  void Shutdown() override;

 private:
  friend class Wait;
  void Resume(RunningRoutine& routine);

  std::vector<std::shared_ptr<RunningRoutine>> _routines;
  RunningRoutine* _current = nullptr;
};

}  // namespace engine
