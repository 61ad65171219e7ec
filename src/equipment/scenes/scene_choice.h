#pragma once

#include <span>
#include <vector>

#include "app/util/serialize.h"
#include "data/config/config_records.h"
#include "data/save/save_records.h"

// Which run scenes the player may choose, and the order of their cells. A scene is the number of its `Theme`.
namespace marvolune::SceneChoice {

using Offers = OrderedMap<int, GiftPtr>;               // by offer id, in the configuration's order
using Purchases = SerializeDictionary<int, GiftData>;  // the save's, by offer id

// The scene a stored choice stands for: 0 is the `Normal` scene.
int Selected(int stored);

// The offer whose pack unlocks the scene: the last one of the configuration that names it. The two default scenes,
// which every player has, and 0 have none.
GiftPtr OfferOf(int scene, const Offers& offers);

// The scenes of the packs the player has bought. A pack that the configuration no longer holds is skipped.
std::vector<int> BoughtScenes(const Purchases& purchases, const Offers& offers);

bool IsUnlocked(int scene, std::span<const int> bought);

struct Cell {
  bool unlocked = false;
  bool onSale = false;  // locked, with an offer that can be bought now
  int place = 0;        // among the list's cells before this sort
};

// The cells' new places, as indexes into `cells` (which is in the list's order): the list's first cell stays first;
// then the unlocked ones, then the locked ones on sale, both in the list's order; the others keep their order behind.
std::vector<int> Order(std::span<const Cell> cells);

}  // namespace marvolune::SceneChoice
