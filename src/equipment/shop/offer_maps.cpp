/*
 * Indexes the offers by the item that they name, so that a store can ask by item id. `Build` fills
 * three maps: the two for offers on sale get the same keys, and the one for waiting offers keeps
 * only offer ids, which `SecondsToStart` looks up again in the tables passed to it. After that
 * only `TakeAutoOffer` changes anything, by clearing an item's flag.
 */
#include "equipment/shop/offer_maps.h"

namespace marvolune {

std::string OfferItem(const GiftEntry& offer, PassRewardType kind) {
  return kind == PassRewardType::Weapon ? offer.weapon : offer.decoration;
}

void OfferMaps::Build(const std::vector<GiftPtr>& onSale, const OrderedMap<int, DateTime>& unstarted,
                      const OrderedMap<int, GiftPtr>& all, PassRewardType kind) {
  _inGifts.clear();
  _showPop.clear();
  _unstart.clear();
  for (const GiftPtr& offer : onSale) {
    if (!offer) continue;
    const std::string id = OfferItem(*offer, kind);
    if (id.empty() || _inGifts.contains(id)) continue;
    _inGifts[id] = offer;
    // Each build raises the flag anew, so an offer that was already taken can open by itself once
    // more.
    _showPop[id] = true;
  }
  for (const auto& [offerId, start] : unstarted) {
    const GiftPtr* offer = all.Find(offerId);
    if (!offer || !*offer) continue;
    const std::string id = OfferItem(**offer, kind);
    // `emplace` keeps the entry that is there: if offers 7 and then 9 wait with the same item, it
    // stays with 7.
    if (!id.empty()) _unstart.emplace(id, offerId);
  }
}

GiftPtr OfferMaps::OfferOf(const std::string& id) const {
  const auto found = _inGifts.find(id);
  return found == _inGifts.end() ? nullptr : found->second;
}

GiftPtr OfferMaps::TakeAutoOffer(const std::string& id) {
  const auto flag = _showPop.find(id);
  if (flag == _showPop.end() || !flag->second) return nullptr;
  // The flag is lowered but its key stays, since `InGift` goes by the key alone.
  flag->second = false;
  return OfferOf(id);
}

std::optional<int64_t> OfferMaps::SecondsToStart(const std::string& id, const OrderedMap<int, DateTime>& unstarted,
                                                 const OrderedMap<int, GiftPtr>& all, DateTime now) const {
  const auto waiting = _unstart.find(id);
  if (waiting == _unstart.end()) return std::nullopt;
  const GiftPtr* offer = all.Find(waiting->second);
  const DateTime* start = unstarted.Find(waiting->second);
  if (!offer || !*offer || !start || !(*offer)->showUnStartTime) return std::nullopt;
  // Not above 0 once the start has come, as the maps may be older than `now`.
  return (*start - now).WholeSeconds();
}

GiftPtr ThemeOffer(const OrderedMap<int, GiftPtr>& all, const std::string& id, PassRewardType kind) {
  GiftPtr chosen;
  for (const auto& [offerId, offer] : all) {
    if (!offer) continue;
    const bool names = OfferItem(*offer, kind) == id || (kind == PassRewardType::Weapon && offer->weapon2 == id);
    // An empty id would equal the empty name of an offer without such an item, hence the second
    // test. There is no break, so a later match replaces an earlier one.
    if (names && !id.empty()) chosen = offer;
  }
  return chosen;
}

}  // namespace marvolune
