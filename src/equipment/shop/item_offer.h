#pragma once

#include <optional>
#include <string>

// What a shop tab's gift area says of the offer linked to the item in its preview.
namespace marvolune {

struct ItemData;

struct ItemOfferWords {
  bool inTime = false;    // the offer's button shows; else its words say it is over
  std::string name;       // the offer's name term
  bool weekends = false;  // out of time, but on sale again at the next weekend
  bool operator==(const ItemOfferWords&) const = default;
};

// An item won by its offer is in time while the offer's own window is open, any other while its sale window is.
// Only the items of a limited theme and those of the plain ones (the everyday and the weapons' own) name their offer,
// the plain ones as in time while the offer is or was available; for others, or without an offer, nothing changes. A
// weekend offer out of time isn't over: it comes back on Saturday.
std::optional<ItemOfferWords> ItemOfferState(const ItemData& item);

}  // namespace marvolune
