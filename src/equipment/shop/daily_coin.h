#pragma once

#include <memory>
#include <string>
#include <vector>

#include "store/item_data.h"

namespace marvolune {

class ShopItems;

// Which items the day's free coins may stand on: those still to be won that aren't had from the start; while there
// are none, any listed item. A weapon is still to be won while the player's record doesn't mark it, even one that VIP
// lends; a decoration while the player doesn't have it, VIP's included.
std::vector<std::string> DailyCoinCandidates(const ShopItems& items);

}  // namespace marvolune
