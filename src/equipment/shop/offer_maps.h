#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/config/config_records.h"
#include "data/config/pass_reward_type.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"

// The stores' view of the gift offers: which item an offer on sale holds, which offers open by themselves on an
// item's first selection, and which items wait for an offer that hasn't started. Rebuilt when a store opens and
// when an offer's start comes.
namespace marvolune {

class OfferMaps {
 public:
  // An offer names one weapon (its first) or one decoration. Of two offers that name the same item, the first stays.
  void Build(const std::vector<GiftPtr>& onSale, const OrderedMap<int, DateTime>& unstarted,
             const OrderedMap<int, GiftPtr>& all, PassRewardType kind);

  bool InGift(const std::string& id) const { return _showPop.contains(id); }
  // The offer on sale that holds the item, if any.
  GiftPtr OfferOf(const std::string& id) const;
  // The item's offer, the first time that it is selected since the maps were built; then never again.
  GiftPtr TakeAutoOffer(const std::string& id);
  // Seconds from `now` to the start of the offer that the item waits for, when that offer shows its start.
  std::optional<int64_t> SecondsToStart(const std::string& id, const OrderedMap<int, DateTime>& unstarted,
                                        const OrderedMap<int, GiftPtr>& all, DateTime now) const;

 private:
  std::map<std::string, GiftPtr> _inGifts;
  std::map<std::string, bool> _showPop;
  std::map<std::string, int> _unstart;  // the offer's id
};

// The item that an offer names for a store of this kind: its first weapon, or its decoration; empty for none.
std::string OfferItem(const GiftEntry& offer, PassRewardType kind);
// The offer whose name and theme the gift area shows: the last of all that name the item (a weapon also as the
// offer's second), or none.
GiftPtr ThemeOffer(const OrderedMap<int, GiftPtr>& all, const std::string& id, PassRewardType kind);

}  // namespace marvolune
