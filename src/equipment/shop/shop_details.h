#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/core/ref.h"
#include "kit/prelude.h"

namespace engine {
class Image;
class LocalizedText;
class Text;
}  // namespace engine

namespace marvolune {

// The parts beside a shop's preview that the Gear page's shops and the run's stores name alike, in either layout: the
// item's words, its equip controls, and the panels of its price, its ads and the pass. Bound below one layout's panel,
// since the names repeat between the two; each shop's own layout class adds what only its panels have.
class ShopDetails : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("TitleText") Ref<LocalizedText> title;
  BIND_VIEW("DescriptionText") Ref<LocalizedText> description;
  BIND_VIEW("EquipBtn") Ref<Object> equipBtn;
  BIND_VIEW("EquippedImg") Ref<Object> equippedImg;
  BIND_VIEW("CoinBtn") Ref<Object> coinBtn;
  BIND_VIEW("CoinBtn/CoinNumText") Ref<Text> coinNum;
  BIND_VIEW("CoinBtnLeft") Ref<Object> coinBtnLeft;
  BIND_VIEW("CoinBtnLeft/CoinNumText") Ref<Text> coinLeftNum;
  BIND_VIEW("PlayADPanel") Ref<Object> adPanel;
  BIND_VIEW("PlayADPanel/PlayADText") Ref<LocalizedText> adCaption;
  BIND_VIEW("PlayADPanel/Fill") Ref<Image> adFill;
  BIND_VIEW("PlayADPanel/PlayADSliderText") Ref<Text> adProgressText;
  BIND_VIEW("PlayADPanel/ADBtn") Ref<Object> adBtn;
  BIND_VIEW("BattlePassArea") Ref<Object> battlePass;
  BIND_VIEW("BattlePassArea/BpLimitedOffer") Ref<Object> passLimited;
};

}  // namespace marvolune
