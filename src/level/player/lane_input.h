#pragma once

#include <vector>

#include "engine/inject/view.h"
#include "engine/ui/pointer_event.h"
#include "kit/prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace marvolune {

struct DispatchPointerEnterToDownSignal;
struct InputPointerDownSignal;
struct InputPointerEnterSignal;
struct InputPointerExitSignal;
struct InputPointerUpSignal;
struct OutputPointerDownSignal;
struct OutputPointerHoldingDownSignal;
struct OutputPointerHoldingReleaseSignal;

// A way to play by tapping lanes instead of steering: a pressable area and a key for each lane. The run steers by
// dragging, so nothing sets this up unless a template carries it.
class GameRunningView : public View {
 public:
  // Gives "Track0" and "Key0" onwards their views.
  void Init(int keCount);

  std::vector<Ref<Object>> trackObjs, keyObjs;
  Ref<Object> start, destination;
};

// A lane's pressable area. Its halo shows while the lane is held.
class TrackView : public View, public IPressHandler, public IHoverHandler {
 public:
  // The lane is the number after "Track" in the object's name.
  void Init();
  void DispatchPointerEnterToDownEvent(int keyIdx);
  void OnRecvPointerDown(int keyIdx);
  void OnRecvPointerUp(int keyIdx);
  void OnRecvPointerExit(int keyIdx);
  void OnRecvPointerEnter(int) {}

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  Signal<int> pointerDownSignal, pointerUpSignal, pointerExitSignal, pointerEnterSignal;
  int _keyIndex = 0;
  Ref<Object> _haloGo;
  PointerEvent _lastPointerEnterEventData;
};

class TrackMediator : public Mediator<TrackView> {
  void OnRegister() override;

  Inject<InputPointerDownSignal> inputPointerDown;
  Inject<InputPointerUpSignal> inputPointerUp;
  Inject<InputPointerExitSignal> inputPointerExit;
  Inject<InputPointerEnterSignal> inputPointerEnter;
  Inject<DispatchPointerEnterToDownSignal> dispatchPointerEnterToDown;
};

// A lane's key: it sinks while pressed, and sparks on the beat.
class KeyView : public View {
 public:
  // The lane is the number after "Key" in the object's name.
  void Init();
  void OnPointerDown(int keyIdx);
  void OnPointerUp(int keyIdx);
  void OnPointerExit(int keyIdx);
  void OnPointerEnter(int) {}
  void BeatDown(int keyIdx);
  void BeatHoldingDown(int keyIdx);
  void BeatHoldingRelease(int keyIdx);

  int _keyIndex = 0;
  Ref<Animator> _hitAnimator;
  Ref<ParticleSystem> _hitParticleSystem, _longPressParticleSystem;

 private:
  void SetPressed(int keyIdx, bool down, bool up, bool exit);
};

class KeyMediator : public Mediator<KeyView> {
  void OnRegister() override;

  Inject<InputPointerDownSignal> inputPointerDown;
  Inject<InputPointerUpSignal> inputPointerUp;
  Inject<InputPointerExitSignal> inputPointerExit;
  Inject<InputPointerEnterSignal> inputPointerEnter;
  Inject<OutputPointerDownSignal> outputPointerDown;
  Inject<OutputPointerHoldingDownSignal> outputPointerHoldingDown;
  Inject<OutputPointerHoldingReleaseSignal> outputPointerHoldingRelease;
};

// The lane in a name such as "Track3": the number after `prefixLength` letters. Throws if there is none.
int LaneOfName(const std::string& name, size_t prefixLength);

}  // namespace marvolune
