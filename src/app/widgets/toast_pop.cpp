#include "app/widgets/toast_pop.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "kit/labels.h"
#include "kit/layout.h"
#include "kit/pictures.h"

namespace marvolune {
namespace {

constexpr float kEnterSeconds = 0.2f, kLeaveSeconds = 0.35f;
// A longer message stays longer, so that it can be read.
constexpr float kStaySeconds = 1.6f, kStaySecondsPerLine = 0.6f;
// Above the navigation bar and the thumb, and clear of a popup's title.
constexpr Vec2 kPlace{0.5f, 0.24f};
constexpr float kWidestText = kit::size::kPopupWidth - 2 * kit::space::kXl;
// A toast about a popup keeps this far from its frame.
constexpr float kFrameMargin = kit::space::kS;

struct TheToast {
  Ref<ToastPop> instance;
};

}  // namespace

Ref<ToastPop> ToastPop::Instance() {
  if (!Engine::Get<TheToast>().instance) ToastPopTemplate().Instantiate();
  return Engine::Get<TheToast>().instance;
}

void ToastPop::OnAwake() {
  BINDER_PROLOGUE();
  Ref<ToastPop>& instance = Engine::Get<TheToast>().instance;
  if (instance) return object.Destroy();
  instance = this;
  object.KeepAcrossScenes();
}

void ToastPop::PopToast(std::string_view message, Ref<Object> about) {
  _isAbout = static_cast<bool>(about);
  _about = std::move(about);
  _localize->SetText(message);
  // The plate hugs the words, which wrap at its greatest width.
  const float oneLine = _localize->PreferredWidth();
  const float width = std::min(std::ceil(oneLine) + 1, kWidestText);
  _plate->Rectangle().SetSize({width + 2 * kit::space::kXl, _localize->PreferredHeight(width) + 2 * kit::space::kM});
  _staySeconds = kStaySeconds + kStaySecondsPerLine * oneLine / kWidestText;
  _lift = ClearOfFrame();
  play();
}

float ToastPop::ClearOfFrame() {
  // The popup the toast is about is whichever asked for it, so its frame is found by the name every popup gives it.
  const Ref<Object> frame = _about ? _about->FindBelow("Frame") : nullptr;
  const Ref<Object> screen = _plate->object.Parent();
  if (!frame || !frame->FindRectangle() || !screen || !screen->FindRectangle()) return 0;
  // Both in the toast's screen, whose y runs up.
  const auto span = [&](const Rect& world) {
    const float a = screen->ToLocal({world.min, 0}).y, b = screen->ToLocal({world.Max(), 0}).y;
    return std::pair{std::min(a, b), std::max(a, b)};
  };
  _plate->Rectangle().SetAnchoredPosition({0, 0});
  const auto [plateLow, plateHigh] = span(_plate->Rectangle().WorldRect());
  const auto [frameLow, frameHigh] = span(frame->FindRectangle()->WorldRect());
  if (plateHigh + kFrameMargin <= frameLow || plateLow - kFrameMargin >= frameHigh) return 0;
  const Rect bounds = screen->FindRectangle()->LocalRect();
  const float below = frameLow - kFrameMargin - plateHigh;
  if (plateLow + below >= bounds.min.y + kFrameMargin) return below;
  return frameHigh + kFrameMargin - plateLow;
}

void ToastPop::play() {
  _age = 0;
  Pose();
}

std::string_view ToastPop::Shown() const {
  return _plate->object.ActiveSelf() ? std::string_view(_localize->GetText()) : "";
}

void ToastPop::Update() {
  if (!_plate->object.ActiveSelf()) return;
  _age += Time::UnscaledDelta();  // a paused run stops game time
  if (_isAbout && (!_about || !_about->ActiveInHierarchy())) {
    _isAbout = false;
    _age = std::max(_age, kEnterSeconds + _staySeconds);  // leaves at once
  }
  Pose();
}

void ToastPop::Pose() {
  const float toCome = 1 - Clamp01(_age / kEnterSeconds);
  const float gone = Clamp01((_age - kEnterSeconds - _staySeconds) / kLeaveSeconds);
  _plate->SetActive(gone < 1);
  _plate->alpha = (1 - toCome * toCome) * (1 - gone);
  _plate->Rectangle().SetAnchoredPosition({0, _lift + kit::space::kL * (gone * gone - toCome * toCome * toCome)});
}

Node ToastPopTemplate() {
  Node words = kit::Label("ToastText", {}, kit::type::kLabel.Wrapped()).Stretch(Insets::Sides(kit::space::kXl, 0));
  Node plate =
      kit::Shape("Toast", kit::surface::kToast).Add(words).Anchors(kPlace, kPlace).With<CanvasGroup>().Inactive();
  return kit::Screen("ToastPop", {plate}, kit::order::kToast).With<ToastPop>();
}

}  // namespace marvolune
