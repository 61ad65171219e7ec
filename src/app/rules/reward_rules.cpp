/*
 * Turns reward settings of three shapes into one kind of queue. Redeem entries carry their values
 * in a single text, which is split here where the type calls for it, while the two story forms
 * bring ready lists and share ChapterRewards. Items pass through AddItem, which can leave out what
 * the player owns, and amounts through AddCount, which has no such check.
 */
#include "app/rules/reward_rules.h"

#include "app/state/data_model.h"
#include "app/state/level_config_model.h"
#include "data/config/data_assets.h"
#include "data/config/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/inject/inject.h"

namespace marvolune {
namespace {

using Type = PassRewardType;

// What happens to an item the player already has: Kept queues it all the same, Skipped only logs
// it.
enum class Owned { Kept, Skipped };

std::string NameOf(Type type) {
  // Listed in the order of the enum's values; the name serves only the error log here.
  return EnumName(type, {"Level", "Coin", "Weapon", "ScProp", "Power", "BpExp", "Meme", "Decoration", "BpSeasion",
                         "Gift", "Diamond", "Others", "Null"});
}

void AddCount(RewardQueue& queue, Type type, const std::string& count) {
  // A text that is no number still queues a reward, with a count of 0.
  queue.emplace_back(type, ParseInt(count).value_or(0));
}

void AddItem(RewardQueue& queue, Type type, const std::string& id, Owned owned) {
  if (owned == Owned::Skipped && Inject<IDataModel>()->CheckOwned(type, id)) return Log("This Owned! ship {}", id);
  if (type != Type::Level) {
    queue.emplace_back(type, id);
  } else if (const LevelPtr song = Inject<ILevelConfigModel>()->Find(ParseInt(id).value_or(0))) {
    queue.emplace_back(song);
  } else {
    LogError("A reward names the unknown level \"{}\"", id);
  }
}

RewardQueue ChapterRewards(Type type, const std::vector<std::string>& values, Owned owned) {
  RewardQueue queue;
  // Memes go in together as one reward holding the whole list; the loop below adds nothing for
  // them.
  if (type == Type::Meme && !values.empty()) queue.emplace_back(values);
  for (const std::string& value : values) {
    if (type == Type::Level || type == Type::Weapon || type == Type::Decoration) AddItem(queue, type, value, owned);
    // A list of two amounts, such as 50 and 100, makes two rewards; they are not summed.
    if (type == Type::Coin || type == Type::ScProp || type == Type::Power) AddCount(queue, type, value);
  }
  return queue;
}

}  // namespace

bool IsNumsResRewardType(Type type) {
  return Has(std::array{Type::Coin, Type::ScProp, Type::Power, Type::Diamond}, type);
}

bool IsOnlyResRewardType(Type type) {
  return Has(std::array{Type::Level, Type::Weapon, Type::Decoration, Type::BpSeasion, Type::Gift, Type::Others}, type);
}

std::vector<std::string> ToStringArray(std::string_view str) { return Split(str, ','); }

RewardQueue ToRewardDataQueue(const std::vector<Redeem>& reemList) {
  RewardQueue queue;
  for (const Redeem& entry : reemList) {
    const Type type = entry.rewardType;
    if (IsNumsResRewardType(type)) {
      AddCount(queue, type, entry.giftId);
    } else if (IsOnlyResRewardType(type)) {
      // With the giftId "12,15" this tries two items, and owning one does not hold back the other.
      for (const std::string& id : ToStringArray(entry.giftId)) AddItem(queue, type, id, Owned::Skipped);
    } else if (type == Type::Meme) {
      queue.emplace_back(ToStringArray(entry.giftId));
    } else {
      // An entry of another type is logged and passed over, and the rest of the list still goes
      // in.
      LogError("no Reward?? {}", NameOf(type));
    }
  }
  return queue;
}

RewardQueue ToRewardDataQueue(const StoryReward& reward) {
  // This form queues items even if they are owned, whereas ToRewardDataList leaves those out.
  return ChapterRewards(reward.type, reward.valueList, Owned::Kept);
}

RewardQueue ToRewardDataList(const StoryRewardData& reward) {
  return ChapterRewards(reward.rewardType, reward.rewardList, Owned::Skipped);
}

}  // namespace marvolune
