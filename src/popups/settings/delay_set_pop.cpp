/*
 * Lets the player line up sound and picture by ear and eye: a clip plays while a marker runs along
 * a bar, and a tap leaves a mark where the marker was. The buttons change SetDelay, in
 * milliseconds, and the bar shows it at the distance the marker covers in that time. The view
 * reports presses and places markers, while the mediator owns the clock, the sound and the stored
 * value. Changes go straight into the user's data, and closing the popup dispatches the save.
 */
#include "popups/settings/delay_set_pop.h"

#include <fmt/format.h>

#include <cmath>

#include "app/signals/app_signals.h"
#include "app/widgets/pointer_down_button.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/numbers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/pop_signals.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

constexpr float kBarWidth = 560, kBarHeight = 96;

}  // namespace

void DelaySetPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  // Listens for the press and not the click, which comes on release and would place the mark late
  // by as long as the finger stayed down.
  Listen(_hitButton->pointerDownEvent, &DelaySetPopView::TouchHit);
  requestUiSignal.Dispatch();
}

void DelaySetPopView::Close() {
  // Goes out before the base class closes the popup, so the mediator stops the sound and saves
  // first.
  closeSignal.Dispatch();
  PopView::Close();
}

float DelaySetPopView::RunLength() { return _adjustContainer->Rectangle().Size().x; }

void DelaySetPopView::MoveTo(Object& marker, float x) {
  RectTransform& rectangle = marker.Rectangle();
  rectangle.SetAnchoredPosition({x, rectangle.AnchoredPosition().y});
}

void DelaySetPopView::SetUi(float setDelay, float xOffset) {
  // Milliseconds become seconds with three decimals: 125 is written as 0.125.
  _delayTimeText->SetText(Decimal(setDelay * 0.001, 3));
  MoveTo(*_adjustBarImg, xOffset);
}

void DelaySetPopView::Run(float x) { MoveTo(*_runBeatImg, x); }

void DelaySetPopView::ActiveHit(bool active) { _hitBeatImg->SetActive(active); }

void DelaySetPopView::TouchHit() {
  ActiveHit(true);
  MoveTo(*_hitBeatImg, _runBeatImg->Rectangle().AnchoredPosition().x);
}

// A held button steps once for every `kHoldRepeatSeconds` since its press; the click on release adds one more.
void DelaySetPopView::Update() {
  const std::array<Ref<Button>, 2> buttons = {_minusBtn, _plusBtn};
  for (int i = 0; i < 2; ++i) {
    if (buttons[i]->State() != ControlState::Pressed) {
      _held[i] = 0, _heldSteps[i] = 0;
      continue;
    }
    _held[i] += Time::UnscaledDelta();
    // Catches up when a long frame covers several intervals. If _held goes from 1.5 to 3.2 of
    // them, the target goes from 1 to 3 and two steps are sent.
    while (_heldSteps[i] < static_cast<int>(_held[i] / kHoldRepeatSeconds)) {
      ++_heldSteps[i];
      (i == 0 ? minusOffsetSignal : plusOffsetSignal).Dispatch();
    }
  }
}

// The mediator.

void DelaySetPopMediator::OnRegister() {
  // Focus and pause may both report the same change. The _running test in StartAdjust and
  // StopAdjust makes the second report do nothing.
  Listen(*applicationFocus, [this](bool focus) { focus ? StartAdjust() : StopAdjust(); });
  Listen(*applicationPause, [this](bool paused) { paused ? StopAdjust() : StartAdjust(); });
  Listen(view->requestUiSignal, &DelaySetPopMediator::RequestUi);
  Listen(view->minusOffsetSignal, [this] { Step(-1); });
  Listen(view->plusOffsetSignal, [this] { Step(1); });
  Listen(view->resetOffsetSignal, [this] {
    usrDataModel->SetDelay = 0;
    RequestUi();
  });
  Listen(view->closeSignal, &DelaySetPopMediator::Close);
  _audioClip = Resources::Load<AudioClip>(kClip);
  _audioSource = object.Add<AudioSource>();
  _audioSource->clip = _audioClip;
  // Init asks for the stored value at once, so the listeners come before it. StartAdjust follows,
  // since it reaches into the view to hide the hit mark.
  view->Init();
  StartAdjust();
}

