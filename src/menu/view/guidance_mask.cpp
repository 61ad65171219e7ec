/*
 * Lays four shades around a target, puts a frame over the gap and a hand on the pointer target,
 * and sorts taps by whether they fall on the target. StartGuide shows the mask, places the parts
 * and then stores the two callbacks that OnClick uses. A tap on the target is also sent on to the
 * object beneath the mask.
 */
#include "menu/view/guidance_mask.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "kit/kit.h"
#include "menu/menu_rules.h"

namespace marvolune {
namespace {

constexpr float kFrameRoom = kit::space::kXs;  // between the hole and what it shows

std::vector<Vec3> WorldCorners(const RectTransform& rect) {
  const Rect box = rect.WorldRect();
  // The corners go round the edge from the lower left, by way of the upper left, so that
  // neighbours in the list share a side.
  return {Vec3(box.min, 0), Vec3(box.min.x, box.Max().y, 0), Vec3(box.Max(), 0), Vec3(box.Max().x, box.min.y, 0)};
}

}  // namespace

void GuidanceMask::Init() { BINDER_PROLOGUE(); }

void GuidanceMask::StartGuide(Ref<RectTransform> target, Ref<RectTransform> pointerTarget, Action clickMask,
                              Action inField) {
  object.SetActive(true);
  SetNoMaskField(std::move(target), std::move(pointerTarget));
  clickMaskAction = std::move(clickMask);
  inFieldAction = std::move(inField);
}

void GuidanceMask::SetNoMaskField(Ref<RectTransform> rect, Ref<RectTransform> pointerTarget) {
  noMaskField = std::move(rect);
  const Rect world = noMaskField->WorldRect();
  const Rect own = object.Rectangle().LocalRect();
  // Subtracting own.min measures from the mask's lower left corner, where the parts are anchored.
  // With own.min.x at -500, a target edge at -100 becomes 400, less the frame's room.
  const Vec2 low = Vec2(object.ToLocal(Vec3(world.min, 0))) - own.min - Vec2(kFrameRoom);
  const Vec2 high = Vec2(object.ToLocal(Vec3(world.Max(), 0))) - own.min + Vec2(kFrameRoom);
  // The lower and upper shades take the full width, and the side ones just the height of the hole,
  // so they do not overlap and darken twice.
  PlaceShade(*_shadeBelow, {0, 0}, {own.size.x, low.y});
  PlaceShade(*_shadeAbove, {0, high.y}, own.size);
  PlaceShade(*_shadeLeft, {0, low.y}, {low.x, high.y});
  PlaceShade(*_shadeRight, {high.x, low.y}, {own.size.x, high.y});
  Mask->SetAnchors({0, 0}, {0, 0});
  Mask->SetPivot({0, 0});
  Mask->SetAnchoredPosition(low);
  Mask->SetSizeDelta(high - low);
  pointer->object.SetPosition(Vec3(pointerTarget->WorldRect().Centre(), 0));
}

void GuidanceMask::PlaceShade(RectTransform& shade, Vec2 lowerLeft, Vec2 upperRight) {
  shade.SetAnchors({0, 0}, {0, 0});
  shade.SetPivot({0, 0});
  shade.SetAnchoredPosition(lowerLeft);
  // A hole reaching past the mask's edge would give a negative size: from 0 to -8 becomes a width
  // of 0.
  shade.SetSizeDelta(glm::max(upperRight - lowerLeft, Vec2(0)));
}

void GuidanceMask::OnClick(const PointerEvent& event) {
  const bool inField = noMaskField && menu_rules::InRange(Vec3(event.position, 0), WorldCorners(*noMaskField));
  if (!inField) {
    if (clickMaskAction) clickMaskAction();
    return;
  }
  // The tap is passed on first, so the target has had its click when inFieldAction runs.
  PassEvent(event);
  if (inFieldAction) inFieldAction();
}

void GuidanceMask::PassEvent(const PointerEvent& event) {
  for (const Ref<Graphic>& hit : Engine::Get<Canvases>().Raycast(event.position)) {
    // The mask's own graphics lie under the pointer too, and must not receive the tap they are
    // passing on.
    if (!hit || hit->object.IsBelow(object)) continue;
    if (const Ref<Object> target = Pointer::PressTarget(&hit->object)) {
      Pointer::SendClick(*target, event);
      return;  // the first object that takes presses is what a plain tap would have reached
    }
  }
}

Node GuidanceMaskTemplate() {
  using namespace kit;
  auto shade = [](std::string name) { return Floating(Shape(std::move(name), surface::Flat(color::kScrim, 0))); };
  Node frame = Floating(Shape("Mask", surface::Neon(color::kCyan, radius::kL)));
  Node hand = Floating(kit::Icon("Pointer", marvolune::Icon::Hand, size::kIconL, color::kText)).Pivot({0.3f, 0.9f});
  return Layer("GuidanceMask",
               {shade("ShadeBelow"), shade("ShadeAbove"), shade("ShadeLeft"), shade("ShadeRight"), frame, hand})
      .With<Image>([](Image& catcher) { catcher.color = kClear; })
      .With<GuidanceMask>()
      .Inactive();
}

}  // namespace marvolune
