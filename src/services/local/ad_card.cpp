/*
 * Runs the countdown card that takes the place of an ad and builds its layout. Update counts down
 * in unscaled time; an interstitial then ends at once, while a rewarded card first shows its
 * thanks for a moment. Each ending goes through Finish, which reports the result and destroys the
 * card.
 */
#include "services/local/ad_card.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/locale/locale.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/kit.h"

namespace marvolune {
namespace {

// The reward is said for a moment before the card goes.
constexpr double kThanksSeconds = 0.8;
constexpr float kDialSide = 260;

}  // namespace

void PlaceholderAdCard::OnAwake() {
  BINDER_PROLOGUE();
  object.KeepAcrossScenes();  // an ad outlasts the screen that asked for it
  // _rewarded has to be set by now, which the template's initialiser does; set later, it would
  // leave a rewarded card with the short countdown.
  _secondsLeft = _rewarded ? kRewardedSeconds : kInterstitialSeconds;
  Show();
}

void PlaceholderAdCard::Update() {
  // An ad stops the run, and with it game time.
  const double delta = Time::UnscaledDelta();
  // A negative _linger means that the countdown is still running; from zero up it measures how
  // long the thanks have been shown.
  if (_linger >= 0) {
    if ((_linger += delta) >= kThanksSeconds) Finish(true);
    return;
  }
  // Held at zero, so a long frame cannot make the dial show a negative number.
  _secondsLeft = std::max(0.0, _secondsLeft - delta);
  Show();
  if (_secondsLeft > 0) return;
  if (!_rewarded) return Finish(true);
  // Starts the thanks; the following updates take the branch at the top and no longer touch the
  // countdown.
  _linger = 0;
  _state->SetText(Translate("LocalAd/Earned"));
}

// Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the time has run out.
void PlaceholderAdCard::Show() { _count->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft)))); }

void PlaceholderAdCard::Finish(bool watched) {
  // Without a callback the card stays open; after the first ending the callback is empty, so a
  // second call does nothing.
  if (!closed) return;
  // The callback is emptied before it is called, so it cannot run twice even if it leads back
  // here.
  std::exchange(closed, {})(watched);
  object.Destroy();
}

Node PlaceholderAdCardTemplate(bool rewarded) {
  namespace color = kit::color;
  namespace type = kit::type;
  // The names CountText, StateText and CloseBtn must match the bindings in the class. The 5 is
  // replaced as soon as OnAwake calls Show.
  Node dial = kit::Surface("Dial", kit::surface::Neon(rewarded ? color::kGold : color::kCyan, kit::radius::kRound),
                           {kit::Label("CountText", "5", type::kHero).Stretch()})
                  .Width(kDialSide)
                  .Height(kDialSide);
  Node card = kit::Panel(
      "Card", {
                  kit::Row({kit::Tag("PlaceholderTag", Term("LocalAd/Tag"), color::kMagenta)}),
                  kit::Icon(Icon::Ad, kit::size::kIconXl, color::kMuted),
                  kit::Title("TitleText", Term("LocalAd/Title")),
                  kit::Body("ContentText", Term(rewarded ? "LocalAd/RewardedBody" : "LocalAd/InterstitialBody")),
                  kit::Gap(kit::space::kS),
                  dial,
                  kit::Label("StateText", Term(rewarded ? "LocalAd/Waiting" : "LocalAd/Closing"),
                             type::kLabel.Tinted(rewarded ? color::kGold : color::kMuted)),
              });
  Node close = kit::Row({kit::Spacer(), kit::IconButton("CloseBtn", Icon::Close, kit::Tone::Glass)},
                        {.padding = Insets::All(kit::space::kMargin)});
  return kit::Screen("PlaceholderAd",
                     {kit::Backdrop(),
                      kit::Page("Page", {card.Anchors({0.5f, 0.5f}, {0.5f, 0.5f}).Width(kit::size::kPopupWidth),
                                         close.AlongTop(kit::size::kControlM + 2 * kit::space::kMargin)})},
                     kit::order::kCover)
      .With<PlaceholderAdCard>([rewarded](PlaceholderAdCard& card) { card._rewarded = rewarded; });
}

}  // namespace marvolune
