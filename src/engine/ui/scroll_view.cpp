#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/reading_mirror.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

// Rates are per second: what decays at a rate of 2 falls to 1/e in half a second.
constexpr float kFrictionRate = 2.4f;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 16;
constexpr float kSpeedTrackingRate = 30;

// Speeds are in units a second.
constexpr float kTopSpeed = 8000;
constexpr float kTopBounceSpeed = 3500;
constexpr float kRestingSpeed = 12;
// A press on content that moves faster only stops it.
constexpr float kCatchSpeed = 250;

constexpr float kWheelNotch = 160;
constexpr float kCloseEnough = 0.25f;
constexpr float kRubberStiffness = 0.55f;

// The part of the way that something approaching at `rate` covers in `seconds`.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// How far past an end the content goes when pulled `pull` past it: ever more reluctantly, and never `limit`.
float Stretch(float pull, float limit) {
  const float give = pull * kRubberStiffness;
  return give * limit / (std::abs(give) + limit);
}

float PullFor(float stretch, float limit) {
  return stretch * limit / std::max(limit - std::abs(stretch), 1.0f) / kRubberStiffness;
}

}  // namespace

Object& ScrollView::Viewport() const { return *content->object.Parent(); }

float ScrollView::ViewSize() const { return Viewport().Rectangle().Size()[axis]; }

float ScrollView::Range() const {
  const float range = content->Size()[axis] - ViewSize();
  return range > kCloseEnough ? range : 0;
}

// Read from the content's place, so that code may also move the content directly.
float ScrollView::Position() const {
  const Rect view = Viewport().Rectangle().LocalRect(), own = content->LocalRect();
  const Vec3 origin = content->object.LocalPosition();
  const float position =
      axis == kVertical ? origin.y + own.Max().y - view.Max().y : view.min.x - (origin.x + own.min.x);
  // The ends are exact, whatever the rounding on the way.
  constexpr float kRounding = 0.01f;
  return std::abs(position) < kRounding ? 0 : std::abs(position - Range()) < kRounding ? Range() : position;
}

float ScrollView::NormalizedPosition() const { return InverseLerp(0, Range(), Position()); }

float ScrollView::Along(Vec2 worldPoint) const {
  const Vec3 point = Viewport().ToLocal({worldPoint, 0});
  return axis == kVertical ? point.y : -point.x;
}

void ScrollView::MoveTo(float position) {
  Vec2 place = content->AnchoredPosition();
  place[axis] += (position - Position()) * (axis == kVertical ? 1.0f : -1.0f);
  content->SetAnchoredPosition(place);
  OnViewChanged();
}

void ScrollView::SetPosition(float position) {
  StopMovement();
  LayOutNow();
  MoveTo(Clamped(position));
}

void ScrollView::SetNormalizedPosition(float fraction) {
  LayOutNow();
  SetPosition(fraction * Range());
}

void ScrollView::ScrollTo(float position, float seconds, Ease ease, Action done) {
  if (seconds <= 0) {
    SetPosition(position);
    if (done) done();
    return;
  }
  StopMovement();
  LayOutNow();
  _jump = tween::Value(*this, Position(), Clamped(position), seconds, [this](float now) { MoveTo(Clamped(now)); });
  _jump.Eased(ease).Unscaled().OnComplete(std::move(done));
}

void ScrollView::Centre(const RectTransform& target, float seconds) {
  LayOutNow();
  const float offCentre = Along(Viewport().Rectangle().WorldRect().Centre()) - Along(target.WorldRect().Centre());
  ScrollTo(Position() + offCentre, seconds);
}

void ScrollView::StopMovement() {
  _velocity = _wheelToGo = 0;
  _jump.Kill();
}

bool ScrollView::IsScrolling() const { return _dragging || _loose || _wheelToGo != 0 || _jump.Running(); }

void ScrollView::CopyFrom(const ScrollView& source, const CopyMap& copies) {
  axis = source.axis;
  content = copies(source.content);
  scrollbar = copies(source.scrollbar);
  elastic = source.elastic;
  fadeEdges = source.fadeEdges;
  _scrollbarMirrored = source._scrollbarMirrored;
}

void ScrollView::OnAwake() {
  if (scrollbar) Listen(scrollbar->onValueChanged, &ScrollView::OnScrollbarMoved);
  Listen(Locale::Get().changed, &ScrollView::FollowReading);
  FollowReading();
}

void ScrollView::FollowReading() {
  if (!scrollbar || axis != kVertical || Locale::Get().Current().rightToLeft == _scrollbarMirrored) return;
  _scrollbarMirrored = !_scrollbarMirrored;
  FlipAcrossParent(scrollbar->object.Rectangle());
}

void ScrollView::OnDisable() {
  _velocity = _wheelToGo = 0;
  _dragging = _loose = false;
  _jump.Finish();
}

bool ScrollView::CatchPress() {
  const bool racing = std::abs(_velocity) > kCatchSpeed && Position() == Clamped(Position());
  StopMovement();
  return racing;
}

