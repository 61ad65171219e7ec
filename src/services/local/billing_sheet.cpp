/*
 * Shows the sandbox checkout and passes on the player's choice. Both buttons lead to Answer, which
 * hands the result to the callback once and then destroys the sheet.
 */
#include "services/local/billing_sheet.h"

#include "engine/ui/button.h"
#include "kit/kit.h"

namespace marvolune {

void BillingSheet::OnAwake() {
  BINDER_PROLOGUE();
  // The callback is called only from Answer, so a sheet lost in a change of scene would leave the
  // purchase without a reply.
  object.KeepAcrossScenes();
}

void BillingSheet::Answer(bool bought) {
  // With no callback set, or after the first answer, a press does nothing.
  if (!answered) return;
  // Emptied before the call, so a second press cannot answer the same purchase again.
  std::exchange(answered, {})(bought);
  object.Destroy();
}

Node BillingSheetTemplate(const std::string& product, Icon icon, const std::string& price) {
  namespace color = kit::color;
  namespace space = kit::space;
  namespace type = kit::type;
  Node heading = kit::Row({kit::Icon(Icon::Store, kit::size::kIconM, color::kCyan),
                           kit::Grow(kit::Label("StoreText", Term("LocalBilling/Store"), type::kHeading.Left())),
                           kit::Tag("SandboxTag", Term("LocalBilling/Tag"), color::kGold)});
  // The product and price arrive as finished text and are shown unchanged; only the gift icon gets
  // a colour of its own.
  Node item = kit::On(kit::surface::kWell,
                      kit::Row({kit::Icon(icon, kit::size::kIconL, icon == Icon::Gift ? color::kMagenta : color::kText),
                                kit::Grow(kit::Label("ProductText", product, type::kLabel.Left().Wrapped())),
                                kit::Label("PriceText", price, type::kNumber.Sized(40).Tinted(color::kGold))},
                               {.gap = space::kM, .padding = Insets::All(space::kM)}));
  Node notice = kit::Label("NoticeText", Term("LocalBilling/NoMoney"), type::kNote.Wrapped());
  // The names CancelBtn and BuyBtn are what the click handlers in the class are bound to.
  Node buttons = kit::Row({kit::Grow(kit::SecondaryButton("CancelBtn", Term("LocalBilling/Cancel"))),
                           kit::Grow(kit::PrimaryButton("BuyBtn", Term("LocalBilling/Buy")))});
  Node sheet = kit::Panel("Sheet", {heading, kit::Divider(), item, notice, buttons});
  return kit::Screen(
             "SandboxBilling",
             {kit::Scrim("Scrim"),
              kit::Page("Page", {kit::EaseIn(sheet).AlongBottom(0, Insets::Sides(space::kMargin, space::kMargin))})},
             kit::order::kCover)
      .With<BillingSheet>();
}

}  // namespace marvolune
