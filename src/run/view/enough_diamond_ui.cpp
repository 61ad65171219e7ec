/*
 * Builds the hint as a popup panel on a scrim, with two buttons carrying the names that
 * `EnoughDiamondUI` binds.
 */
#include "run/view/enough_diamond_ui.h"

#include "engine/ui/button.h"
#include "kit/kit.h"

namespace marvolune {

void EnoughDiamondUI::OnAwake() { BINDER_PROLOGUE(); }

Node EnoughDiamondTemplate() {
  using namespace kit;
  using Id = marvolune::Icon;
  // It asks for an answer: the page behind waits under a scrim.
  Node panel = Panel("Tip",
                     {Row({kit::Icon(Id::Diamond, size::kIconM), kit::Icon(Id::Box, size::kIconM, color::kGold)}),
                      Body("EnoughText", Term("SongBox/EnoughDiamonds")),
                      Row({Grow(SecondaryButton("JumpToStoreNoBtn", Term("Common/Close"))),
                           Grow(RewardButton("JumpToStoreYesBtn", Term("SongBox/Open")))})},
                     surface::kFeatured)
                   .Width(size::kPopupWidth);
  // The component sits on the scrim, not on the panel, so `Show` and `Hide` switch the backdrop
  // and the panel together.
  return Scrim("SongBoxEnoughDiamond", {EaseIn(panel)}).With<EnoughDiamondUI>();
}

}  // namespace marvolune
