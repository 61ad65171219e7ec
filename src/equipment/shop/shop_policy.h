#pragma once

#include "app/state/reasons.h"
#include "catalogue/records/level.h"
#include "data/config/pass_reward_type.h"

// The four shops share one core; what sets them apart is written here, one row each.
namespace marvolune {

enum class ShopHost { WeaponTab, WeaponPop, DecorationTab, DecorationPop };

// Where a shop's gift button takes the player.
enum class GiftButton {
  ItemOffer,  // the offer linked to the item, only while it is available
  OfferById,  // the offer that the decoration names by its id
  OfferMaps,  // the offer on sale now that holds the item
};

// When a shop places the day's free coin on one of its cells.
enum class DailyCoinPlacing {
  EveryDispatch,   // at each word of the badge, on a new pick
  OncePerShop,     // at the first word only
  OnceByPosition,  // once, when it opens, on the cell at a grid place
};

struct ShopPolicy {
  ShopHost host;
  PassRewardType item;  // Weapon or Decoration
  const char* adPlacement;
  const char* adReport;  // the name under which its ad buttons are reported
  CoinComsume coinReason;
  GiftButton giftButton;
  bool noPanelsInSaleWindow;  // an item on sale in its own window shows no unlock panel at all
  bool checksAvailability;    // beginner-pack and rolling-machine items that can't be had show the limited state
  bool limitInfoHidesFreeText;
  bool takeOut;     // the hand takes the weapon out after equipping in the menu
  bool equipSound;  // after an equip button's press, not after a grant
  DailyCoinPlacing dailyCoin;

  // Whether an item of this kind shows a panel of its own in the given layout.
  bool HasPanel(Unlock kind, bool inGame) const;
  // Whether the layout has the line that tells where a locked item was to be had.
  bool HasLimitInfo(bool inGame) const;
};

const ShopPolicy& PolicyOf(ShopHost host);

}  // namespace marvolune
