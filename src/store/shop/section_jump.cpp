#include "store/shop/section_jump.h"

#include <algorithm>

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

void To(ScrollView& scroll, const RectTransform& title, float seconds) {
  if (!scroll.content) return;
  const Rect content = scroll.content->WorldRect();
  const float localHeight = scroll.content->LocalRect().size.y;
  if (content.size.y <= 0 || localHeight <= 0) return;
  // From the content's top edge down to the title's, in the content's own units (y points up).
  const float depth = (content.Max().y - title.WorldRect().Max().y) * localHeight / content.size.y;
  scroll.ScrollTo(Target(depth, scroll.Range()), seconds);
}

}  // namespace marvolune::SectionJump
