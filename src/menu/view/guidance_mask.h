#pragma once

#include "binder/runtime/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_event.h"
#include "kit/prelude.h"

namespace marvolune {

// Darkens the screen but for a hole over one thing, at which a hand points. A tap in the hole goes through to what
// is under it; any tap ends the guide.
class GuidanceMask : public Component, public IPressHandler {
 public:
  // Binds its parts. The menu calls it as it binds its own: a guide may begin while a popup hides the mask's canvas,
  // and the mask, made hidden, has then never woken.
  BINDER_INJECT void Init();
  void StartGuide(Ref<RectTransform> target, Ref<RectTransform> pointerTarget, Action clickMaskAction,
                  Action inFieldAction);
  void SetNoMaskField(Ref<RectTransform> rect, Ref<RectTransform> pointerTarget);
  // Hands the tap to everything under the pointer but the mask.
  void PassEvent(const PointerEvent& event);

  BIND_VIEW("Mask") Ref<RectTransform> Mask;        // the frame around the hole
  BIND_VIEW("Pointer") Ref<RectTransform> pointer;  // the hand
  Ref<RectTransform> noMaskField;
  Action clickMaskAction;
  Action inFieldAction;

 private:
  void OnClick(const PointerEvent& event) override;
  static void PlaceShade(RectTransform& shade, Vec2 lowerLeft, Vec2 upperRight);

  // The four that darken all around the hole.
  BIND_VIEW("ShadeBelow") Ref<RectTransform> _shadeBelow;
  BIND_VIEW("ShadeAbove") Ref<RectTransform> _shadeAbove;
  BIND_VIEW("ShadeLeft") Ref<RectTransform> _shadeLeft;
  BIND_VIEW("ShadeRight") Ref<RectTransform> _shadeRight;
};

// "GuidanceMask", hidden, over the whole of its parent.
Node GuidanceMaskTemplate();

}  // namespace marvolune
