/*
 * Holds no state: the page has its purchases turned into bought scenes, those into an unlocked
 * flag for a cell, and the flags into an order of cells.
 */
#include "equipment/scenes/scene_choice.h"

#include <algorithm>

#include "app/rules/theme_rules.h"

namespace marvolune::SceneChoice {

int Selected(int stored) { return stored == 0 ? int(Theme::Normal) : stored; }

GiftPtr OfferOf(int scene, const Offers& offers) {
  if (scene == 0 || IsDefaultTheme(Theme{scene})) return nullptr;
  GiftPtr found;
  for (const auto& [id, offer] : offers)
    if (offer && int(offer->theme) == scene) found = offer;
  return found;
}

std::vector<int> BoughtScenes(const Purchases& purchases, const Offers& offers) {
  std::vector<int> scenes;
  for (const auto& [id, data] : purchases) {
    if (!data.isPuchased) continue;
    // Both a missing id and a null offer have to be ruled out before the theme is read.
    if (const GiftPtr* offer = offers.Find(id); offer && *offer) scenes.push_back(int((*offer)->theme));
  }
  return scenes;
}

bool IsUnlocked(int scene, std::span<const int> bought) {
  return IsDefaultTheme(Theme{scene}) || std::ranges::find(bought, scene) != bought.end();
}

std::vector<int> Order(std::span<const Cell> cells) {
  std::vector<int> order, rest;
  if (cells.empty()) return order;
  // The first cell leads whatever its flags; the loops start at 1 so that it is not listed twice.
  order.push_back(0);
  for (int i = 1; i < int(cells.size()); ++i)
    if (cells[i].unlocked) order.push_back(i);
  for (int i = 1; i < int(cells.size()); ++i)
    if (!cells[i].unlocked && cells[i].onSale) order.push_back(i);
  for (int i = 1; i < int(cells.size()); ++i)
    if (!cells[i].unlocked && !cells[i].onSale) rest.push_back(i);
  // Sorted by where the cells stand now, not by index: locked cells 1 and 2 off sale, at places 5
  // and 3, come out as 2, 1.
  std::ranges::stable_sort(rest, {}, [&](int i) { return cells[i].place; });
  order.insert(order.end(), rest.begin(), rest.end());
  return order;
}

}  // namespace marvolune::SceneChoice
