/*
 * Works out when a gift offer is available, starts and ends: a dated offer from its two stored
 * bounds, a weekend offer from the coming Sunday.
 */
#include "store/gift_schedule.h"

#include "app/clock/time_tool.h"
#include "app/rules/item_rules.h"
#include "app/rules/theme_rules.h"
#include "data/config/config_records.h"

namespace marvolune {
namespace {

// Its midnight; today's on a Sunday.
DateTime ComingSunday() {
  constexpr int kDaysAWeek = 7;
  const DateTime today = TimeTool::DeviceTime().Date();
  // With Sunday as 0, a Wednesday (3) gives 4 days; the outer remainder turns a Sunday's 7 into 0.
  return today.AddDays((kDaysAWeek - today.DayOfWeek()) % kDaysAWeek);
}

DateTime DateOf(int64_t seconds) { return TimeTool::LocalTime1970_01_01().AddSeconds(seconds); }

}  // namespace

bool GiftAviable(const GiftEntry& offer, bool forCheck) {
  if (offer.weekendShow) return IsGiftInWeekend(offer);
  return TimeTool::InTime(offer.rangeTime) == 1 || forCheck || IsDefaultTheme(offer.theme) || IsWeaponGift(offer);
}

DateTime GiftStartTime(const GiftEntry& offer) {
  return offer.weekendShow ? ComingSunday().AddDays(-1) : DateOf(offer.rangeTime.at(0));
}

DateTime GiftEndTime(const GiftEntry& offer) {
  // The midnight after Sunday, so a weekend runs from Saturday 0:00 to Monday 0:00.
  return offer.weekendShow ? ComingSunday().AddDays(1) : DateOf(offer.rangeTime.at(1));
}

}  // namespace marvolune
