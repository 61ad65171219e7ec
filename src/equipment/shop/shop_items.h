#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/pass_reward_type.h"
#include "store/item_data.h"

namespace marvolune {

class IAssemblyModel;
class IDataModel;
class IStoreModel;
class IUsrDataModel;

// What a shop sells, weapons or head decorations, seen the same way: the listed items in grid order, who owns them,
// and which one the runner has on.
class ShopItems {
 public:
  virtual ~ShopItems() = default;

  virtual PassRewardType Kind() const = 0;
  virtual std::vector<std::shared_ptr<ItemData>> Listed() const = 0;
  // None for an id the catalogue doesn't hold.
  virtual std::shared_ptr<ItemData> Find(const std::string& id) const = 0;
  virtual std::string Equipped() const = 0;
  // Puts an owned item on and saves; an item the player doesn't own changes nothing, and the answer is false.
  bool Equip(const std::string& id);
  bool Owned(const std::string& id) const;
  // Whether the player's record marks the item as theirs, bought or won: the rules that give an item to every player
  // or lend it to a VIP aren't asked.
  virtual bool MarkedOwned(const std::string& id) const = 0;

 protected:
  explicit ShopItems(IDataModel& data) : _data(data) {}
  virtual void SwitchTo(const std::string& id) = 0;

 private:
  IDataModel& _data;
};

std::unique_ptr<ShopItems> WeaponItems(IStoreModel& store, IUsrDataModel& usr, IDataModel& data);
// The bare head, "Null", is an item of its own: owned from the start, and equipped as any other.
std::unique_ptr<ShopItems> DecorationItems(IAssemblyModel& assembly, IUsrDataModel& usr, IDataModel& data);

}  // namespace marvolune
