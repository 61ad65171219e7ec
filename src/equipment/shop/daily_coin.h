#pragma once

#include <memory>
#include <string>
#include <vector>

#include "store/item_data.h"

namespace marvolune {

class ShopItems;

// Which items the day's free coins may stand on: those still locked that aren't had from the start; while there are
// none, any listed item.
std::vector<std::string> DailyCoinCandidates(const ShopItems& items);

}  // namespace marvolune
