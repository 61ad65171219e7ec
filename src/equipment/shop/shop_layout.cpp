/*
 * Works out the grid's extra width, how far it scrolls and where a limited item's words stand,
 * from its arguments and the header's constants alone.
 */
#include "equipment/shop/shop_layout.h"

#include <algorithm>

namespace marvolune::ShopLayout {

std::optional<float> GridExtraWidth(int itemCount) {
  // Rounds up, so an odd last item gets a column: 9 items give (9 + 1) / 2 = 5.
  const int columns = (itemCount + kGridRows - 1) / kGridRows;
  if (columns <= kVisibleColumns) return std::nullopt;
  return float(columns - kVisibleColumns) * kColumnWidth;
}

float ScrollTarget(float cellOffset, float contentWidth, float viewWidth) {
  // Kept from going below 0, as `std::clamp` needs its upper bound no lower than its lower one.
  const float farthest = std::max(contentWidth - viewWidth, 0.f);
  return std::clamp(cellOffset, 0.f, farthest);
}

LimitedPlace PlaceLimitedText(bool inGame, bool nameEmpty) {
  if (inGame) return nameEmpty ? LimitedPlace{27.1f, 41.1f} : LimitedPlace{12.25f, -10.86f};
  return nameEmpty ? LimitedPlace{-27.4f, 17.4f} : LimitedPlace{-52.07f, -8.27f};
}

}  // namespace marvolune::ShopLayout
