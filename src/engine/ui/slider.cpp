/*
 * Turns a pointer's place along a track into a value, and the value back into the anchors of a
 * handle or fill. In both controls a press notes the offset between pointer and handle, and a drag
 * adds that offset and goes through `SetValue`, which moves the parts and raises `onValueChanged`
 * only on a change. The slider mirrors both directions by the current language; the scrollbar
 * doesn't.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

// How far along the rectangle a point of the screen lies; beyond 0 and 1 outside it.
float FractionAlong(const RectTransform& track, Axis axis, Vec2 point) {
  const Rect rect = track.LocalRect();
  // A track without length gives 0 instead of a division by zero.
  return rect.size[axis] > 0 ? (track.object.ToLocal({point, 0})[axis] - rect.min[axis]) / rect.size[axis] : 0;
}

void AnchorAlong(RectTransform& rect, Axis axis, float from, float to) {
  Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
  min[axis] = from;
  max[axis] = to;
  rect.SetAnchors(min, max);
}

const RectTransform& TrackOf(const RectTransform& part) { return part.object.Parent()->Rectangle(); }

}  // namespace

void Slider::OnAwake() {
  Selectable::OnAwake();
  // The value stays, but its parts may have to move to the other side, so no event is raised.
  Listen(Locale::Get().changed, [this] { SetValueSilently(_value); });
}

bool Slider::FromTheRight() { return Locale::Get().Current().rightToLeft; }

void Slider::SetValue(float value) {
  const float earlier = _value;
  SetValueSilently(value);
  // Compared after rounding and clamping, so a drag within the same whole number raises nothing.
  if (_value != earlier) onValueChanged.Dispatch(_value);
}

void Slider::SetValueSilently(float value) {
  // The clamp below would turn a NaN into `minValue`.
  if (std::isnan(value)) return;
  _value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
  const float fraction = InverseLerp(minValue, maxValue, _value);
  // Read from the right, a fraction of 0.25 puts the handle at 0.75 and the fill from 0.75 to 1.
  const float at = FromTheRight() ? 1 - fraction : fraction;
  if (fill) AnchorAlong(*fill, kHorizontal, FromTheRight() ? at : 0, FromTheRight() ? 1 : at);
  if (handle) AnchorAlong(*handle, kHorizontal, at, at);
}

void Slider::CopyFrom(const Slider& source, const CopyMap& copies) {
  Selectable::CopyFrom(source, copies);
  minValue = source.minValue;
  maxValue = source.maxValue;
  wholeNumbers = source.wholeNumbers;
  fill = copies(source.fill);
  handle = copies(source.handle);
  _value = source._value;
}

const RectTransform& Slider::Track() const { return handle ? TrackOf(*handle) : fill ? TrackOf(*fill) : Rectangle(); }

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  _grabOffset = 0;
  if (handle && handle->WorldRect().Contains(event.position)) {
    // With the value at 0.5 and the pointer at 0.53 this is -0.03, which `OnDrag` adds back to get
    // 0.5.
    _grabOffset = InverseLerp(minValue, maxValue, _value) - Along(event.position);
  } else {
    OnDrag(event);
  }
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!AcceptsInput()) return;
  SetValue(Lerp(minValue, maxValue, Along(event.position) + _grabOffset));
}

float Slider::Along(Vec2 point) const {
  const float fraction = FractionAlong(Track(), kHorizontal, point);
  return FromTheRight() ? 1 - fraction : fraction;
}

void Scrollbar::SetValue(float value) {
  value = Clamp01(value);
  // Stored before the event goes out, so a listener that sets the same value again ends here.
  if (value == std::exchange(_value, value)) return;
  Show();
  onValueChanged.Dispatch(value);
}

void Scrollbar::SetSize(float size) {
  _size = Clamp01(size);
  Show();
}

void Scrollbar::CopyFrom(const Scrollbar& source, const CopyMap& copies) {
  Selectable::CopyFrom(source, copies);
  axis = source.axis;
  handle = copies(source.handle);
  _value = source._value;
  _size = source._size;
}

float Scrollbar::HandleLength() const {
  constexpr float kShortest = 0.08f;
  return std::max(_size, kShortest);
}

void Scrollbar::Show() {
  // The value runs over what the handle leaves free: at length 0.2, a value of 0.5 puts it from
  // 0.4 to 0.6.
  const float start = _value * (1 - HandleLength());
  if (handle) AnchorAlong(*handle, axis, start, start + HandleLength());
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!handle) return;
  // The pointer is on the handle if this lies between minus its length and 0: a handle from 0.4 to
  // 0.6 pressed at 0.5 gives -0.1.
  _grabOffset = _value * (1 - HandleLength()) - FractionAlong(TrackOf(*handle), axis, event.position);
  if (_grabOffset <= 0 && _grabOffset >= -HandleLength()) return;
  // Beside the handle: its middle comes to the pointer.
  _grabOffset = -HandleLength() / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // A handle that fills the track has nowhere to go, and would make the divisor below 0.
  if (!AcceptsInput() || !handle || HandleLength() >= 1) return;
  SetValue((FractionAlong(TrackOf(*handle), axis, event.position) + _grabOffset) / (1 - HandleLength()));
}

}  // namespace engine
