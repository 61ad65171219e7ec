/*
 * Records a start-up step, logs it and announces it.
 */
#include "app/lifecycle/process_model.h"

#include "engine/core/log.h"

namespace marvolune {

void ProcessModel::SetState(ProcessState state) {
  // Indexed by the state's number, so the names must keep the order of ProcessState; a number past
  // the end makes at() throw.
  constexpr std::array kNames{"Zygote",
                              "StartConfLoad",
                              "CompleteConfLoad",
                              "StartConfExtract",
                              "CompleteConfExtract",
                              "StartThroughGameLoad",
                              "CompleteThroughGameLoad",
                              "StartThroughGameExtract",
                              "StartLevelConfExtract",
                              "CompleteLevelConfExtract",
                              "CompleteThroughGameExtract"};
  // Both states are updated before the dispatch, so a listener that asks the model sees the new
  // pair.
  PreState = std::exchange(_state, state);
  LogWarning("qwv  ProcessState {}", kNames.at(static_cast<size_t>(state)));
  stateUpdate->Dispatch(state);
}

}  // namespace marvolune
