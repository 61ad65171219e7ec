#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Scrollbar;

// Slides its content along one axis within the content's parent, the viewport, which usually has a `Mask`.
// A graphic at or below it, even a clear one, has to catch the pointer.
//
// Positions are in units from the top or left end: 0 shows the start of the content, `Range()` its end.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
 public:
  Axis axis = kVertical;
  Ref<RectTransform> content;
  // Optional. It is switched off while the content fits. Across a vertical view it stands at the end of the lines: on
  // the left in a language read from the right, where it is placed on the right.
  Ref<Scrollbar> scrollbar;
  // Whether it can be pulled past its ends, and springs back.
  bool elastic = true;
  // Above 0, the viewport's `Mask` fades the content out over so many units at an end that it runs past, so that
  // what is cut there doesn't end in a hard edge.
  float fadeEdges = 0;

  float Position() const;
  float Range() const;
  // From 0 at the top or left to 1.
  float NormalizedPosition() const;
  // These stop whatever movement there is, and stay within the range.
  void SetPosition(float position);
  void SetNormalizedPosition(float fraction);
  // The player interrupts it by pressing or turning the wheel; `done` is then not called.
  void ScrollTo(float position, float seconds, Ease ease = Ease::OutCubic, Action done = {});
  // Brings something in the content to the middle of the viewport, as far as the range allows.
  void Centre(const RectTransform& target, float seconds = 0);
  void StopMovement();

  // Dragged, or moving by itself.
  bool IsScrolling() const;
  // With the new position, once in each frame in which that has changed.
  Event<float> onScrolled;

  void CopyFrom(const ScrollView& source, const CopyMap& copies);

 protected:
  void OnAwake() override;
  void OnDisable() override;
  // The position or the viewport's size may have changed.
  virtual void OnViewChanged() {}

  float ViewSize() const;
  // Leaves any movement going.
  void MoveTo(float position);

 private:
  bool CatchPress() override;
  bool WantsDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(const PointerEvent& event) override;
  void LateUpdate() override;

  Object& Viewport() const;
  // A point of the world as a distance along the viewport, growing with the position.
  float Along(Vec2 worldPoint) const;
  float Clamped(float position) const { return std::clamp(position, 0.0f, Range()); }
  void TrackDragSpeed(float seconds);
  void Coast(float seconds);
  void FollowWheel(float seconds);
  void RefreshScrollbar();
  void FadeCutEdges();
  void OnScrollbarMoved(float value);
  void FollowReading();

  float _velocity = 0;      // units a second
  float _wheelToGo = 0;     // what the wheel asked for and hasn't got yet
  float _dragAnchor = 0;    // where the pointer last was, `Along` the viewport
  float _dragDistance = 0;  // in this frame
  float _reportedPosition = 0;
  bool _dragging = false, _settingScrollbar = false;
  bool _scrollbarMirrored = false;
  // The player's doing may take it past an end. Content that shrinks may not.
  bool _loose = false;
  Tween _jump;
};

}  // namespace engine
