#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "kit/prelude.h"

namespace marvolune {

// Tells whoever asked when the runner's animator enters or leaves a state. It sits beside the animator.
class GameAnimatorBehaviour : public Component {
 public:
  // The state's name and its layer.
  using StateAction = std::function<void(std::string_view, int)>;

  void InjectAction(StateAction enter, StateAction exit) {
    onStateEnterAction = std::move(enter);
    onStateExitAction = std::move(exit);
  }

  StateAction onStateEnterAction, onStateExitAction;

 private:
  void OnAwake() override {
    const Ref<Animator> animator = object.Get<Animator>();
    if (!animator) return;
    Listen(animator->stateEntered, [this](std::string_view state, int layer) {
      if (onStateEnterAction) onStateEnterAction(state, layer);
    });
    Listen(animator->stateExited, [this](std::string_view state, int layer) {
      if (onStateExitAction) onStateExitAction(state, layer);
    });
  }
};

}  // namespace marvolune
