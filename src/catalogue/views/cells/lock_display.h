#pragma once

#include "catalogue/records/level.h"

namespace marvolune {

// What decides a song cell's lock display.
struct LockInputs {
  Unlock unlock = Unlock::Default;
  bool dataLocked = false;  // the save doesn't hold the song
  bool subscribeVip = false;
  bool activeGift = false;  // its gift pack is on sale now
  bool newAdsPlayer = false;
  bool outOfSeason = false;  // its battle pass is not the current one
  int forceADCoin = 0;
  int adsNeeded = 1;  // for a new-ads player's ad unlock
};

// Which of a song cell's buttons and notes show. Exactly one way in, or a note, or only the lock.
struct LockDisplay {
  bool playable = false;
  bool gift = false, giftOver = false;
  bool ad = false;
  bool buy = false;
  bool coaBuy = false, coaAd = false;
  bool counter = false;  // the ads watched of those needed
  bool bpIap = false, bpFree = false, seasonOver = false;
  bool slotMachine = false, story = false, treasure = false;

  friend bool operator==(const LockDisplay&, const LockDisplay&) = default;
};

LockDisplay DecideLockDisplay(const LockInputs& in);

// Whether a locked song's cell offers a way in of its own: a song of any other kind shows its lock alone, or leads
// to the page where it is won.
bool CellOffersWayIn(Unlock unlock);

}  // namespace marvolune
