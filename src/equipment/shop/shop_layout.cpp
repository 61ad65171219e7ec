#include "equipment/shop/shop_layout.h"

#include <algorithm>

namespace marvolune::ShopLayout {

std::optional<float> GridExtraWidth(int itemCount) {
  const int columns = (itemCount + kGridRows - 1) / kGridRows;
  if (columns <= kVisibleColumns) return std::nullopt;
  return float(columns - kVisibleColumns) * kColumnWidth;
}

float ScrollTarget(float cellOffset, float contentWidth, float viewWidth) {
  const float farthest = std::max(contentWidth - viewWidth, 0.f);
  return -std::clamp(cellOffset, 0.f, farthest);
}

}  // namespace marvolune::ShopLayout
