/*
 * Holds the fixed table of what sets the four shops apart, and answers which unlock panels and
 * which limit line a shop has in each layout. `PolicyOf` picks a row by the host's value, and the
 * row's own `host` then drives the switches, so the two must agree.
 */
#include "equipment/shop/shop_policy.h"

#include <array>

#include "engine/core/lists.h"

namespace marvolune {
namespace {

using enum Unlock;

// The kinds that the shops' panels have in common. `LevelReward` is left out because only the
// weapon shops show it, the store in a run alone.
constexpr std::array kCommonPanels{Coin,           Ad,   CoinOrAd,    Gift,           Redeem,      BattlePass,
                                   BattlePassFree, Free, SlotMachine, RollingMachine, BeginnerPack};

// Rows stand in the order of `ShopHost`, and values in the order of the struct's fields: two flags
// swapped would still compile.
constexpr std::array kPolicies{
    ShopPolicy{ShopHost::WeaponTab, PassRewardType::Weapon, "weapon", "get_weapon", CoinComsume::buyWeapon,
               GiftButton::ItemOffer, false, true, true, true, true, DailyCoinPlacing::EveryDispatch},
    ShopPolicy{ShopHost::WeaponPop, PassRewardType::Weapon, "weapon", "get_weapon", CoinComsume::buyWeapon,
               GiftButton::OfferMaps, false, false, true, true, true, DailyCoinPlacing::OnceByPosition},
    ShopPolicy{ShopHost::DecorationTab, PassRewardType::Decoration, "decoration", "get_headdec",
               CoinComsume::buyDecoration, GiftButton::OfferById, false, true, false, false, false,
               DailyCoinPlacing::OncePerShop},
    ShopPolicy{ShopHost::DecorationPop, PassRewardType::Decoration, "decoration", "get_headdec",
               CoinComsume::buyDecoration, GiftButton::OfferMaps, true, false, false, false, true,
               DailyCoinPlacing::EveryDispatch},
};

}  // namespace

bool ShopPolicy::HasPanel(Unlock kind, bool inGame) const {
  switch (host) {
    case ShopHost::WeaponTab: return kind == LevelReward || Has(kCommonPanels, kind);
    case ShopHost::WeaponPop:
      // The weapon store drops `RollingMachine` from the common kinds, in both layouts.
      return (kind == LevelReward && inGame) || (kind != RollingMachine && Has(kCommonPanels, kind));
    case ShopHost::DecorationTab:
    case ShopHost::DecorationPop: return Has(kCommonPanels, kind);
  }
  // Reached only by a value outside the enum, which has no panel.
  return false;
}

// The tabs show it beside their menu's buttons; the weapon store in both its layouts; the head-decoration store over
// the run only, where its menu's copy stays as the screen was made.
bool ShopPolicy::HasLimitInfo(bool inGame) const {
  switch (host) {
    case ShopHost::WeaponTab:
    case ShopHost::DecorationTab: return !inGame;
    case ShopHost::WeaponPop: return true;
    case ShopHost::DecorationPop: return inGame;
  }
  return false;
}

// `DecorationTab` has the value 2 and so gets the third row. The table lasts as long as the
// program, so the reference may be kept.
const ShopPolicy& PolicyOf(ShopHost host) { return kPolicies[size_t(host)]; }

}  // namespace marvolune
