#pragma once

#include <optional>
#include <string>

#include "catalogue/records/level.h"

// What stands beside a shop's large preview: the equip controls of an owned item, or else the panel of the way
// it is unlocked.
namespace marvolune {

struct ItemData;
struct ShopPolicy;

// What the shop knows of the item in the preview, besides its record.
struct PreviewedItem {
  bool owned = false;
  bool equipped = false;
  bool inGame = false;
  bool seasonActive = false;  // it is a reward of the pass's running season
  bool available = true;      // a beginner-pack or rolling-machine item can still be had
  bool inSaleWindow = false;  // its own window of sale is open now
};

struct UnlockPanels {
  bool equipButton = false;
  bool equippedMark = false;
  std::optional<Unlock> panel;  // the one kind whose panel shows
  bool adPanel = false;         // also beside the coin button of an item that coins or ads unlock
  bool battlePassArea = false;
  bool passButton = false;      // or, in a run, its hint
  bool freePassButton = false;  // likewise
  bool passLimitedMark = false;
  std::optional<std::string> limitInfo;  // the term of the line that tells where the item was to be had
  bool themeIcon = false;
  bool limited = false;  // the time panel with its limited text: the item can't be had any more
};

UnlockPanels ChooseUnlockPanels(const ShopPolicy& policy, const ItemData& item, const PreviewedItem& state);

// "LimitInfo/" and the last part of the item's name term.
std::string LimitInfoTerm(const std::string& nameTerm);

}  // namespace marvolune
