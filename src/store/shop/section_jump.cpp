/*
 * Pure arithmetic for scrolling the store to a section: Below measures how far off the title is,
 * Step turns that into the next scroll position, and the caller repeats both until Step answers
 * none.
 */
#include "store/shop/section_jump.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace marvolune::SectionJump {

const char* TitleOf(OpenStoreFor section) {
  switch (section) {
    case OpenStoreFor::coin: return "CoinsPrefab";
    case OpenStoreFor::prop: return "PropPrefab";
    case OpenStoreFor::diamond: return "DiamondsPrefab";
    case OpenStoreFor::none: break;
  }
  return nullptr;
}

std::optional<float> Step(float position, float below, float range) {
  constexpr float kThere = 0.5f;  // units: nearer than that, the title stands at the top
  // At 160 with the title 250 below, the step goes to 260. A negative range counts as 0, since
  // std::clamp needs ordered bounds.
  const float to = std::clamp(position + std::clamp(below, -kStep, kStep), 0.0f, std::max(range, 0.0f));
  if (std::abs(to - position) < kThere) return std::nullopt;
  return to;
}

float Below(const ScrollView& scroll, const RectTransform& title) {
  if (!scroll.content) return 0;
  const Ref<Object> viewport = scroll.content->object.Parent();
  const RectTransform* frame = viewport ? viewport->FindRectangle() : nullptr;
  const Rect content = scroll.content->WorldRect();
  const float localHeight = scroll.content->LocalRect().size.y;
  // With nothing to measure against, 0 makes Step end the jump.
  if (!frame || content.size.y <= 0 || localHeight <= 0) return 0;
  // World y points up.
  return (frame->WorldRect().Max().y - title.WorldRect().Max().y) * localHeight / content.size.y;
}

}  // namespace marvolune::SectionJump
