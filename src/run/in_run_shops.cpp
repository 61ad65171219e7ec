/*
 * Opens and closes the shops and offers of a run, and grants sting props for an ad, for coins or
 * as a one-time gift. Balances and daily counts live in the shared data models, and the screen is
 * refreshed from them after a change. Whenever props are gained, the run's start count is moved up
 * to the new stock. Offers that interrupt the run hand control back to the revive or exit flow
 * when they close.
 */
#include "run/in_run_shops.h"

#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/state/session_model.h"
#include "app/util/player_prefs.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "level/level_signals.h"
#include "popups/framework/pop_model.h"
#include "run/interstitial_gate.h"
#include "run/level_rewards.h"
#include "run/revive_flow.h"
#include "run/run_exit.h"
#include "run/run_record.h"
#include "run/run_screen.h"
#include "run/view/game_view.h"
#include "services/ads/ad_model.h"
#include "services/analytics/analytics_helper.h"
#include "services/purchases/product_config.h"
#include "store/store_model.h"

namespace marvolune {
InRunShops::InRunShops(Owner& parent, RunRecord& run, RunScreen& screen, ReviveFlow& revive, RunExit& exit,
                       LevelRewards& levelRewards)
    : Owner(parent), _run(run), _screen(screen), _revive(revive), _exit(exit), _levelRewards(levelRewards) {
  // The coin box follows the balance, as coins come from an ad or a pack.
  Listen(*coinUpdate, [this] { _screen.SetCoinAreaNums(dataModel->UsrCoin()); });
}

void InRunShops::InitPropsUi() {
  IUsrDataModel& usr = *usrDataModel;
  _screen.SetAdsGetPropBtnActive(configModel->DailyAdsGetCSCount - usr.DailyAdsGetCSTimes);
  // The start count is the stock as it stands now, so props owned before this point don't look
  // like a change during the run.
  _run.startScNum = dataModel->UsrScProp();
  _screen.SetCutStingItemNums(dataModel->UsrScProp());
  _screen.SwitchCSSwitchActive(usr.CutStingOff);
  _screen.SetCoinAreaNums(dataModel->UsrCoin());  // coins may have been bought in the store meanwhile
  if (!usr.PassedPropGuide) _screen.DontPassedPropsGuide();
  _screen.LoopMemeBreathEffect(!usr.PassedMemeGuide);
}

// The stores stand over the ready screen's layer, and its score goes with it: their coins take its corner.
void InRunShops::MoveActiveGameUiLayer(bool active) {
  _screen.MoveActiveGameUiLayer(active);
  _screen.UpdateScoreTextActive(active);
  // The meme follows the same flag, so it goes and comes back with the layer and the score.
  showMeme->Dispatch(active, MemeType::START);
}

void InRunShops::OpenStore(const PopPath<>& path, OpenUi ui, PopCaching caching) {
  // With a pop already open the press is dropped before anything moves; otherwise the layer would
  // be sent away a second time.
  if (_screen.IsOnOpenPop()) return;
  MoveActiveGameUiLayer(false);
  popSignal->Open(path, _screen.GetCanvas(), caching);
  openStore->Dispatch(StoreOpenFrom::InGame, ui);
}

void InRunShops::OpenWeaponStore() {
  OpenStore(PrefabsPaths::WeaponStorePop, OpenUi::WeaponStore, PopCaching::DontCache);
}

void InRunShops::ShowDecorationPop() {
  OpenStore(PrefabsPaths::DecorationPop, OpenUi::DecorationStore, PopCaching::Cache);
}

void InRunShops::CloseWeaponStore(StoreOpenFrom, OpenUi ui) {
  // The close signal also comes for other stores. The sting store moves the slide panel and not
  // this layer, so its closing must not bring the layer in.
  if (ui == OpenUi::WeaponStore || ui == OpenUi::DecorationStore) MoveActiveGameUiLayer(true);
}

void InRunShops::OpenCutStingStore() {
  syncUsrData->Dispatch();
  _screen.MoveSlidePanel(false);
  _screen.SwitchCSSwitchActive(usrDataModel->CutStingOff);
  // The coin box comes in with the store, and reads the balance as it is now.
  _screen.SetCoinAreaNums(dataModel->UsrCoin());
  openStore->Dispatch(StoreOpenFrom::InGame, OpenUi::PropStore);
}

void InRunShops::OpenCoinPop() {
  // Without a canvas the press does nothing; no follow-up is waiting on this pop.
  if (!_screen.GetCanvas()) return;
  popSignal->Open(PrefabsPaths::CoinPop, _screen.GetCanvas());
}

void InRunShops::CloseCutStingStore() {
  _screen.MoveSlidePanel(true);
  closeStore->Dispatch(StoreOpenFrom::InGame, OpenUi::PropStore);
}

// Callers change the stock and the daily counts first, as everything here is read back from the
// models. With a stock of 3 and one prop gained, both the start count and the display become 4.
void InRunShops::GainedProps() {
  _run.startScNum = dataModel->UsrScProp();
  _screen.SetCutStingItemNums(dataModel->UsrScProp());
  stingCrushFx->Dispatch(true);
  _screen.SetAdsGetPropBtnActive(configModel->DailyAdsGetCSCount - usrDataModel->DailyAdsGetCSTimes);
}

void InRunShops::AdRewardCutStingItem() {
  if (!RewardAdReady(*adModel, "get_sting", _screen.GetCanvas())) return;
  // The prop is granted in the reward callback, not on the press, so an ad that gives no reward
  // changes neither the stock nor the daily count.
  playAd->Dispatch(RewardAdPlayModel{.PlacementId = "prop", .RewardDidGivenCallback = Bind([this] {
                                                              PlayerPrefs().SetString(RewardCauseKey::ScProp,
                                                                                      "level_ad");
                                                              dataModel->GetReward(PassRewardType::ScProp, 1, true);
                                                              _levelRewards.PopScProp(1);
                                                              // Counted before GainedProps, which works out the
                                                              // remaining ads from it: with a limit of 5 and 2
                                                              // used, the count becomes 3 and the button gets 2.
                                                              ++usrDataModel->DailyAdsGetCSTimes;
                                                              GainedProps();
                                                              AnalyticsHelper::ReportAdRewardSuccess("get_sting");
                                                            })});
}

void InRunShops::CoinRewardCutStingItem() {
  IUsrDataModel& usr = *usrDataModel;
  // With a limit of 3, purchases go through at counts 0, 1 and 2; at 3 the press is ignored.
  if (usr.DailyCoinGetCSTimes >= configModel->DailyCoinGetCSCount) return;
  // The price depends on how many were bought today, so it is fixed here, before the count goes
  // up.
  const int price = ValueCalculater::GetCSCoinPrice(usr.DailyCoinGetCSTimes, configModel->CSPriceUpTime);
  // A balance equal to the price is enough. A smaller one leads to the coin store, and nothing is
  // charged or counted.
  if (dataModel->UsrCoin() < price) {
    popSignal->Open(PrefabsPaths::StorePop, _screen.GetCanvas(), OpenStoreExtraDataModel{OpenStoreFor::coin},
                    PopCaching::DontCache);
    return;
  }
  dataModel->UseCoin(CoinComsume::buySCProp, price);
  // The sum is done in 64 bits, so a stock at the top of the int range can't overflow before the
  // setter gets it.
  dataModel->SetUsrScProp(int64_t{dataModel->UsrScProp()} + 1);
  ++usr.DailyCoinGetCSTimes;
  // Dispatched once the coins, the prop and the daily count have all changed, so the sync doesn't
  // fall in the middle of a purchase.
  syncUsrData->Dispatch();
  GainedProps();
  _screen.SetCoinAreaNums(dataModel->UsrCoin());
}

void InRunShops::IsFirstPopTips() {
  if (!usrDataModel->PassedPropGuide) _screen.FirstPropTips();
}

void InRunShops::IsPopFirstGetProp() {
  IUsrDataModel& usr = *usrDataModel;
  Log("PassedPropGuide {}", usr.PassedPropGuide);
  if (usr.PassedPropGuide) return;
  PlayRunSound(*audioInject, _run, "sfx_propsget.mp3");
  // The flag makes the gift a one-time one: a second call returns above. It also ends the
  // first-prop tips and lets PlayGlowEffect through.
  usr.PassedPropGuide = true;
  dataModel->SetUsrScProp(int64_t{dataModel->UsrScProp()} + configModel->SendSCPropsNum);
  _run.startScNum = dataModel->UsrScProp();
  _screen.OpenFirtstGetProp(configModel->SendSCPropsNum);
  _screen.SetCutStingItemNums(dataModel->UsrScProp());
}

void InRunShops::PlayGlowEffect(bool active) {
  // Until the first gift, requests to stop the effect are dropped as well as requests to start it.
  if (usrDataModel->PassedPropGuide) _screen.PlayBreathEffect(active);
}

void InRunShops::OpenNoADPop(NoADFrom from) {
  // Checked before the offer is counted or the revive paused, so a late press after the run's end
  // leaves no trace.
  if (from == NoADFrom::Revive && _revive.RunEnded()) return;
  ++sessionModel->OpenNoADPopCount;
  if (from == NoADFrom::Revive) _revive.PauseForOffer();
  // Balances the PauseForOffer above. Both ways out below have to run or hand over this action, or
  // the revive flow would not hear that the offer is over. Other origins paused nothing and get an
  // empty action.
  Action onClose = from == NoADFrom::Revive ? Action(Bind([this] { _revive.AfterNoAdOffer(); })) : Action([] {});
  if (!_screen.GetCanvas()) {
    // Nowhere to show the offer: it is as good as closed.
    onClose();
    return;
  }
  popSignal->Open(PrefabsPaths::NoAdPop, _screen.GetCanvas(), std::move(onClose), PopCaching::DontCache);
}

void InRunShops::PressVipPanel(const std::string&, VipExtraDataModel::VipPopTypes type) {
  ++usrDataModel->ShowVipPopCount;
  syncUsrData->Dispatch();
  AnalyticsHelper::ReportVipShow(usrDataModel->usrIapSubscription.contains(ProductConfig::Vip));
  // With None as the interrupted step, AfterCloseVipPop has nothing to resume for this offer. The
  // product id isn't used.
  VipExtraDataModel offer{.VipPopType = type,
                          .InterAdType = VipExtraDataModel::InterAdTypes::None,
                          .VipShowPositon = VipExtraDataModel::VipShowPositons::GameCompletePanel};
  popSignal->Open(PrefabsPaths::VipPop, _screen.GetCanvas(), offer, PopCaching::DontCache);
}

void InRunShops::AfterCloseVipPop(VipExtraDataModel::InterAdTypes type) {
  using enum VipExtraDataModel::InterAdTypes;
  switch (type) {
    // Giving up and running out of time share one continuation.
    case ReviveGiveUp:
    case ReviveTimesUp: _revive.AfterCountDownAd(); break;
    case Restart: _exit.AfterRestart(); break;
    case BackToMenu: _exit.AfterBackToHome(); break;
    case None: break;
  }
}

}  // namespace marvolune
