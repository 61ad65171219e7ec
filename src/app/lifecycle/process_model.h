/*
 * Holds the current and the previous step of start-up behind an interface, and signals a step when
 * it is set.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

// The numbers index the table of names in SetState, so a new step needs a name at the same
// position there.
enum class ProcessState {
  Zygote,
  StartConfLoad,
  CompleteConfLoad,
  StartConfExtract,
  CompleteConfExtract,
  StartThroughGameLoad,
  CompleteThroughGameLoad,
  StartThroughGameExtract,
  StartLevelConfExtract,
  CompleteLevelConfExtract,
  CompleteThroughGameExtract,
};

struct ProcessStateUpdateSignal : Signal<ProcessState> {};

// How far start-up has come. Each step is logged, to show where a start got stuck.
class IProcessModel {
 public:
  virtual ~IProcessModel() = default;

  virtual ProcessState State() const = 0;
  virtual void SetState(ProcessState state) = 0;

  // Written by SetState: after StartConfLoad and then CompleteConfLoad it reads StartConfLoad.
  // Setting the same state twice makes it equal the current one.
  ProcessState PreState = ProcessState::Zygote;
};

class ProcessModel final : public IProcessModel {
 public:
  ProcessState State() const override { return _state; }
  void SetState(ProcessState state) override;

 private:
  Inject<ProcessStateUpdateSignal> stateUpdate;
  ProcessState _state = ProcessState::Zygote;
};

}  // namespace marvolune
