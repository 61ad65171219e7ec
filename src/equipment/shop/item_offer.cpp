/*
 * Chooses by the item's theme which test says that its linked offer is in time, and gives nothing
 * for an item without an offer or of another theme.
 */
#include "equipment/shop/item_offer.h"

#include "app/clock/time_tool.h"
#include "app/rules/item_rules.h"
#include "app/rules/theme_rules.h"
#include "data/config/config_records.h"
#include "store/item_data.h"

namespace marvolune {

std::optional<ItemOfferWords> ItemOfferState(const ItemData& item) {
  if (!item.giftEntry) return std::nullopt;
  const auto words = [&](bool inTime) {
    // Set only when out of time, so `inTime` and `weekends` are never both true.
    return ItemOfferWords{inTime, item.giftEntry->name, !inTime && item.giftEntry->weekendShow};
  };
  if (IsLimitedTheme(item.theme)) {
    // Just the result 1 of `InTime` counts as open; any other reads as out of time.
    return words(item.unlock == Unlock::Gift ? !IsGiftTimeOut(*item.giftEntry) : TimeTool::InTime(item.rangeTime) == 1);
  }
  if (item.theme == Theme::Normal || item.theme == Theme::Weapon) return words(item.giftActive);
  return std::nullopt;
}

}  // namespace marvolune
