/*
 * Runs two pop-ups, one for energy and one for coins, that pay a reward for watching an ad. A
 * single view and mediator serve both, told apart by the kind that the template writes into the
 * view. The view asks for its figures by signal, and the mediator answers from the models and the
 * configuration. A press goes to the ad player, whose reward callback counts the ad, pays, asks
 * for a save, redraws the figures and starts the glow and sounds.
 */
#include "store/power/ad_reward_pop.h"

#include <fmt/format.h>

#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/state/reasons.h"
#include "data/config/config_model.h"
#include "data/save/save_records.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/inject/context.h"
#include "engine/locale/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "popups/framework/hint_pop.h"
#include "services/ads/ad_model.h"
#include "services/ads/ad_signals.h"
#include "services/analytics/analytics_helper.h"
#include "store/power_model.h"
#include "store/reward_sounds.h"

namespace marvolune {
namespace {

// What differs between the two kinds outside the layout. The pointers refer to string literals, so
// a copy owns nothing and stays valid.
struct AdRewardNames {
  const char* button;     // as analytics knows the ad's button
  const char* placement;  // of the rewarded ad
  const char* burst;
  const char* tick;
  ADRewardType report;
};

// Only Coins is tested for, so a further kind would get the energy names until it has a branch of
// its own.
AdRewardNames NamesOf(AdRewardKind kind) {
  if (kind == AdRewardKind::Coins) {
    return {"get_coin", "reward_getcoin", "Audio/sound/sfx_coin_explode.mp3", "Audio/sound/sfx_coin_receive.mp3",
            ADRewardType::coin};
  }
  return {"pop_energy", "reward_energy", "Audio/sound/sfx_energy_explode.mp3", "Audio/sound/sfx_energy_receive.mp3",
          ADRewardType::energy};
}

}  // namespace

// The figures come through the signal, so the mediator must be listening before this runs.
void AdRewardPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  requestUiSignal.Dispatch();
}

// For coins the cap is ignored and the method returns early, because the coin layout has just one
// count label.
void AdRewardPopView::SetCount(const std::string& count, const std::string& cap) {
  if (kind == AdRewardKind::Coins) return _coinCountText->SetText(count);
  _powerCountText->SetText(count);
  _powerFullCountText->SetText(cap);
}

void AdRewardPopView::SetAdRewardCount(const std::string& amount) {
  (kind == AdRewardKind::Coins ? _adCoinText : _adPowerText)->SetText(amount);
}

void AdRewardPopView::SetRedPointText(const std::string& msg) { _redCountText->SetText(msg); }

void AdRewardPopView::ActiveRedPoint(bool active) { _redImg->SetActive(active); }

// With no ad left the badge goes, and the button is grey and takes no press.
void AdRewardPopView::EnableSubmitButton(bool enable) {
  // Badge, grey cover and button change together, so the look always agrees with whether a press
  // is taken.
  ActiveRedPoint(enable);
  _grayImg->SetActive(!enable);
  _submitBtn->SetInteractable(enable);
}

void AdRewardPopView::ActiveRewardEffect() {
  _rewardRawImage->SetActive(true);
  // A second reward during the glow restarts the wait; otherwise the first timer would put out the
  // new glow early.
  _hideEffect.Stop();
  _hideEffect = CallAfter(kRewardEffectSeconds, &AdRewardPopView::DisableRewardEffect);
}

void AdRewardPopView::DisableRewardEffect() { _rewardRawImage->SetActive(false); }

void AdRewardPopMediator::OnRegister() {
  Listen(view->adRewardSignal, &AdRewardPopMediator::AdReward);
  Listen(view->requestUiSignal, &AdRewardPopMediator::RequestUi);
  EffectsSpeaker(object);
  // Init asks for the figures at once, so this has to follow the Listen calls above, or the pop-up
  // would open with the template's zeros.
  view->Init();
  ++dataModel->GetAdReport(NamesOf(view->kind).report).showTimes;
}

// The day's allowance less the ads already rewarded: with 5 allowed and 4 used, 1 is left. The
// result isn't clamped, so callers should test for more than zero rather than for not zero.
int AdRewardPopMediator::AdsLeft() const {
  if (view->kind == AdRewardKind::Coins) return configModel->MaxPopCoinCountDaily - usrData->CoinRewardCountDaily;
  return configModel->MaxPopPowerCountDaily - usrData->PowerRewardCountDaily;
}

// Reads everything afresh and keeps nothing, so it serves both the opening and the redraw after a
// reward.
void AdRewardPopMediator::RequestUi() {
  const int left = AdsLeft();
  if (view->kind == AdRewardKind::Coins) {
    view->SetCount(Grouped(dataModel->UsrCoin()), "");
    view->SetAdRewardCount("+" + Grouped(configModel->RewardCoinCountOnce));
  } else {
    // The cap carries its own slash, so 12 of 30 arrives as "12" and "/30" for two labels side by
    // side.
    view->SetCount(Grouped(powerModel->CurPower()), "/" + Grouped(powerModel->MaxPower()));
    view->SetAdRewardCount("+" + Grouped(configModel->RewardPowerCountOnce));
  }
  view->SetRedPointText(Grouped(left));
  view->EnableSubmitButton(left > 0);
}

