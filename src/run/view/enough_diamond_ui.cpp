#include "run/view/enough_diamond_ui.h"

#include "engine/ui/button.h"
#include "kit/kit.h"

namespace marvolune {

void EnoughDiamondUI::OnAwake() { BINDER_PROLOGUE(); }

Node EnoughDiamondTemplate() {
  using namespace kit;
  using Id = marvolune::Icon;
  return Panel("SongBoxEnoughDiamond",
               {Row({kit::Icon(Id::Diamond, size::kIconM), kit::Icon(Id::Box, size::kIconM, color::kGold)}),
                Body("EnoughText", Term("SongBox/EnoughDiamonds")),
                Row({Grow(SecondaryButton("JumpToStoreNoBtn", Term("Common/Close"))),
                     Grow(RewardButton("JumpToStoreYesBtn", Term("SongBox/Open")))})},
               surface::kFeatured)
      .With<EnoughDiamondUI>();
}

}  // namespace marvolune
