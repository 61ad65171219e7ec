#pragma once

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"
#include "run/ad_offer_chooser.h"

namespace marvolune {

class IAdModel;
class IAssemblyModel;
class IBpModel;
class IConfigModel;
class IDataModel;
class IGiftModel;
class ILevelConfigModel;
class IPowerModel;
class IRunModel;
class ISessionModel;
class IStoreModel;
class IStoryModel;
class IUsrDataModel;
class RunExit;
class RunScreen;
class Settlement;
struct AudioInjectSignal;
struct IGamePerformanceModel;
class IRunLevelResourcesModel;
struct PlayAdSignal;
struct PopSignal;
struct RunRecord;
struct ShowMemeSignal;
struct SyncUsrDataSignal;
struct UsrGetCoinReportSignal;

// The result's second step: the ads for more coins and diamonds, VIP doubling, the songs to play next, the story's end
// panel, the song-box tip, and the one reward offered for an ad.
class ResultOffers : public Owner {
 public:
  static constexpr int GameCompleteNoAdPanelShowCount = 3;  // results of a launch that show the no-ads and gift panels

  ResultOffers(Owner& parent, RunRecord& run, RunScreen& screen, Settlement& settlement, RunExit& exit);

  // The player leaves the first step. Only the first call does anything.
  void CompleteEnterStepTwo();
  // The screen has switched to the second step.
  void GameOverStepTwo();
  void DoubleCoinAd();
  void ExtraDiamondAd();
  void ExtraDiamondRecieved();
  void RecommendUnlockPlay(int level);
  void SetStoryCompletePanel(int views);
  bool CheckEngouhDiamond();
  void UpdatePowerCount();
  void ChristmasSound();
  // Schedules the offer of a reward for an ad; false if there is none.
  bool CheckAdRecommend();
  AdOffer GetAdRecommendType();

  bool showStoryUi() const;

 private:
  void DoubleCoin(bool is300Coin);
  Routine VIPDoubleCoin();
  Routine IEShowAdRecommendPop(AdOffer offer);
  void ShowAdRecommendPop(const AdOffer& offer);
  void ShowSongsToPlayNext(bool showNoAdPanel);
  bool AllSongBoxClear() const;

  RunRecord& _run;
  RunScreen& _screen;
  Settlement& _settlement;
  RunExit& _exit;
  bool _enteredStepTwo = false;
  bool _filledStepTwo = false;
  bool _diamondAdPaid = false;

  Inject<IAdModel> adModel;
  Inject<IAssemblyModel> assemblyModel;
  Inject<IBpModel> bpModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IGiftModel> giftModel;
  Inject<IGamePerformanceModel> performance;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<IPowerModel> powerModel;
  Inject<IRunLevelResourcesModel> runLevelResources;
  Inject<IRunModel> runModel;
  Inject<ISessionModel> sessionModel;
  Inject<IStoreModel> storeModel;
  Inject<IStoryModel> storyModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<AudioInjectSignal> audioInject;
  Inject<PlayAdSignal> playAd;
  Inject<PopSignal> popSignal;
  Inject<ShowMemeSignal> showMeme;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UsrGetCoinReportSignal> coinReport;
};

}  // namespace marvolune