bool ScrollView::WantsDrag(const PointerEvent& event) {
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  return way[axis] >= way[1 - axis] && Range() > 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMovement();
  _dragging = _loose = true;
  _dragAnchor = Along(event.position - event.delta);
  _dragDistance = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging) return;
  const float pointer = Along(event.position), step = pointer - std::exchange(_dragAnchor, pointer);
  _dragDistance += step;

  // Step by step from where it is, so that the content may be resized or moved in the middle of a drag.
  const float limit = std::max(ViewSize(), 1.0f), position = Position();
  const float pulledTo = Clamped(position) + PullFor(position - Clamped(position), limit) + step;
  MoveTo(Clamped(pulledTo) + (elastic ? Stretch(pulledTo - Clamped(pulledTo), limit) : 0));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  _dragging = false;
  // Let go beyond an end, it springs straight back.
  if ((Position() - Clamped(Position())) * _velocity > 0) _velocity = 0;
}

bool ScrollView::OnWheel(const PointerEvent& event) {
  float notches = axis == kVertical ? -event.wheel.y : event.wheel.x;
  if (axis == kHorizontal && notches == 0) {
    // Most mice have only the one wheel: it moves a strip too, unless the strip lies in a page that scrolls.
    const Ref<ScrollView> outer = object.Parent() ? object.Parent()->GetAbove<ScrollView>() : nullptr;
    if (!outer || outer->Range() == 0) notches = -event.wheel.y;
  }
  if (notches == 0 || Range() == 0) return false;
  if (_dragging) return true;

  // Turning back answers at once, instead of first using up what is left of the other way.
  const float left = _wheelToGo * notches > 0 ? _wheelToGo : 0;
  StopMovement();
  _loose = false;
  _wheelToGo = Clamped(Position() + left + notches * std::min(kWheelNotch, ViewSize() / 2)) - Position();
  return true;
}

void ScrollView::LateUpdate() {
  if (!content) return;
  LayOutNow();
  const float seconds = Time::UnscaledDelta();
  if (_dragging) {
    TrackDragSpeed(seconds);
  } else if (_loose) {
    Coast(seconds);
  } else if (_wheelToGo != 0) {
    FollowWheel(seconds);
  } else if (Position() != Clamped(Position())) {
    MoveTo(Clamped(Position()));
  }
  OnViewChanged();
  RefreshScrollbar();
  FadeCutEdges();
  if (Position() != std::exchange(_reportedPosition, Position())) onScrolled.Dispatch(_reportedPosition);
}

// A pointer that rests before it lets go throws nothing.
void ScrollView::TrackDragSpeed(float seconds) {
  if (seconds <= 0) return;
  const float speed = std::clamp(std::exchange(_dragDistance, 0) / seconds, -kTopSpeed, kTopSpeed);
  _velocity = Mix(_velocity, speed, Approach(kSpeedTrackingRate, seconds));
}

// Both motions are solved exactly, and so feel the same at any frame rate.
void ScrollView::Coast(float seconds) {
  float position = Position();
  const float end = Clamped(position), stretch = position - end;
  if (stretch == 0) {
    const float lost = _velocity * Approach(kFrictionRate, seconds);
    position += lost / kFrictionRate;
    _velocity -= lost;
    if (position != Clamped(position)) {
      _velocity = elastic ? std::clamp(_velocity, -kTopBounceSpeed, kTopBounceSpeed) : 0;
      // Just past the end, where the spring takes over.
      position = Clamped(position) + std::clamp(position - Clamped(position), -1.0f, 1.0f);
    }
  } else {
    // A critically damped spring.
    const float push = (_velocity + kSpringRate * stretch) * seconds, decay = std::exp(-kSpringRate * seconds);
    position = end + (stretch + push) * decay;
    _velocity = (_velocity - kSpringRate * push) * decay;
  }

  const bool settled = std::abs(_velocity) < kRestingSpeed && std::abs(position - Clamped(position)) < kCloseEnough;
  if (settled || !elastic) position = Clamped(position);
  if (settled) _velocity = 0;
  _loose = !settled;
  MoveTo(position);
}

void ScrollView::FollowWheel(float seconds) {
  const float step = std::abs(_wheelToGo) < kCloseEnough ? _wheelToGo : _wheelToGo * Approach(kWheelRate, seconds);
  _wheelToGo -= step;
  MoveTo(Clamped(Position() + step));
}

void ScrollView::RefreshScrollbar() {
  if (!scrollbar) return;
  scrollbar->SetActive(Range() > 0);
  // The handle is squeezed while the content is pulled past an end.
  const float inView = ViewSize() - std::abs(Position() - Clamped(Position()));
  scrollbar->SetSize(Range() > 0 ? inView / (Range() + ViewSize()) : 1);
  _settingScrollbar = true;
  scrollbar->SetValue(axis == kVertical ? 1 - NormalizedPosition() : NormalizedPosition());
  _settingScrollbar = false;
}

void ScrollView::FadeCutEdges() {
  const Ref<Mask> mask = Viewport().Get<Mask>();
  if (fadeEdges <= 0 || !mask) return;
  const Rect view = Viewport().Rectangle().LocalRect(), own = content->LocalRect();
  const Vec2 origin(content->object.LocalPosition());
  const Vec2 start = origin + own.min - view.min, end = view.Max() - origin - own.Max();
  // Rounding leaves a content that fits a little past its viewport.
  constexpr float kRounding = 0.5f;
  auto past = [this](float beyond) { return beyond < -kRounding ? fadeEdges : 0.0f; };
  mask->fade =
      axis == kHorizontal ? Insets{past(start.x), 0, past(end.x), 0} : Insets{0, past(end.y), 0, past(start.y)};
}

void ScrollView::OnScrollbarMoved(float value) {
  if (!_settingScrollbar) SetNormalizedPosition(axis == kVertical ? 1 - value : value);
}

}  // namespace engine
