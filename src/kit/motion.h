#pragma once

#include "binder/runtime/binder.h"
#include "engine/ui/canvas.h"
#include "kit/prelude.h"

namespace engine {
class Selectable;
class Text;
}  // namespace engine

// The small animations that the kit's parts bring along. They run in unscaled time, so they go on in a pause.
namespace marvolune::kit {

// Makes the control on its object dip under a press, brighten under the mouse and dim while it can't be used.
// Only the picture moves, so tweens and layouts are free to move the object.
class PressFeedback : public CanvasModifier {
 public:
  bool dips = true;

  void Modify(CanvasScope& scope) const override;
  void CopyFrom(const PressFeedback& source, const CopyMap&) { dips = source.dips; }

 private:
  void OnAwake() override;
  void OnDisable() override { _press = 0; }
  void Update() override;

  Ref<Selectable> _control;
  float _press = 0;  // 1 is fully down
};

// Fades its object in, and grows it from `fromZoom`, whenever it is shown. Only the picture moves.
class Entrance : public CanvasModifier {
 public:
  float fromZoom = 0.86f;

  void Modify(CanvasScope& scope) const override;
  void CopyFrom(const Entrance& source, const CopyMap&) { fromZoom = source.fromZoom; }

 private:
  void OnEnable() override { _seconds = 0; }
  void Update() override;

  float _seconds = 0;
};

// Turns its object clockwise.
class Spin : public Component {
 public:
  float degreesPerSecond = 360;

  void CopyFrom(const Spin& source, const CopyMap&) { degreesPerSecond = source.degreesPerSecond; }

 private:
  void Update() override;

  float _degrees = 0;
};

// Eases the look of the toggle on its object between off and on: every toggle of the kit has a face that lights
// and words beside it.
class ToggleFace : public Component {
 public:
  // Shows the toggle somewhere between off (0) and on (1).
  std::function<void(ToggleFace& face, float on)> show;

  void CopyFrom(const ToggleFace& source, const CopyMap&) { show = source.show; }

  BIND_VIEW("Lit") Ref<CanvasGroup> lit;
  BIND_VIEW("Text") Ref<Text> text;

 private:
  BINDER_INJECT void OnAwake() override;
  void OnEnable() override;
  void Update() override;
  void Aim(bool on);

  float _shown = 0, _target = 0;
  int64_t _enabledFrame = 0;
};

// Shows the child "Focus" while the input field on its object is being edited.
class FocusRing : public Component {
  BINDER_INJECT void OnAwake() override;

  BIND_VIEW("Focus") Ref<Object> focus;
};

}  // namespace marvolune::kit
