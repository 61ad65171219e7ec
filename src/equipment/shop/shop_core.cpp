/*
 * Joins the models, the item list and the signals that a shop needs, and takes the weapon or the
 * decoration side by its policy. An item's record goes through `Previewed` into the choice of
 * panels, `PreparePanelWords` fills the shared words, and `GiftOffer` finds what `OpenGift` opens.
 * The preview runs apart from this: `TurnPreview` passes the grid's top to the turner, which keeps
 * the drag's start between calls and turns the current model about the middle of its box.
 */
#include "equipment/shop/shop_core.h"

#include <utility>

#include "app/clock/time_tool.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/session_model.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "equipment/preview/load_mono.h"
#include "equipment/preview/stage_fit.h"
#include "equipment/shop/offer_maps.h"
#include "equipment/shop/shop_grid.h"
#include "menu/language/global_parameters_model.h"
#include "popups/framework/follow_portal_data.h"
#include "store/assembly_model.h"
#include "store/item_data.h"
#include "store/store_model.h"
#include "store/store_signals.h"

namespace marvolune {

Vec3 PreviewCentre(const Object& model) {
  const Mat4& toWorld = model.WorldMatrix();
  // A model drawn flat has no box of its own to speak of.
  if (glm::determinant(glm::mat3(toWorld)) == 0) return model.Position();
  // Asked at every frame of a turn: the parts' own boxes are enough to find the middle by.
  const Bounds box = PartsBounds(model, glm::inverse(toWorld), PartsDetail::Boxes);
  if (box.Size() == Vec3(0)) return model.Position();
  // The box lies in the model's own space, so its middle is carried along as the model turns.
  return Vec3(toWorld * Vec4(box.Centre(), 1));
}

void TurnAboutCentre(Object& model, float degrees) {
  const Vec3 centre = PreviewCentre(model);
  const Quat turn = glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
  // The pivot swings about the centre by the same turn as the model, or a model with its pivot off
  // centre would circle around. A pivot 1 to the right of the centre lies 1 to its left after 180
  // degrees.
  model.SetPosition(centre + turn * (model.Position() - centre));
  // The turn stands on the left so that it goes about the world's axis, not the model's own tilted
  // one.
  model.SetRotation(turn * model.Rotation());
}

void PreviewTurner::Step(float gridTop, float degreesPerPixel) {
  const Input& input = Input::Get();
  // Where the finger is now decides: a drag that moves down over the grid stops turning there, and one that comes
  // up over the preview turns from where it came in.
  if (!input.touch || input.position.y <= gridTop) {
    _turning = false;
    return;
  }
  // The exchange comes first so that it runs on every call that gets here: it marks the finger as
  // turning and tells whether it already was. The first frame over the preview therefore only sets
  // the start, and a resting finger sets it again.
  if (!std::exchange(_turning, true) || input.Pressed() || *input.touch == TouchPhase::Stationary || input.Released()) {
    _start = input.position.x;
    return;
  }
  const Ref<Object> model = LoadMono::Instance()->CurrentShowObject();
  if (!model) return;
  // `_start` isn't moved on here, so each frame turns by the whole distance from it. With the
  // start at 100 and 0.01 degrees a pixel, a finger at 110 and then at 120 turns the model by -0.1
  // and then by a further -0.2 degrees.
  TurnAboutCentre(*model, -(input.position.x - _start) * degreesPerPixel);
}

// Members are made in the order of their declaration: the injected models, then `policy`, `items`
// and `actions`, each from those before it. Moving one in the header can leave another reading
// something not yet made.
ShopCore::ShopCore(Owner& parent, ShopHost host)
    : Owner(parent),
      policy(PolicyOf(host)),
      items(policy.item == PassRewardType::Weapon ? WeaponItems(*storeModel, *usrDataModel, *dataModel)
                                                  : DecorationItems(*assemblyModel, *usrDataModel, *dataModel)),
      actions(*this, policy, *items) {}

void ShopCore::MarkCells(ShopGrid& grid) {
  for (const std::shared_ptr<ItemData>& item : items->Listed()) {
    grid.Mark(item->id, items->Owned(item->id), item->unlock);
    // The bare index has an effect: it adds a missing entry and leaves a count that is there
    // alone.
    usrDataModel->UsrShopBuyCount[item->id];
  }
}

void ShopCore::TryOn(const std::string& id) {
  if (Weapons()) {
    switchWeapon->Dispatch(id);
  } else {
    selectDecoration->Dispatch(id);
  }
}

void ShopCore::SurpriseInRun(const std::string& last, const std::string& current) {
  if (Weapons()) {
    surpriseWeapon->Dispatch(last, current);
  } else {
    surpriseDecoration->Dispatch(last, current);
  }
}

void ShopCore::EquipInRun(const std::string& id, bool fromBuy, bool isFree) {
  if (Weapons()) equipWeapon->Dispatch(id, fromBuy, isFree);
}

PreviewedItem ShopCore::Previewed(const ItemData& item, bool inGame) const {
  PreviewedItem state{.owned = items->Owned(item.id), .equipped = items->Equipped() == item.id, .inGame = inGame};
  state.seasonActive = bpModel->PassRewardSeasonActive(policy.item, item.id);
  // Only these two ways of unlocking set `available`; for the others it keeps the default of
  // `PreviewedItem`.
  if (item.unlock == Unlock::BeginnerPack) state.available = dataModel->IsBeginnerPackEnable();
  if (item.unlock == Unlock::RollingMachine) state.available = configModel->OpenChristmas;
  state.inSaleWindow = TimeTool::InTime(item.rangeTime) == 1;
  return state;
}

AdProgress ShopCore::PreparePanelWords(const ItemData& item) {
  // The caption returned below has {times} to fill, so the number is set before a caller can show
  // it.
  globalParameters->times = item.adTimes;
  // For other ways of unlocking the link keeps its last value.
  if (item.unlock == Unlock::Free) globalParameters->OfficialLink = RedeemSetting::OfficeLinkName(item.id);
  return AdProgressOf(usrDataModel->UsrShopBuyCount[item.id], item.adTimes);
}

void ShopCore::TurnPreview(float gridTop) { _turner.Step(gridTop, sessionModel->WeaponDragOffset); }

GiftPtr ShopCore::GiftOffer(const ItemData& item, const OfferMaps& onSale) const {
  switch (policy.giftButton) {
    case GiftButton::ItemOffer: return item.giftActive ? item.giftEntry : nullptr;
    case GiftButton::OfferById: {
      if (Weapons()) return nullptr;
      // The cast is unchecked: `item` must be a `DecorationData` here, and the test above turns a
      // weapon shop away first.
      const int giftId = static_cast<const DecorationData&>(item).giftId;
      return giftModel->FullGiftDic.Get(giftId);
    }
    case GiftButton::OfferMaps: return onSale.OfferOf(item.id);
  }
  return nullptr;
}

bool ShopCore::OpenGift(const ItemData& item, const OfferMaps& onSale, Ref<Canvas> canvas) {
  const GiftPtr offer = GiftOffer(item, onSale);
  if (!offer) return false;
  Log("buy {}", item.id);
  giftModel->OpenGiftPop(offer, false, std::move(canvas));
  return true;
}

}  // namespace marvolune
