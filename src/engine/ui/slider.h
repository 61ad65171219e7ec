#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"

namespace engine {

// Picks a number from left to right. The fill and the handle are moved by their anchors, each within its parent.
// In a language read from the right, its value runs from the right.
class Slider : public Selectable, public IDragHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fill, handle;

  float Value() const { return _value; }
  // A change raises `onValueChanged`, from code as from the pointer.
  void SetValue(float value);
  void SetValueSilently(float value);
  Event<float> onValueChanged;

  void CopyFrom(const Slider& source, const CopyMap& copies);

 private:
  void OnEnable() override { SetValueSilently(_value); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool HoldsPress() const override { return true; }
  bool WantsDrag(const PointerEvent&) override { return AcceptsInput(); }
  bool DragsAtOnce() override { return AcceptsInput(); }
  void OnAwake() override;
  static bool FromTheRight();
  // How far along the track a point of the screen lies, from where the value starts.
  float Along(Vec2 point) const;
  const RectTransform& Track() const;

  float _value = 0;
  // From the pointer to the handle's centre, as a fraction of the track: grabbing the handle must not move it.
  float _grabOffset = 0;
};

// A handle that slides within its parent. The value runs from 0 at the left or bottom to 1 at the right or top.
class Scrollbar : public Selectable, public IDragHandler {
 public:
  Axis axis = kVertical;
  Ref<RectTransform> handle;

  float Value() const { return _value; }
  void SetValue(float value);
  Event<float> onValueChanged;

  // The fraction of the content that is in view. The handle never gets too short to grab.
  float Size() const { return _size; }
  void SetSize(float size);

  void CopyFrom(const Scrollbar& source, const CopyMap& copies);

 private:
  void OnEnable() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool HoldsPress() const override { return true; }
  bool WantsDrag(const PointerEvent&) override { return AcceptsInput(); }
  bool DragsAtOnce() override { return AcceptsInput(); }
  float HandleLength() const;
  void Show();

  float _value = 0, _size = 1;
  // From the pointer to the handle's start, as a fraction of the track.
  float _grabOffset = 0;
};

}  // namespace engine
