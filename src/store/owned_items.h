#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/state/data_model.h"
#include "app/util/serialize.h"
#include "catalogue/records/level.h"
#include "data/save/save_signals.h"

namespace marvolune::OwnedItems {

// The rules that weapons and decorations share. The saved map holds what was bought or won, by id.
using Saved = SerializeDictionary<std::string, bool>;

// Owned: an item every player has, one that VIP frees while the player is a VIP, or one that the save holds.
template <class Item, class VipFree>
bool Owns(const OrderedMap<std::string, std::shared_ptr<Item>>& catalogue, const Saved& saved, const IDataModel& data,
          const std::string& id, VipFree vipFree) {
  if (const std::shared_ptr<Item> item = catalogue.Get(id)) {
    if (item->unlock == Unlock::Default) return true;
    if (vipFree(item->unlock) && data.IsVip()) return true;
  }
  return saved.Get(id);
}

// The items of `items`, in their order, that `owns` says the player lacks.
template <class Ptr, class OwnsId>
std::vector<Ptr> NotOwned(std::vector<Ptr> items, OwnsId owns) {
  std::erase_if(items, [&](const Ptr& item) { return owns(item->id); });
  return items;
}

// A purchase, a loss, or the item worn: kept in the save at its next write.
inline void SetOwned(Saved& saved, const std::string& id, bool owned, SyncUsrDataSignal& sync) {
  saved[id] = owned;
  sync.Dispatch();
}

inline void Wear(std::string& current, const std::string& id, SyncUsrDataSignal& sync) {
  current = id;
  sync.Dispatch();
}

}  // namespace marvolune::OwnedItems
