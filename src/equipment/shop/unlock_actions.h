#pragma once

#include <string>
#include <string_view>

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"
#include "popups/framework/pop_path.h"

namespace engine {
class Canvas;
}

namespace marvolune {

class IAdModel;
class IBpModel;
class IConfigModel;
class IDataModel;
class IIAPModel;
class IUsrDataModel;
class ShopItems;
struct ItemData;
struct BpMenuMoveSignal;
struct PlayAdSignal;
struct PopSignal;
struct ShopPolicy;

// The store, at its coins, over `canvas`, while the game has one: where a shop's coins run short, and at a press on
// its coin count.
void OpenCoinStore(const PopSignal& pop, Ref<Canvas> canvas);
// The energy popup over `canvas`, while the game has one, at a press on the energy count. A VIP's energy never runs
// out, and nothing opens.
void OpenEnergyPopup(const PopSignal& pop, IIAPModel& iap, Ref<Canvas> canvas);

// One action for each way of unlocking an item that asks the player for something, shared by every shop. Whatever
// is granted goes through the data facade, which records it owned and saves.
class UnlockActions : public Owner {
 public:
  UnlockActions(Owner& parent, const ShopPolicy& policy, ShopItems& items);

  // The item became the player's: the shop equips it.
  Signal<std::string> granted;
  // One more ad was watched for the item, which is not granted yet: the shop shows the new count.
  Signal<std::string> adWatched;

  // With too few coins nothing is spent, and the store opens at its coins.
  void BuyByCoin(const std::string& id, Ref<Canvas> canvas);
  // One rewarded ad; without one ready, the hint. An ad closed before its reward counts nothing.
  void BuyByAd(const std::string& id, Ref<Canvas> canvas);
  // The page that tells where the codes are given.
  void OpenRedeemGuide();
  // Opens a screen that another part of the game brings.
  void Open(const PopPath<>& path, Ref<Canvas> canvas);
  // The pass's paid row: once the pass is bought, as the free row; before, its purchase, while the game has it.
  // Returns whether the pass's page opened, so that the shop gives way to it.
  bool BattlePass(const std::string& id, Ref<Canvas> canvas);
  // The pass's page opens at the item's level; an item that no pass entry holds has no level to show, and nothing
  // happens.
  bool BattlePassFree(const std::string& id);
  // The follow portal for the item on show, with the pages that give its code, while the game has the portal.
  bool OpenFollowPortal(const std::string& id, Ref<Canvas> canvas);

 private:
  void Grant(const ItemData& item);
  void AdRewarded(std::string id);

  const ShopPolicy& _policy;
  ShopItems& _items;

  Inject<IAdModel> adModel;
  Inject<IBpModel> bpModel;
  Inject<BpMenuMoveSignal> bpMenuMove;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<PlayAdSignal> playAd;
  Inject<PopSignal> popSignal;
};

}  // namespace marvolune
