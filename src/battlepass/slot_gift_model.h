#pragma once

#include "data/config/data_assets.h"
#include "engine/core/ordered_map.h"

namespace engine {
class Context;
}

namespace marvolune {

// The prizes of the slot machine. A faulty one keeps its place and its id, with a weight of 0.
class ISlotGiftModel {
 public:
  virtual ~ISlotGiftModel() = default;

  // Numbers the gifts by position, the ring first. A new version resets the player's draw record.
  virtual void InitSlotGift(const SlotGiftConfig& config) = 0;
  // Null for an unknown id.
  const RewardGift* GetRewardById(int id) const { return allRwardGiftDic.Find(id); }

  // Whether the player has got all gifts of a kind, the candidates included.
  virtual bool AllConsumeGet() const = 0;
  virtual bool AllWeaponGet() const = 0;
  virtual bool AllDecGet() const = 0;
  // Whether every song on the ring is unlocked.
  virtual bool AllLevelGet() const = 0;

  std::string ver;
  std::vector<RewardGift> rewardGifts;         // the ring as shown: the machine puts candidates in place of won gifts
  std::vector<RewardGift> giftsCandidateList;  // in order of preference
  OrderedMap<int, RewardGift> allRwardGiftDic;
};

void BindSlotGiftModel(Context& context);

}  // namespace marvolune
