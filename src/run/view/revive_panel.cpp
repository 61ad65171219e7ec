/*
 * Shows the revive offer and passes its presses on. The setters write straight into bound views
 * and keep no copy of score, time or progress, so the caller repeats them whenever a value
 * changes. Presses leave through signals on the game view; the handlers change nothing on the
 * panel themselves. The two templates build the node trees whose names the class binds to, and
 * both trees start hidden until a setter shows them.
 */
#include "run/view/revive_panel.h"

#include <cmath>

#include "data/config/prefabs_paths.h"
#include "engine/locale/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "run/view/game_view.h"
#include "run/view/hud_panel.h"
#include "run/view/view_parts.h"

namespace marvolune {
namespace {

constexpr float kRingSide = 150;
// Room for a starting price in words, "From $0.99", at the size of the offer's own words.
constexpr float kPriceWidth = 240;

}  // namespace

RevivePanel::RevivePanel(GameView& view) : ObjectParts(view), _view(view) {}

void RevivePanel::BindParts() {
  // Has to come first, because the next step already dereferences the bound progress slider.
  BINDER_PROLOGUE();
  _reviveStars.BindTo(_reviveProgressSlider->object);
  _reviveStars.Place();
}

void RevivePanel::SetActive(bool active) { object->SetActive(active); }

void RevivePanel::SetScore(std::string_view score) { _reviveScoreText->SetText(score); }

void RevivePanel::ShowReviveButton(bool active) { _reviveBtn->SetActive(active); }

void RevivePanel::ShowVipReviveButton(bool active) { _vipFreeReviveButton->SetActive(active); }

// 4.3 s left of 5 reads "5": the number counts the seconds that have begun.
void RevivePanel::SetCountdown(float remainReviveTime, float reviveTime) {
  // 4.3 s left of 5 fills 0.86 of the ring. The test on reviveTime avoids a division by zero and
  // shows an empty ring instead.
  _reviveCountDownImage->fillAmount = reviveTime > 0 ? remainReviveTime / reviveTime : 0;
  // Cutting off the fraction and adding one keeps the last second at "1": 0.2 s left gives 0 + 1.
  _reviveCountDownText->SetText(Grouped(static_cast<int>(std::trunc(remainReviveTime)) + 1));
}

void RevivePanel::SetProgress(int star, float progress) {
  // Caps the index at the number of markers, so a higher star count cannot run past the array.
  // Zero or less lights none. The loop only switches markers on; a lower count in a later call
  // leaves the lit ones lit.
  const int shown = std::min(star, static_cast<int>(_reviveStars.reached.size()));
  for (int i = 0; i < shown; ++i) _reviveStars.reached[i]->SetActive(true);
  ShowStarBarProgress(*_reviveProgressSlider, *_reviveProgressGlow, progress);
}

void RevivePanel::ShowNoAdOffer(bool active) { _reviveNoADPanel->SetActive(active); }

void RevivePanel::ShowNoAdPrice(const std::string& price) { _reviveNoAdPriceText->SetText(price); }

// Swaps the price button for the owned mark inside the row. Whether the row itself is seen stays
// with ShowNoAdOffer.
void RevivePanel::SetPurchased() {
  _reviveNoAdPanelBtn->SetActive(false);
  _reviveNoAdPurchasedBtn->SetActive(true);
}

// Both the ad button and the free one lead here, and the signal does not say which was pressed.
// The listener has to know for itself whether an ad is due.
void RevivePanel::Revive() { _view.pressReviveBtnSignal.Dispatch(); }

void RevivePanel::BuyNoAds() { _view.noADBtnClickSignal.Dispatch(NoADFrom::Revive); }

Node NoAdOfferTemplate() {
  using namespace kit;
  // The price button and the owned mark share one width, so swapping them leaves the label beside
  // them in place.
  Node price = PriceButton("NewPriceBtn", marvolune::Icon::NoAds, "Text", Scale::Small).Width(kPriceWidth);
  Node bought = SecondaryButton("PurchasedBtn", Term("GameCanvas/NoAdsOwned"), {marvolune::Icon::Check, Scale::Small})
                    .Width(kPriceWidth)
                    .Inactive();
  return On(surface::kFeatured,
            Row("NoAd",
                {kit::Icon(marvolune::Icon::NoAds, size::kIconM, color::kMagenta),
                 Grow(Label("NoAdText", Term("GameCanvas/NoAdsOffer"), type::kLabel.Left())), price, bought},
                {.gap = space::kS, .padding = Insets::Sides(space::kM, space::kS)}))
      .Height(size::kCell)
      .Inactive();
}

Node ReviveTemplate() {
  using namespace kit;
  // The order of the children makes the ring. The hole covers the middle of the radial fill,
  // leaving a band: inset by 22 on each side, it is 150 - 44 = 106 across. The number comes last,
  // over the hole. The radial fill is what lets SetCountdown shorten the band through fillAmount.
  Node ring = Node("Ring", {Shape("RingWell", surface::Neon(color::kLine, radius::kRound)).Stretch(),
                            Shape("CountDownCircle", surface::Rounded(surface::kProgress, radius::kRound))
                                .Stretch(Insets::All(space::kXs))
                                .With<Image>([](Image& image) { image.fillMethod = FillMethod::Radial; }),
                            Shape("RingHole", surface::Flat(color::kGround, radius::kRound)).Stretch(Insets::All(22)),
                            Label("CountDownText", "5", type::kHero).Stretch()})
                  .Size(kRingSide, kRingSide);
  Node bar = StarBar("ReviveProgressSlider", 480);
  // High on the screen, below the progress bar, so that the fallen runner and the sting that felled it stay in sight.
  Node panel =
      Panel("Panel",
            {Title("ReviveTitle", Term("GameCanvas/ReviveTitle")), Label("ReviveScoreText", "0", type::kHero.Sized(56)),
             Label("ReviveNote", Term("GameCanvas/ReviveNote"), type::kNote.Wrapped()), ring,
             Column({bar}, {.padding = Insets::Sides(0, space::kM)}),
             AdButton("ReviveButton", Term("GameCanvas/Revive"), Scale::Large),
             RewardButton("VipFreeReviveButton", Term("GameCanvas/ReviveFree"), {marvolune::Icon::Crown, Scale::Large})
                 .Inactive(),
             NoAdOfferTemplate()},
            surface::kPopup)
          .Width(size::kPopupWidth)
          .Anchor(anchor::kTop, {0, -(space::kMargin + size::kControlS + space::kS)});
  // The layer's own image dims the scene by only 0.3, so the run stays visible behind the panel.
  return Layer("Revive", {EaseIn(panel)})
      .With<Image>([](Image& image) { image.color = color::kNight.WithAlpha(0.3f); })
      .Inactive();
}

}  // namespace marvolune
