/*
 * Carries out one ad request and stands between the ad model's handlers and the requester. Execute
 * grants it unseen in the debug mode, or sends it to PlayReward or PlayInterstitial, which put
 * this command's own methods in as handlers before asking for the ad. Those methods keep the
 * playing flag, the audio and the signals in step and pass each event on to the stored request.
 * Both paths share the saved cool-down and its time stamp. PlayRewardedAd is the entry for
 * buttons, with a hint when no ad can be shown.
 */
#include "services/ads/play_ad_command.h"

#include <cmath>

#include "app/clock/time_tool.h"
#include "app/sound/resident_sounds.h"
#include "app/state/data_model.h"
#include "app/state/debug_model.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "data/config/config_model.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "popups/framework/hint_pop.h"
#include "services/ads/ad_context.h"
#include "services/ads/interstitial_gate.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/remote_config_helper.h"
#include "services/purchases/iap_model.h"

namespace marvolune {
namespace {

void Call(const AdCallback& callback, const std::string& unit, const platform::AdInfo* info) {
  if (callback) callback(unit, info);
}

// Called with true when an ad opens and with false when it closes; a missed close would leave the
// game's audio disabled.
void ReleaseAudio(bool release) {
  NativeSoundTool& sound = *NativeSoundTool::Instance();
  release ? sound.DisableAVAudio() : sound.EnableAVAudio();
}

}  // namespace

int64_t AdTimeStampNow() { return (TimeTool::CurTime() - TimeTool::LocalTime1970_01_01()).WholeMilliseconds(); }

void PlayAdCommand::Execute(const IAdPlayModel& request) {
  // Raised before the ad opens; every path that shows nothing must lower it again.
  SetPlayingAd(true);
  if (debugModel->SkipAd) {
    // Granted unseen: no counter, cool-down or state changes.
    SetPlayingAd(false);
    if (const auto* reward = std::get_if<RewardAdPlayModel>(&request)) {
      // Only the given handler runs for a rewarded request here, not open or close, so a requester
      // must not rely on the close to pay out.
      Call(reward->RewardDidGivenCallback, reward->PlacementId, nullptr);
    } else if (const auto* interstitial = std::get_if<InterstitialAdPlayModel>(&request)) {
      Call(interstitial->InterstitialDidCloseCallback, interstitial->PlacementId, nullptr);
    }
    return;
  }
  if (const auto* reward = std::get_if<RewardAdPlayModel>(&request)) return PlayReward(*reward);
  PlayInterstitial(std::get<InterstitialAdPlayModel>(request));
}

void PlayAdCommand::SetPlayingAd(bool playing) {
  runModel->IsPlayAd = playing;
  Log("IsPlayAd  {}", playing ? "True" : "False");
}

void PlayAdCommand::PlayReward(const RewardAdPlayModel& request) {
  // A copy, because the callbacks come after Execute has returned.
  _reward = request;
  // Set before the show, so that the opening already finds the new handlers.
  adModel->rewardHandlers = {.PlacementId = request.PlacementId,
                             .RewardDidOpenCallback = Bind(&PlayAdCommand::OnRewardOpen),
                             .RewardDidClickCallback = Bind(&PlayAdCommand::OnRewardClick),
                             .RewardDidCloseCallback = Bind(&PlayAdCommand::OnRewardClose),
                             .RewardDidGivenCallback = Bind(&PlayAdCommand::OnRewardGiven)};
  adModel->ShowRewardAd();
  // Makes the next interstitial fall under the AfterReward rule if that switch is on.
  sessionModel->IsPlayInterAdAfterReward = false;
  usrDataModel->RewardGiftInterstitialLeftCount += 1;
  // With 50 seconds saved and a language pause of 10, this stores 20. The new length counts from
  // the stamp taken below.
  usrDataModel->AdCdTime =
      CoolDownAfterReward(usrDataModel->AdCdTime, configModel->GetAdCdTime(usrDataModel->SetLang()));
  configModel->AdTimeStamp = AdTimeStampNow();
}

void PlayAdCommand::PlayInterstitial(const InterstitialAdPlayModel& request) {
  // Must run before the facts are gathered: it turns a cool-down that has passed into -1, which
  // the gate lets through.
  CheckAdCdTime();
  IUsrDataModel& usr = *usrDataModel;
  const IConfigModel& config = *configModel;
  InterstitialFacts facts{.noInterAfterReward = RemoteConfigHelper::GetABSwitch(
                              "no_play_inter_after_reward", config.IsOpenNoInterAdAfterReward, config.IsOpenABTest)};
  // A value that cannot be read as a switch counts as off.
  facts.remitOn = ParseSwitch(RemoteConfigHelper::GetABTest("inter_remit_on", config.InterRemitOn, config.IsOpenABTest))
                      .value_or(false);
  facts.remitsLeft = usr.RewardGiftInterstitialLeftCount;
  facts.dailyCap =
      RemoteConfigHelper::GetABTest("maxPlayInterAdCountDaily", config.MaxPlayInterAdCountDaily, config.IsOpenABTest);
  facts.rookie = sessionModel->RookieTime();
  facts.coolDownSeconds = usr.AdCdTime;
  facts.vip = iapModel->IsVip();
  facts.noAd = usr.IsNoAd;
  facts.noAllAd = dataModel->IsNoAllAD();
  facts.shownToday = usr.PlayInterAdCountDaily;
  facts.interAfterReward = sessionModel->IsPlayInterAdAfterReward;
  facts.shownRate = usr.IsShownRate;

  const InterstitialVerdict verdict = JudgeInterstitial(facts);
  if (verdict == InterstitialVerdict::Remitted) usr.RewardGiftInterstitialLeftCount -= 1;
  if (verdict != InterstitialVerdict::Show) {
    // Nobody will close what never showed, and a flag left up would stop the run.
    SetPlayingAd(false);
    // Calls the request directly, since it has not been stored and the handlers still belong to an
    // earlier one.
    request.InterstitialDidCloseCallback(request.PlacementId, nullptr);
    // Any skip lifts the block left by a rewarded ad. With the switch on, the first interstitial
    // after one is skipped and the second passes that rule.
    sessionModel->IsPlayInterAdAfterReward = true;
    return;
  }

  AnalyticsHelper::ReportADInterTriggerSuccess();
  // Stored only now, so a skipped request never replaces the one whose ad events may still arrive.
  _interstitial = request;
  adModel->interstitialHandlers = {.PlacementId = request.PlacementId,
                                   .InterstitialDidShowCallback = Bind(&PlayAdCommand::OnInterstitialShow),
                                   .InterstitialDidCloseCallback = Bind(&PlayAdCommand::OnInterstitialClose),
                                   .InterstitialDidClickCallback = Bind(&PlayAdCommand::OnInterstitialClick)};
  adModel->ShowInterstitialAd();
  // Counted when the ad is asked for, not when it closes.
  sessionModel->CloseInterstitialAdCount += 1;
  usr.PlayInterAdCountDaily += 1;
  syncUsrDataSignal->Dispatch();
  // Unlike after a rewarded ad, the language's pause is taken as it is, with no limits.
  usr.AdCdTime = config.GetAdCdTime(usr.SetLang());
  configModel->AdTimeStamp = AdTimeStampNow();
  // Sent again because the cool-down changed after the first dispatch.
  syncUsrDataSignal->Dispatch();
}

// The saved times are lengths counted from the stamp and do not tick down: each keeps its full
// value until more seconds than that have gone by. With 30 saved, 30 elapsed seconds still block
// and 31 set it to -1. The beginner's time is measured from the same stamp.
void PlayAdCommand::CheckAdCdTime() {
  const TimeSpan sinceStamp = TimeTool::CurTime() - TimeTool::LocalTime1970_01_01().AddMilliseconds(
                                                        static_cast<double>(configModel->AdTimeStamp));
  // A wait of 30.5 seconds counts as 30, and one of 31.5 as 32.
  const int elapsed = static_cast<int>(std::nearbyint(sinceStamp.TotalSeconds()));  // halves to even
  if (usrDataModel->AdCdTime < elapsed) usrDataModel->AdCdTime = -1;
  if (usrDataModel->BeginnerNoAdTime < elapsed) usrDataModel->BeginnerNoAdTime = -1;
  syncUsrDataSignal->Dispatch();
}

void PlayAdCommand::OnRewardOpen(const std::string& unit, const platform::AdInfo* info) {
  SetPlayingAd(true);
  // The requester hears of each event before the signal's listeners do.
  Call(_reward.RewardDidOpenCallback, unit, info);
  rewardDidOpenSignal->Dispatch();
  ReleaseAudio(true);
}

void PlayAdCommand::OnRewardClick(const std::string& unit, const platform::AdInfo* info) {
  Call(_reward.RewardDidClickCallback, unit, info);
}

// The watch is counted before the requester is told. The next ad is not loaded here but at the
// close.
void PlayAdCommand::OnRewardGiven(const std::string& unit, const platform::AdInfo* info) {
  SetPlayingAd(false);
  ReprotAd();
  Call(_reward.RewardDidGivenCallback, unit, info);
}

void PlayAdCommand::OnRewardClose(const std::string& unit, const platform::AdInfo* info) {
  SetPlayingAd(false);
  Call(_reward.RewardDidCloseCallback, unit, info);
  rewardDidCloseSignal->Dispatch();
  // The ad has been used up or has failed, so the next one is asked for at once.
  adLoadService->LoadRewardAD();
  ReleaseAudio(false);
}

void PlayAdCommand::OnInterstitialShow(const std::string& unit, const platform::AdInfo* info) {
  SetPlayingAd(true);
  Call(_interstitial.InterstitialDidShowCallback, unit, info);
  interstitialDidShowSignal->Dispatch();
  ReleaseAudio(true);
}

void PlayAdCommand::OnInterstitialClose(const std::string& unit, const platform::AdInfo* info) {
  SetPlayingAd(false);
  Call(_interstitial.InterstitialDidCloseCallback, unit, info);
  interstitialDidCloseSignal->Dispatch();
  // Reached after a failed display too in the second service, so a replacement is loaded in that
  // case as well.
  adLoadService->LoadInterstitial();
  ReleaseAudio(false);
}

void PlayAdCommand::OnInterstitialClick(const std::string& unit, const platform::AdInfo* info) {
  Call(_interstitial.InterstitialDidClickCallback, unit, info);
}

// Finds the kind of reward by looking for a word in the placement's name. The first match in the
// table wins, so a name with both "coin" and "level" counts as coin; a name with none is not
// counted. Case matters.
void PlayAdCommand::ReprotAd() {
  constexpr std::pair<const char*, ADRewardType> kWords[] = {
      {"weapon", ADRewardType::weapon}, {"prop", ADRewardType::prop},
      {"coin", ADRewardType::coin},     {"revive", ADRewardType::revive},
      {"slot", ADRewardType::slot},     {"energy", ADRewardType::energy},
      {"level", ADRewardType::level},   {"decoration", ADRewardType::decoration}};
  for (const auto& [word, kind] : kWords) {
    if (_reward.PlacementId.find(word) == std::string::npos) continue;
    dataModel->GetAdReport(kind).watchTimes += 1;
    return;
  }
}

// True means that the request was sent, not that the ad was shown or the reward given.
bool PlayRewardedAd(const std::string& button, Ref<Canvas> canvas, RewardAdPlayModel request) {
  const Inject<IAdModel> adModel;
  const bool ready = adModel->IsRewardReady();
  // An empty name leaves the press out of the statistics, but the ad is still played.
  if (!button.empty()) AnalyticsHelper::ReportAdRewardBtnClick(button, ready);
  if (!ready) {
    ShowNoAdHint(canvas);
    return false;
  }
  // The ad can still fail after the check above, so the request is wrapped to give the hint in
  // that case too.
  Inject<PlayAdSignal>()->Dispatch(WithNoAdHint(std::move(request), std::move(canvas)));
  return true;
}

RewardAdPlayModel WithNoAdHint(RewardAdPlayModel request, Ref<Canvas> canvas) {
  // On the heap and shared by both callbacks, since they run after this function has returned.
  const auto opened = std::make_shared<bool>(false);
  request.RewardDidOpenCallback = [opened, open = std::move(request.RewardDidOpenCallback)](
                                      const std::string& unit, const platform::AdInfo* info) {
    *opened = true;
    if (open) open(unit, info);
  };
  request.RewardDidCloseCallback = [opened, canvas = std::move(canvas),
                                    close = std::move(request.RewardDidCloseCallback)](const std::string& unit,
                                                                                       const platform::AdInfo* info) {
    // A close with no opening means that nothing was shown. An ad that did open closes without the
    // hint.
    if (!*opened && canvas) ShowNoAdHint(canvas);
    if (close) close(unit, info);
  };
  return request;
}

}  // namespace marvolune
