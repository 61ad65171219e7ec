#include "battlepass/slot_gift_model.h"

#include "battlepass/pass_rules.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/context.h"

namespace marvolune {
namespace {

// The heaviest weight a prize may have. The pool, which the save keeps, holds a prize's id as many times as it
// weighs: a weight beyond this is a fault of the configuration, not a chance.
constexpr int kHeaviestWeight = 1000;

// So that a big prize isn't due on the same draw for everyone: from two draws earlier to one later.
int Jittered(int draws) { return draws + Engine::Get<Random>().Range(-2, 2); }

class SlotGiftModel final : public ISlotGiftModel {
 public:
  void InitSlotGift(const SlotGiftConfig& config) override {
    ver = config.ver;
    rewardGifts = config.rewardGifts;
    giftsCandidateList = config.giftsCandidateList;
    allRwardGiftDic.clear();
    _faulty.clear();
    for (RewardGift& gift : rewardGifts) Register(gift);
    for (RewardGift& gift : giftsCandidateList) Register(gift);

    DrawThing& record = usrDataModel->drawThing;
    if (record.ver != ver) Reset(record);
    std::erase_if(record.drawPool, [&](int id) { return Has(_faulty, id); });
  }

  bool AllConsumeGet() const override {
    return GotAll([](const RewardGift& gift) { return gift.consume; });
  }
  bool AllWeaponGet() const override {
    return GotAll([](const RewardGift& gift) { return gift.rewardType == PassRewardType::Weapon; });
  }
  bool AllDecGet() const override {
    return GotAll([](const RewardGift& gift) { return gift.rewardType == PassRewardType::Decoration; });
  }

  bool AllLevelGet() const override {
    return std::ranges::none_of(rewardGifts, [&](const RewardGift& gift) {
      return gift.rewardType == PassRewardType::Level && !Has(_faulty, gift.giftId) &&
             !usrDataModel->IsUnLockLevel(ParseInt(gift.value).value_or(0));
    });
  }

 private:
  void Register(RewardGift& gift) {
    gift.giftId = static_cast<int>(allRwardGiftDic.size());
    if (gift.weight < 0 || gift.weight > kHeaviestWeight || !IsSoundReward(gift.rewardType, gift.value)) {
      LogError("The slot gift {} (\"{}\", weight {}) is never drawn", gift.giftId, gift.value, gift.weight);
      gift.weight = 0;
      _faulty.push_back(gift.giftId);
    }
    allRwardGiftDic.Add(gift.giftId, gift);
  }

  // All but the count of draws.
  void Reset(DrawThing& record) const {
    const DrawThingConfig& due = configModel->drawThingConfig;
    record.ver = ver;
    record.waterLevel = 0;
    record.gotGiftList.clear();
    record.curSongMinTimes = due.songMinTimes;
    record.curSongMaxTimes = Jittered(due.songMaxTimes);
    record.curWeaponMinTimes = record.curDecMinTimes = due.weaponMinTimes;
    record.curWeaponMaxTimes = Jittered(due.weaponMaxTimes);
    record.curDecMaxTimes = Jittered(due.weaponMaxTimes);
    record.drawPool.clear();
    for (const RewardGift& gift : rewardGifts) record.drawPool.insert(record.drawPool.end(), gift.weight, gift.giftId);
  }

  bool GotAll(bool (*isOfKind)(const RewardGift&)) const {
    for (const auto& [id, gift] : allRwardGiftDic) {
      if (isOfKind(gift) && !Has(_faulty, id) && !Has(usrDataModel->drawThing.gotGiftList, id)) return false;
    }
    return true;
  }

  Inject<IConfigModel> configModel;
  Inject<IUsrDataModel> usrDataModel;

  std::vector<int> _faulty;  // the ids of gifts that can't be won, and so aren't waited for
};

}  // namespace

void BindSlotGiftModel(Context& context) { context.BindShared<ISlotGiftModel, SlotGiftModel>(); }

}  // namespace marvolune
