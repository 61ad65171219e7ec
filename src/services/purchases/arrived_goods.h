#pragma once

#include "engine/core/signal.h"
#include "engine/inject/inject.h"
#include "popups/framework/extra_data.h"

namespace marvolune {

class ILevelConfigModel;
class IUsrDataModel;

// What a payment gave while the screen that sells it was out of sight: a store pack, a starter pack or a no-ads bundle
// bought before the game ended and granted as it starts again, the pack of an offer that has ended since, a VIP
// subscription whose popup had closed. The menu shows each once, after the popups that open by themselves as it comes
// up.
//
// They wait in the save, so that a game that ends before the menu has shown them shows them at its next start. A
// grant adds them without storing: the checkout stores them with the goods and the transaction, in one write.
class ArrivedGoods {
 public:
  void Add(RewardCellExtraDataModel reward);
  void Add(const RewardQueue& rewards);
  void AddVip();

  bool Waiting() const;
  // The rewards for the reward popup, oldest first, taken out of the save, which is stored. Entries that the popup
  // couldn't show (from a damaged save) are dropped.
  RewardQueue TakeRewards();
  // Whether a VIP welcome waited; it waits no more, and the save is stored.
  bool TakeVip();

 private:
  Inject<ILevelConfigModel> levelConfig;
  Inject<IUsrDataModel> usrDataModel;
};

// Goods were added to `ArrivedGoods`.
struct GoodsArrivedSignal : Signal<> {};

}  // namespace marvolune
