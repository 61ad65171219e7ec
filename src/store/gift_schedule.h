#pragma once

#include "engine/core/date_time.h"
#include "kit/prelude.h"

// When a gift offer is on sale. A dated offer must have both its bounds, and follows the game's clock; a weekend offer
// follows the device's calendar.
namespace marvolune {

struct GiftEntry;

// An offer of a plain theme is also available outside its dates, and so is every dated offer in a store's review.
bool GiftAviable(const GiftEntry& offer, bool forCheck);
// For a weekend offer these are of this weekend or, on a weekday, the next.
DateTime GiftStartTime(const GiftEntry& offer);
DateTime GiftEndTime(const GiftEntry& offer);

}  // namespace marvolune
