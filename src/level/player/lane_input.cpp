/*
 * Turns presses on lanes into signals that every lane hears and each filters by its own number. A
 * TrackView raises its local signal, its mediator passes that on to the context's input signals,
 * and these come back to all tracks and keys, where only the one with the matching index reacts.
 * The output signals drive the particles of the keys in the same way. The index comes from the
 * object's name, so an object has to be named before its view's Init runs.
 */
#include "level/player/lane_input.h"

#include <charconv>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "level/level_signals.h"

namespace marvolune {

// The whole rest of the name has to be a number that fits an int: "Track12" with a prefix of 5
// gives 12, while "Track" and "Track3b" throw.
int LaneOfName(const std::string& name, size_t prefixLength) {
  int lane = 0;
  // A name shorter than the prefix leaves an empty range, which fails to parse instead of being
  // read past its end.
  const char* begin = name.data() + std::min(prefixLength, name.size());
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(begin, end, lane);
  if (error != std::errc() || stop != end) throw std::invalid_argument("No lane in the name \"" + name + "\"");
  return lane;
}

// A lane without its object is skipped and leaves no gap in the lists: if "Track1" is missing,
// "Track2" stands at index 1. So a list index is not always a lane number.
void GameRunningView::Init(int keCount) {
  for (int i = 0; i < keCount; ++i) {
    const std::string index = std::to_string(i);
    if (const Ref<Object> lane = object.FindBelow("Track" + index)) {
      lane->GetOrAdd<TrackView>();
      trackObjs.push_back(lane);
    }
    if (const Ref<Object> key = object.FindBelow("Key" + index)) {
      key->GetOrAdd<KeyView>();
      keyObjs.push_back(key);
    }
  }
  start = object.FindBelow("Start");
  destination = object.FindBelow("Destination");
}

void TrackView::Init() {
  constexpr size_t kPrefix = 5;  // "Track"
  _keyIndex = LaneOfName(object.name, kPrefix);
  _haloGo = object.FindBelow("TrackHalo");
}

// Turns a slide into this lane into a press, which then takes the same path as a real one and
// lights the halo. Entering alone lights nothing.
void TrackView::DispatchPointerEnterToDownEvent(int keyIdx) {
  if (keyIdx != _keyIndex) return;
  _lastPointerEnterEventData.pressed = object;
  OnPointerDown(_lastPointerEnterEventData);
}

void TrackView::OnRecvPointerDown(int keyIdx) {
  if (keyIdx == _keyIndex && _haloGo) _haloGo->SetActive(true);
}

void TrackView::OnRecvPointerUp(int keyIdx) {
  if (keyIdx == _keyIndex && _haloGo) _haloGo->SetActive(false);
}

// A finger that slides off a lane ends its halo just as lifting it does.
void TrackView::OnRecvPointerExit(int keyIdx) { OnRecvPointerUp(keyIdx); }

void TrackView::OnPointerDown(const PointerEvent&) { pointerDownSignal.Dispatch(_keyIndex); }
void TrackView::OnPointerUp(const PointerEvent&) { pointerUpSignal.Dispatch(_keyIndex); }
void TrackView::OnPointerExit(const PointerEvent&) { pointerExitSignal.Dispatch(_keyIndex); }

void TrackView::OnPointerEnter(const PointerEvent& event) {
  // Only a press that began on a lane slides into this one.
  if (!event.pressed || event.pressed->name.find("Track") == std::string::npos) return;
  _lastPointerEnterEventData = event;
  pointerEnterSignal.Dispatch(_keyIndex);
}

// The first four pass this lane's own events to the context; the rest bring back those of all
// lanes, this one's included.
void TrackMediator::OnRegister() {
  Listen(view->pointerDownSignal, [this](int lane) { inputPointerDown->Dispatch(lane); });
  Listen(view->pointerUpSignal, [this](int lane) { inputPointerUp->Dispatch(lane); });
  Listen(view->pointerExitSignal, [this](int lane) { inputPointerExit->Dispatch(lane); });
  Listen(view->pointerEnterSignal, [this](int lane) { inputPointerEnter->Dispatch(lane); });
  Listen(*inputPointerDown, [this](int lane) { view->OnRecvPointerDown(lane); });
  Listen(*inputPointerUp, [this](int lane) { view->OnRecvPointerUp(lane); });
  Listen(*inputPointerExit, [this](int lane) { view->OnRecvPointerExit(lane); });
  Listen(*inputPointerEnter, [this](int lane) { view->OnRecvPointerEnter(lane); });
  Listen(*dispatchPointerEnterToDown, [this](int lane) { view->DispatchPointerEnterToDownEvent(lane); });
  view->Init();
}

void KeyView::Init() {
  constexpr size_t kPrefix = 3;  // "Key"
  _keyIndex = LaneOfName(object.name, kPrefix);
  _hitAnimator = object.GetBelow<Animator>("pCylinder6");
  _hitParticleSystem = object.GetBelow<ParticleSystem>("HitPs");
  _longPressParticleSystem = object.GetBelow<ParticleSystem>("LongPressPs");
  // Both effects stay still until a beat signal plays them.
  if (_hitParticleSystem) _hitParticleSystem->Stop();
  if (_longPressParticleSystem) _longPressParticleSystem->Stop();
}

// Writes all three flags together, so exactly one is set after any event. It stays set until the
// next one: after a release, "HitPointerUp" holds until the lane is pressed again or left.
void KeyView::SetPressed(int keyIdx, bool down, bool up, bool exit) {
  if (keyIdx != _keyIndex || !_hitAnimator) return;
  _hitAnimator->SetFlag("HitPointerDown", down);
  _hitAnimator->SetFlag("HitPointerUp", up);
  _hitAnimator->SetFlag("HitPointerExit", exit);
}

void KeyView::OnPointerDown(int keyIdx) { SetPressed(keyIdx, true, false, false); }
void KeyView::OnPointerUp(int keyIdx) { SetPressed(keyIdx, false, true, false); }
void KeyView::OnPointerExit(int keyIdx) { SetPressed(keyIdx, false, false, true); }

void KeyView::BeatDown(int keyIdx) {
  if (keyIdx == _keyIndex && _hitParticleSystem) _hitParticleSystem->Play();
}

void KeyView::BeatHoldingDown(int keyIdx) {
  if (keyIdx == _keyIndex && _longPressParticleSystem) _longPressParticleSystem->Play();
}

// The end of a hold stops the long effect and sparks like a single hit.
void KeyView::BeatHoldingRelease(int keyIdx) {
  if (keyIdx != _keyIndex) return;
  if (_longPressParticleSystem) _longPressParticleSystem->Stop();
  if (_hitParticleSystem) _hitParticleSystem->Play();
}

void KeyMediator::OnRegister() {
  Listen(*inputPointerDown, [this](int lane) { view->OnPointerDown(lane); });
  Listen(*inputPointerUp, [this](int lane) { view->OnPointerUp(lane); });
  Listen(*inputPointerExit, [this](int lane) { view->OnPointerExit(lane); });
  Listen(*inputPointerEnter, [this](int lane) { view->OnPointerEnter(lane); });
  Listen(*outputPointerDown, [this](int lane) { view->BeatDown(lane); });
  Listen(*outputPointerHoldingDown, [this](int lane) { view->BeatHoldingDown(lane); });
  Listen(*outputPointerHoldingRelease, [this](int lane) { view->BeatHoldingRelease(lane); });
  view->Init();
}

}  // namespace marvolune
