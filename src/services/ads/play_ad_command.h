#pragma once

#include "engine/inject/command.h"
#include "services/ads/ad_model.h"

namespace marvolune {

class IAdLoadService;
class IConfigModel;
class IDataModel;
class IIAPModel;
class IRunModel;
class ISessionModel;
class IUsrDataModel;
struct IDebugModel;
struct SyncUsrDataSignal;

// Shows one requested ad: a rewarded one always, an interstitial only past the rules that protect the player. It
// stands between the service and the requester for as long as its request is the latest of its kind.
class PlayAdCommand : public Command {
 public:
  void Execute(const IAdPlayModel& request);

 private:
  void PlayReward(const RewardAdPlayModel& request);
  void PlayInterstitial(const InterstitialAdPlayModel& request);
  void CheckAdCdTime();
  void SetPlayingAd(bool playing);

  void OnRewardOpen(const std::string& unit, const platform::AdInfo* info);
  void OnRewardClick(const std::string& unit, const platform::AdInfo* info);
  void OnRewardGiven(const std::string& unit, const platform::AdInfo* info);
  void OnRewardClose(const std::string& unit, const platform::AdInfo* info);
  void OnInterstitialShow(const std::string& unit, const platform::AdInfo* info);
  void OnInterstitialClose(const std::string& unit, const platform::AdInfo* info);
  void OnInterstitialClick(const std::string& unit, const platform::AdInfo* info);
  void ReprotAd();

  RewardAdPlayModel _reward;
  InterstitialAdPlayModel _interstitial;

  Inject<IUsrDataModel> usrDataModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<SyncUsrDataSignal> syncUsrDataSignal;
  Inject<IDebugModel> debugModel;
  Inject<RewardDidOpenSignal> rewardDidOpenSignal;
  Inject<RewardDidCloseSignal> rewardDidCloseSignal;
  Inject<InterstitialDidShowSignal> interstitialDidShowSignal;
  Inject<InterstitialDidCloseSignal> interstitialDidCloseSignal;
  Inject<IIAPModel> iapModel;
  Inject<IRunModel> runModel;
  Inject<IAdModel> adModel;
  Inject<ISessionModel> sessionModel;
  Inject<IAdLoadService> adLoadService;
};

// Milliseconds from local 1970-01-01 to the game's now: what the ad cool-downs are counted from.
int64_t AdTimeStampNow();

}  // namespace marvolune
