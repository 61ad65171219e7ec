/*
 * Turns a song's lock kind and the player's state into the flags for what its cell shows, keeping
 * no state of its own.
 */
#include "catalogue/views/cells/lock_display.h"

#include "app/rules/item_rules.h"

namespace marvolune {

bool CellOffersWayIn(Unlock unlock) {
  switch (unlock) {
    case Unlock::Default:
    case Unlock::Coin:
    case Unlock::Ad:
    case Unlock::CoinOrAd:
    case Unlock::Songbox:
    case Unlock::Gift:
    case Unlock::BattlePass:
    case Unlock::BattlePassFree:
    case Unlock::SlotMachine: return true;
    // Its cell leads to the story page, where a chapter wins it: not a way in of the cell's own.
    default: return false;
  }
}

LockDisplay DecideLockDisplay(const LockInputs& in) {
  LockDisplay shown;
  shown.playable = !in.dataLocked || in.unlock == Unlock::Default ||
                   (in.subscribeVip && IsVipFreeUnlockLevel(in.unlock, in.activeGift));
  // A playable song leaves with every other flag false, so no unlock button or note can show
  // beside play.
  if (shown.playable) return shown;

  // A forceADCoin of 1 turns the ad counter off, however many ads are needed.
  const bool counted = in.newAdsPlayer && in.forceADCoin != 1;
  switch (in.unlock) {
    case Unlock::Gift: (in.activeGift ? shown.gift : shown.giftOver) = true; break;
    case Unlock::Ad: shown.ad = true; break;
    case Unlock::Coin:
      if (!in.newAdsPlayer) {
        shown.buy = true;
      } else {
        // A new-ads player gets the ad button even for a coin song, and never the plain buy
        // button.
        shown.coaAd = true;
        shown.counter = counted && in.adsNeeded > 1;
      }
      break;
    case Unlock::CoinOrAd:
      shown.coaAd = true;
      // For a new-ads player needing 3 ads, forceADCoin 0 gives ad and counter, 1 gives ad and
      // coin, 2 gives all three.
      shown.coaBuy = !in.newAdsPlayer || in.forceADCoin != 0;
      shown.counter = counted && in.adsNeeded > 1;
      break;
    case Unlock::BattlePass: (in.outOfSeason ? shown.seasonOver : shown.bpIap) = true; break;
    case Unlock::BattlePassFree: (in.outOfSeason ? shown.seasonOver : shown.bpFree) = true; break;
    case Unlock::SlotMachine: shown.slotMachine = true; break;
    case Unlock::Story: shown.story = true; break;
    case Unlock::Songbox: shown.treasure = true; break;
    // Other kinds set no flag, which leaves the lock alone.
    default: break;
  }
  return shown;
}

}  // namespace marvolune
