#pragma once

#include <array>
#include <memory>

#include "app/clock/stopwatch.h"
#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace marvolune {

class IUsrDataModel;
class PointerDownButton;
struct ApplicationFocusSignal;
struct ApplicationPauseSignal;
struct DelaySetPopCloseSignal;
struct SyncUsrDataSignal;

// Lets the player find how late the music reaches them: a beat sounds every 2.4 seconds while a marker runs along a
// bar in step with it, a tap shows where it lands, and the offset marker is moved until it sits there.
class DelaySetPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::DelaySetPop;
  static constexpr float kHoldRepeatSeconds = 0.2f;  // a held button steps this often

  Signal<> plusOffsetSignal, minusOffsetSignal, resetOffsetSignal, requestUiSignal, closeSignal;

  BINDER_INJECT void Init() override;
  void Close() override;
  // Shows the offset in milliseconds, and puts its marker `xOffset` from the beat.
  void SetUi(float setDelay, float xOffset);
  void Run(float x);
  void ActiveHit(bool active);
  // The length of the marker's run.
  float RunLength();

 private:
  void PostShow() override { requestUiSignal.Dispatch(); }
  void Update() override;
  void TouchHit();
  static void MoveTo(Object& marker, float x);

  ON_CLICK("CloseBtn") void OnClose() { Close(); }
  ON_CLICK("MinusBtn") void MinusOffset() { minusOffsetSignal.Dispatch(); }
  ON_CLICK("PlusBtn") void PlusOffset() { plusOffsetSignal.Dispatch(); }
  ON_CLICK("ResetBtn") void Reset() { resetOffsetSignal.Dispatch(); }

  BIND_VIEW("DelayText") Ref<Text> _delayTimeText;
  BIND_VIEW("AdjustContainer") Ref<Object> _adjustContainer;
  BIND_VIEW("AdjustBarImg") Ref<Object> _adjustBarImg;
  BIND_VIEW("RunBeatImg") Ref<Object> _runBeatImg;
  BIND_VIEW("HitBeatImg") Ref<Object> _hitBeatImg;
  BIND_VIEW("MinusBtn") Ref<Button> _minusBtn;
  BIND_VIEW("PlusBtn") Ref<Button> _plusBtn;
  BIND_VIEW("HitBtn") Ref<PointerDownButton> _hitButton;

  // How long each of minus and plus has been held, and how many steps that has given.
  std::array<float, 2> _held{};
  std::array<int, 2> _heldSteps{};
};

class DelaySetPopMediator : public Mediator<DelaySetPopView> {
 public:
  static constexpr float CircleTime = 2.4f;         // seconds between beats, and of the marker's run
  static constexpr float MaxCalibrationTime = 500;  // milliseconds either way
  static constexpr const char* kClip = "delayset/delayset_audio";

 private:
  void OnRegister() override;
  void Update() override;
  void StartAdjust();
  void StopAdjust();
  void RequestUi();
  void Step(float milliseconds);
  void Close();
  float Speed() { return view->RunLength() / CircleTime; }
  // Seconds since the clip last started, by the real clock as the clip plays, not by game time, which falls behind it
  // after a stall.
  float Elapsed() const;

  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<DelaySetPopCloseSignal> delaySetPopClose;
  Inject<ApplicationFocusSignal> applicationFocus;
  Inject<ApplicationPauseSignal> applicationPause;

  Ref<AudioSource> _audioSource;
  std::shared_ptr<AudioClip> _audioClip;
  Stopwatch stopwatch;
  bool _running = false;
};

Node DelaySetPopTemplate();

}  // namespace marvolune
