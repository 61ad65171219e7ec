#pragma once

#include <memory>
#include <string>

#include "data/config/config_records.h"
#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/core/ref.h"
#include "engine/inject/inject.h"
#include "equipment/shop/ad_progress.h"
#include "equipment/shop/shop_items.h"
#include "equipment/shop/shop_policy.h"
#include "equipment/shop/unlock_actions.h"
#include "equipment/shop/unlock_panels.h"

namespace engine {
class Canvas;
class Object;
}  // namespace engine

namespace marvolune {

class IAssemblyModel;
class IBpModel;
class IConfigModel;
class IDataModel;
class IGiftModel;
class IGlobalParametersModel;
class ISessionModel;
class IStoreModel;
class IUsrDataModel;
class OfferMaps;
class ShopGrid;
struct EquipWeaponSignal;
struct SelcetDecorationSignal;
struct SurpriseDecorationSignal;
struct SurpriseWeaponSignal;
struct SwitchWeaponSignal;

// The middle of the box about all the model's meshes, as the model lies, in the world: of a hat and of horns with
// their wings alike. Without a mesh, or drawn flat, the model's own place.
Vec3 PreviewCentre(const Object& model);
// Turns the model about the world's upright axis through that middle, so that it turns in place whatever its pivot.
void TurnAboutCentre(Object& model, float degrees);

// The finger turns the large preview's model about the upright axis while it moves above the grid. The turn grows
// with the finger's distance from where it began, came up over the grid or last rested, anew each frame. Nothing
// turns without a model.
class PreviewTurner {
 public:
  // `gridTop` is in screen pixels from the bottom; a pixel of drag turns the model `degreesPerPixel`.
  void Step(float gridTop, float degreesPerPixel);

 private:
  float _start = 0;       // the finger's x where it began or last rested, in pixels
  bool _turning = false;  // the finger is down above the grid, and was in the last frame
};

// What every shop's mediator stands on, for the host that its view names: the items it sells and the actions of
// their ways of unlocking, the grid's marks, the runner trying an item on, the words of a panel and the turning
// preview. The mediators keep only what their host does differently.
class ShopCore : public Owner {
  // First, as the items are made from them.
  Inject<IStoreModel> storeModel;
  Inject<IAssemblyModel> assemblyModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<IDataModel> dataModel;

 public:
  ShopCore(Owner& parent, ShopHost host);

  bool Weapons() const { return policy.item == PassRewardType::Weapon; }
  // Each listed item's lock mask and mark, and an ad count for it, 0 at first.
  void MarkCells(ShopGrid& grid);
  // The runner in view takes the item that was selected.
  void TryOn(const std::string& id);
  // A selection in a run tells the run which item was in the preview before it and which is now.
  void SurpriseInRun(const std::string& last, const std::string& current);
  // A weapon put on in a run goes into the runner's hand: with a flourish unless it came free, and saved by the run.
  // Head decorations tell the run nothing.
  void EquipInRun(const std::string& id, bool fromBuy, bool isFree);
  // What the shop knows of the item in the preview besides its record, in the layout of a run or of the menu, and the
  // controls that it shows for it there.
  PreviewedItem Previewed(const ItemData& item, bool inGame) const;
  UnlockPanels Panels(const ItemData& item, bool inGame) const {
    return ChooseUnlockPanels(policy, item, Previewed(item, inGame));
  }
  // The count of ads in the ad panel's words and the pages to follow in the free panel's, then the ad bar.
  AdProgress PreparePanelWords(const ItemData& item);
  // Each frame: the grid's top in screen pixels from the bottom.
  void TurnPreview(float gridTop);
  // The offer that this shop's gift button opens for the item: on a tab a weapon's own offer while it is available,
  // or the one a decoration names; in a store the offer on sale that holds it. None when there is none.
  GiftPtr GiftOffer(const ItemData& item, const OfferMaps& onSale) const;
  // Opens that offer's popup through the gift model; false when there is none to open.
  bool OpenGift(const ItemData& item, const OfferMaps& onSale, Ref<Canvas> canvas);

  const ShopPolicy& policy;
  std::unique_ptr<ShopItems> items;
  UnlockActions actions;

 private:
  PreviewTurner _turner;

  Inject<ISessionModel> sessionModel;  // how far a drag turns the preview
  Inject<IGiftModel> giftModel;
  Inject<IBpModel> bpModel;
  Inject<IConfigModel> configModel;
  Inject<IGlobalParametersModel> globalParameters;
  Inject<SwitchWeaponSignal> switchWeapon;
  Inject<SelcetDecorationSignal> selectDecoration;
  Inject<SurpriseWeaponSignal> surpriseWeapon;
  Inject<SurpriseDecorationSignal> surpriseDecoration;
  Inject<EquipWeaponSignal> equipWeapon;
};

}  // namespace marvolune
