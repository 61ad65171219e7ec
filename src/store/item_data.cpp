/*
 * Turns rows of the weapon and decoration config into the records that the store shows. Each
 * constructor copies one row, builds the model's path from the id and sets the share of the
 * preview that the model fills. A weapon's vectors come as lists of floats and go through one of
 * two converters, while a decoration's are copied as they are. The fields about gifts keep their
 * defaults here.
 */
#include "store/item_data.h"

#include "app/util/geometry.h"
#include "data/config/data_assets.h"
#include "store/store_config.h"

namespace marvolune {
namespace {

// The two helpers differ only in the flag for `ToVec3`, so that the calls below need no bare true
// or false.
Vec3 OrOnes(const std::vector<float>& list) { return TransTool::ToVec3(list, true); }
Vec3 OrZeros(const std::vector<float>& list) { return TransTool::ToVec3(list, false); }

}  // namespace

WeaponData::WeaponData(const WeaponProductcc& product)
    : index(product.index),
      visible(product.visible),
      showScabbard(product.showScabbard),
      possAnim(product.possAnim),
      boomEffect(product.boomEffect),
      slashEffect(product.slashEffect),
      limitedOffer(product.limitedOffer),
      endCamOffset(OrZeros(product.endCamOffset)),
      effect(product.effect),
      effectPos(OrZeros(product.effectPos)),
      effectRotation(OrZeros(product.effectRotation)),
      effectScale(OrZeros(product.effectScale)) {
  id = product.id;
  // An id of "Axe" gives "Model/Weapon/Axe", the form of path under which the weapon models are
  // registered.
  path = "Model/Weapon/" + id;
  name = product.name;
  desc = product.desc;
  unlock = product.unlock;
  adTimes = product.adTimes;
  coins = product.coins;
  theme = product.theme;
  rangeTime = product.rangeTime;

  position = OrOnes(product.position);
  rotation = OrOnes(product.rotation);
  scale = OrOnes(product.localScale);
  gridViewPosition = OrOnes(product.gridPosition);
  gridViewRotation = OrOnes(product.gridRotation);
  gridViewScale = OrOnes(product.gridScale);
  showViewPosition = OrOnes(product.showPosition);
  showViewRotation = OrOnes(product.showRotation);
  showViewScale = OrOnes(product.showScale);
  // This constructor does not run the default one, so it sets the share itself; the inherited 0
  // would show the model as placed.
  previewFill = kPreviewFill;
}

DecorationData::DecorationData(const DecorationEntity& entity)
    : active(entity.active),
      wingsPos(entity.wingsPos),
      wingsRot(entity.wingsRot),
      wingsScale(entity.wingsScale),
      wingsEffectName(entity.wingsEffectName),
      wingsEffectPos(entity.wingsEffectPos),
      wingsEffectRot(entity.wingsEffectRot),
      wingsEffectScale(entity.wingsEffectScale) {
  id = entity.name;
  path = "Model/Decoration/" + id;
  // Unlike a weapon's, these terms are built from the id: "Crown" gives "DecorationName/Crown" and
  // "DescOfDecoration/Crown_desc".
  name = "DecorationName/" + id;
  desc = "DescOfDecoration/" + id + "_desc";
  // The cast checks no range, so the row must hold a number that `Unlock` knows.
  unlock = static_cast<Unlock>(entity.unlock);
  adTimes = entity.adTimes;
  coins = entity.coins;
  theme = entity.theme;
  rangeTime = entity.rangeTime;

  position = entity.position;
  rotation = entity.rotation;
  scale = entity.scale;
  gridViewPosition = entity.gridViewPosition;
  gridViewRotation = entity.gridViewRotation;
  gridViewScale = entity.gridViewScale;
  showViewPosition = entity.showViewPosition;
  showViewRotation = entity.showViewRotation;
  showViewScale = entity.showViewScale;
  previewFill = kPreviewFill;
}

}  // namespace marvolune