void AdRewardPopMediator::AdReward() {
  const AdRewardNames names = NamesOf(view->kind);
  // Asked once, so that the click report and the branch below agree; the click is reported even
  // when no ad is ready.
  const bool ready = adModel->IsRewardReady();
  AnalyticsHelper::ReportAdRewardBtnClick(names.button, ready);
  if (!ready) {
    ShowNoAdHint(view->popCache->PopCanvas);
    return;
  }
  // An ad that was ready but fails to show says so as one that wasn't there.
  playAd->Dispatch(WithNoAdHint(RewardAdPlayModel{.PlacementId = names.placement,
                                                  .RewardDidGivenCallback = Bind([this] {
                                                    // The reward is paid before the success is reported,
                                                    // and nothing is paid on the press itself.
                                                    AfterAdReward();
                                                    AnalyticsHelper::ReportAdRewardSuccess(NamesOf(view->kind).button);
                                                  })},
                                view->popCache->PopCanvas));
}

// There is no cap: an ad may take the energy past the maximum, and the grant itself doesn't look at the day's
// allowance.
void AdRewardPopMediator::AfterAdReward() {
  // The counter raised here must be the one that AdsLeft reads for the same kind, or the button
  // would never run out.
  if (view->kind == AdRewardKind::Coins) {
    ++usrData->CoinRewardCountDaily;
    coinReport->Dispatch("WatchAd", configModel->RewardCoinCountOnce);
    dataModel->GetCoin(CoinReceive::flavorCnCoinPop, configModel->RewardCoinCountOnce);
  } else {
    ++usrData->PowerRewardCountDaily;
    // With 28 of 30 and a reward of 5, this asks for 33.
    powerModel->SetCurPower(powerModel->CurPower() + configModel->RewardPowerCountOnce);
  }
  // Sent after both the counter and the balance have changed, so that one request covers the two.
  syncUsrData->Dispatch();
  // Must follow the changes above: it shows the new balance, and greys the button if this was the
  // day's last ad.
  RequestUi();
  view->ActiveRewardEffect();
  const AdRewardNames names = NamesOf(view->kind);
  PlayRewardLanding(*this, names.burst, names.tick);
}

namespace {

using namespace kit;

// The amount's label is named by the caller, since each pop-up has its own. The grey cover starts
// hidden and is switched by EnableSubmitButton.
Node Submit(std::string amountName) {
  Node grey = Shape("GrayImg", surface::Flat(color::kRaised, radius::kL)).Stretch().Inactive();
  Node badge = Badge("RedPointImg", "0", "RedPointText");
  // The button says what an ad brings.
  return TextButton("SubmitBtn", "+ 0", Tone::Accent, {marvolune::Icon::Ad, Scale::Large, std::move(amountName)})
      .Add({grey, badge});
}

// The glow behind the count starts hidden and shows only for a while after a reward.
Node Prize(Node count, Color glow) {
  return Node("Prize",
              {Shape("RewardRawImage", surface::Glow(glow.WithAlpha(0.6f), 70)).Size(300, 180).Inactive(), count})
      .Height(170);
}

Node AdRewardPop(std::string name, Words title, Words note, Node count, Color glow, std::string amountName,
                 AdRewardKind kind) {
  // The shared frame of both pop-ups. The kind is set on the view here, and the choice of labels,
  // counters and names all depends on it.
  return Popup(std::move(name), title,
               {Prize(std::move(count), glow), Body("Note", note), Node("LineImgArea").Height(space::kXs),
                Submit(std::move(amountName))},
               {.closeName = "CloseButton"})
      .With<AdRewardPopView>([kind](AdRewardPopView& view) { view.kind = kind; });
}

}  // namespace

Node PowerPopTemplate() {
  Node count = On(surface::kWell, Row("PowerCountAreaImg",
                                      {kit::Icon(marvolune::Icon::Energy, size::kIconL),
                                       // "0/30" is a number pair, which reads from the left in every language.
                                       Row("PowerCount",
                                           {Label("PowerCountText", "0", type::kHero.Sized(72).Tinted(color::kGreen)),
                                            Label("PowerFullCountText", "/0", type::kTitle.Tinted(color::kMuted))},
                                           {.direction = RowDirection::Fixed})},
                                      {.gap = space::kXs, .padding = Insets::Sides(space::kL, space::kS)}));
  return AdRewardPop("PowerPop", Term("PowerPop/Title"), Term("PowerPop/Note"), std::move(count), color::kGreen,
                     "PowerText", AdRewardKind::Energy);
}

// Unlike energy, coins have no maximum to show, so the count is a single label.
Node CoinPopTemplate() {
  Node count = On(surface::kWell, Row("CoinCountAreaImg",
                                      {kit::Icon(marvolune::Icon::Coin, size::kIconL),
                                       Label("CoinCountText", "0", type::kHero.Sized(72).Tinted(color::kGold))},
                                      {.gap = space::kXs, .padding = Insets::Sides(space::kL, space::kS)}));
  return AdRewardPop("CoinPop", Term("CoinPop/Title"), Term("CoinPop/Note"), std::move(count), color::kGold, "CoinText",
                     AdRewardKind::Coins);
}

}  // namespace marvolune
