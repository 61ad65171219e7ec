#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace engine {

// Runs a controller's states and poses the objects at or below its own. What no clip moves returns to its rest pose.
//
// It works whether or not anything is drawn, and passes through every state however long a frame is.
// Whenever it is switched on, it starts again from the first states.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  void SetController(std::shared_ptr<const AnimatorController> controller);

  // A trigger stays set until a transition uses it. Names that the controller doesn't know are ignored.
  void SetTrigger(std::string_view name) { SetParameter(name, Parameter::kTrigger); }
  void ResetTrigger(std::string_view name) { SetParameter(name, Parameter::kOff); }
  // Enters the state at its start on the next step, without a blend.
  void Play(std::string_view state, int layer = 0);

  void SetLayerWeight(int layer, float weight);
  // Empty before the first step.
  std::string_view State(int layer = 0) const;
  // 0 if there is no such clip.
  float ClipLength(std::string_view name) const;

  void CopyFrom(const Animator& source, const CopyMap& copies);

  float speed = 1;
  // The state's name and its layer. The old state is left, and then the new one entered, when a transition begins.
  Signal<std::string_view, int> stateEntered, stateExited;

 private:
  friend struct Animators;
  struct Parameter {
    enum Value { kOff, kTrigger, kFlag };
    std::string_view name;
    Value value = kOff;
  };
  struct Joint;
  struct Playhead;

  void OnEnable() override;
  void OnDisable() override;

  void SetParameter(std::string_view name, Parameter::Value value);
  void FindJoints();
  void Step(float seconds);
  void Advance(int layer, float seconds);
  const AnimatorController::Transition* Take(const Playhead& playhead, bool atClipEnd);
  void Enter(int layer, int state, float blendSeconds);
  void Sample(Playhead& playhead);
  void Pose();

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<Parameter> _parameters;
  std::vector<Joint> _joints;
  std::vector<Playhead> _playheads;
  bool _jointsFound = false, _listed = false;
};

}  // namespace engine
