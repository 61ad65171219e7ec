/*
 * Decides, from an item's record, the shop's policy and the item's present state, which controls
 * stand beside the preview. It starts from a blank UnlockPanels and returns early in several
 * cases, so whatever is set before a return still shows and the rest stays off.
 */
#include "equipment/shop/unlock_panels.h"

#include "equipment/shop/shop_policy.h"
#include "store/item_data.h"

namespace marvolune {
namespace {

bool SoldForCoinsOrAds(Unlock kind) { return kind == Unlock::Coin || kind == Unlock::Ad || kind == Unlock::CoinOrAd; }

}  // namespace

std::string LimitInfoTerm(const std::string& nameTerm) {
  const size_t slash = nameTerm.rfind('/');
  // "Gear/Sword" gives "LimitInfo/Sword", and a term without a slash is taken whole.
  return "LimitInfo/" + (slash == std::string::npos ? nameTerm : nameTerm.substr(slash + 1));
}

UnlockPanels ChooseUnlockPanels(const ShopPolicy& policy, const ItemData& item, const PreviewedItem& state) {
  UnlockPanels panels;
  if (state.owned) {
    panels.equipButton = !state.equipped;
    panels.equippedMark = state.equipped;
    return panels;
  }
  const Unlock kind = item.unlock;
  panels.themeIcon = true;
  // Set ahead of the sale-window and availability returns, so that this text and the theme icon
  // outlast both.
  if (!SoldForCoinsOrAds(kind) && !state.seasonActive) panels.limitInfo = LimitInfoTerm(item.name);
  if (policy.noPanelsInSaleWindow && state.inSaleWindow) return panels;

  const bool ofAvailability = kind == Unlock::BeginnerPack || kind == Unlock::RollingMachine;
  if (policy.checksAvailability && ofAvailability && !state.available) {
    panels.limited = true;
    return panels;
  }
  if (policy.HasPanel(kind, state.inGame)) panels.panel = kind;
  // A CoinOrAd item can thus show two things at once: the panel of its kind and the ad panel.
  panels.adPanel = kind == Unlock::Ad || kind == Unlock::CoinOrAd;
  panels.battlePassArea = kind == Unlock::BattlePass || kind == Unlock::BattlePassFree;
  if (panels.battlePassArea) {
    panels.passButton = state.seasonActive && kind == Unlock::BattlePass;
    panels.freePassButton = state.seasonActive && kind == Unlock::BattlePassFree;
    panels.passLimitedMark = !state.seasonActive;
  }
  return panels;
}

}  // namespace marvolune
