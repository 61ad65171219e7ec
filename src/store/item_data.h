#pragma once

#include "catalogue/records/level.h"
#include "data/config/config_records.h"

// What the runner can hold and wear. The records are shared: the gift model links them to its offers.
namespace marvolune {

struct DecorationEntity;
struct WeaponProductcc;

// An item's model, and how it is placed on the runner, in a grid's cell and in the large preview. Angles are degrees.
struct CameraData {
  std::string id;
  std::string path;
  Vec3 position{}, rotation{}, scale{1};
  Vec3 gridViewPosition{}, gridViewRotation{}, gridViewScale{1};
  Vec3 showViewPosition{}, showViewRotation{}, showViewScale{1};
  // The share of a preview's stage that the longest side of the model spans, centred; 0 shows it as placed.
  float previewFill = 0;
};

// What weapons and decorations have in common.
struct ItemData : CameraData {
  std::string name, desc;  // terms
  Unlock unlock = Unlock::Default;
  int adTimes = 0;
  int coins = 0;
  Theme theme{};
  RangeTime rangeTime;      // when it is on offer
  GiftPtr giftEntry;        // the last offer that names it, if any
  bool giftActive = false;  // whether that offer is or was available since start-up
};

struct WeaponData : ItemData {
  // Long and narrow or broad, every weapon reaches as far across its preview as the broad scythe does at the shared
  // placement alone, where a thin blade reaches 0.43 of the stage and the dagger 0.32.
  static constexpr float kPreviewFill = 0.53f;

  WeaponData() { previewFill = kPreviewFill; }
  explicit WeaponData(const WeaponProductcc& product);

  int index = 0;  // its place in the grids
  bool visible = false;
  bool showScabbard = false;
  int possAnim = 0;  // the victory pose
  int boomEffect = 0;
  int slashEffect = 0;
  bool limitedOffer = false;
  Vec3 endCamOffset{};  // of the camera at the end of a run
  std::string effect;   // a template under "Model/Weapon/Effect/"
  Vec3 effectPos{}, effectRotation{}, effectScale{};

  // With those of the item it is, for the debug inspector.
  FIELDS(id, path, position, rotation, scale, gridViewPosition, gridViewRotation, gridViewScale, showViewPosition,
         showViewRotation, showViewScale, previewFill, name, desc, unlock, adTimes, coins, theme, rangeTime, giftEntry,
         giftActive, index, visible, showScabbard, possAnim, boomEffect, slashEffect, limitedOffer, endCamOffset,
         effect, effectPos, effectRotation, effectScale)
};

struct DecorationData : ItemData {
  static constexpr int kNoGift = -99;
  // The id of the bare head.
  static constexpr const char* kNone = "Null";
  // Flat or tall, with wings or none, every decoration reaches as far across its preview as the hats and headphones
  // that showed well at the shared placement alone, 0.58 to 0.67 of the stage, while bat wings ran past its edges.
  static constexpr float kPreviewFill = 0.64f;

  DecorationData() { previewFill = kPreviewFill; }
  explicit DecorationData(const DecorationEntity& entity);

  bool inGift() const { return giftId != kNoGift; }

  bool active = false;
  int giftId = kNoGift;
  std::string giftName;
  Vec3 wingsPos{}, wingsRot{}, wingsScale{};  // of the model's second part, if it has one
  std::string wingsEffectName;                // a template under "Model/Decoration/Effect/"
  Vec3 wingsEffectPos{}, wingsEffectRot{}, wingsEffectScale{};
};

using WeaponPtr = std::shared_ptr<WeaponData>;
using DecorationPtr = std::shared_ptr<DecorationData>;

}  // namespace marvolune
