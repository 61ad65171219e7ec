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
  BINDER_INJECT void OnAwake() override;
  void OnClick(const PointerEvent& event) override;
  void PlaceShade(std::string_view name, Vec2 lowerLeft, Vec2 upperRight);
};

// "GuidanceMask", hidden, over the whole of its parent.
Node GuidanceMaskTemplate();

}  // namespace marvolune