float DelaySetPopMediator::Elapsed() const { return static_cast<float>(stopwatch.ElapsedMilliseconds() * 0.001); }

void DelaySetPopMediator::StartAdjust() {
  if (_running) return;
  view->ActiveHit(false);
  if (_audioSource) {
    _audioSource->Stop();
    _audioSource->Play();
  }
  // Cleared and started right after the clip begins again, so that the marker and the sound count
  // from the same moment.
  stopwatch = {};
  stopwatch.Start(Time::Real());
  _running = true;
}

void DelaySetPopMediator::StopAdjust() {
  if (!_running) return;
  if (_audioSource) _audioSource->Stop();
  stopwatch.Stop(Time::Real());
  _running = false;
}

void DelaySetPopMediator::Update() {
  if (!_running) return;
  if (_audioClip && _audioClip->length <= Elapsed()) {
    // StartAdjust returns at once while running, so the stop has to come first. The restart brings
    // sound and marker together again at each end of the clip, and hides the last tap's mark.
    StopAdjust();
    StartAdjust();
    return;
  }
  const float length = view->RunLength();
  float x = Speed() * std::fmod(Elapsed(), CircleTime);
  // Positions count from the middle of the bar, so the second half of a round moves to the left
  // side. On a length of 560, an x of 279 stays and 420 becomes -140.
  if (x >= length * 0.5f) x -= length;
  view->Run(x);
}

void DelaySetPopMediator::RequestUi() {
  const float delay = usrDataModel->SetDelay;
  // Uses the marker's own speed, so a delay of 100 sits where the marker is a tenth of a second
  // after it passes the middle.
  view->SetUi(delay, delay * 0.001f * Speed());
}

// A step that would cross a bound is refused; a value stored beyond one is brought back step by step.
void DelaySetPopMediator::Step(float milliseconds) {
  // A reference into the user's data, so the step takes effect there at once, and RequestUi reads
  // the new value back.
  float& delay = usrDataModel->SetDelay;
  if ((milliseconds < 0 && delay <= -MaxCalibrationTime) || (milliseconds > 0 && delay >= MaxCalibrationTime)) return;
  delay += milliseconds;
  RequestUi();
}

void DelaySetPopMediator::Close() {
  StopAdjust();
  syncUsrData->Dispatch();
  delaySetPopClose->Dispatch();
  AnalyticsHelper::ReportSettingOffset(static_cast<int>(usrDataModel->SetDelay * 100));
}

Node DelaySetPopTemplate() {
  using namespace kit;
  auto marker = [](const std::string& name, Color light, float width, float height) {
    // Anchored at the centre, which makes an x of 0 the middle of the bar, as MoveTo and the
    // mediator's wrap expect.
    return Floating(Shape(name, surface::Flat(light, radius::kRound))).Anchor({0.5f, 0.5f}).Size(width, height);
  };
  Node bar =
      On(surface::kWell,
         Node("AdjustContainer",
              {marker("Line", color::kLine, kBarWidth - 2 * space::kM, size::kHairline),
               marker("ZeroMark", color::kFaint, 4, 56), marker("AdjustBarImg", color::kMagenta, 8, 72),
               marker("HitBeatImg", color::kGold, 28, 28).Inactive(), marker("RunBeatImg", color::kCyan, 36, 36)}))
          .Size(kBarWidth, kBarHeight);
  Node hit = Surface("HitBtn", surface::kPrimary,
                     {Floating(Label("Text", Term("DelaySet/Tap"), type::kHeading.Tinted(color::kInk))).Stretch()})
                 .Size(kBarWidth, size::kControlL)
                 .With<PointerDownButton>();
  Node steps = Row({IconButton("MinusBtn", marvolune::Icon::Minus),
                    Label("DelayText", "0.000", type::kNumber.Sized(44)).Width(200),
                    IconButton("PlusBtn", marvolune::Icon::Plus)});
  return Popup("DelaySetPop", Term("SettingPop/Offset"),
               {Body("Explanation", Term("DelaySet/Tip")), bar, hit, steps,
                SecondaryButton("ResetBtn", Term("DelaySet/Reset"),
                                {.icon = marvolune::Icon::Restart, .scale = Scale::Small})})
      .With<DelaySetPopView>();
}

}  // namespace marvolune
