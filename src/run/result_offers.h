#pragma once

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace marvolune {

class AdRecommend;
class IConfigModel;
class IDataModel;
class IGiftModel;
class IIAPModel;
class ILevelConfigModel;
class IPowerModel;
class IRunLevelResourcesModel;
class IRunModel;
class ISessionModel;
class IStoreModel;
class IStoryModel;
class IUsrDataModel;
class LevelRewards;
class ResultAdRewards;
class RunExit;
class RunScreen;
struct AudioInjectSignal;
struct IGamePerformanceModel;
struct PopSignal;
struct RunRecord;
struct ShowMemeSignal;
struct SyncUsrDataSignal;

// The result's second step: the way into it, the songs to play next, the story's end panel and the song-box tip. What
// it pays for an ad is `ResultAdRewards`'s, and the one reward it offers for an ad `AdRecommend`'s.
class ResultOffers : public Owner {
 public:
  static constexpr int GameCompleteNoAdPanelShowCount = 3;  // results of a launch that show the no-ads and gift panels

  ResultOffers(Owner& parent, RunRecord& run, RunScreen& screen, LevelRewards& levelRewards, RunExit& exit,
               ResultAdRewards& rewards, AdRecommend& adRecommend);

  // The player leaves the first step. Only the first call does anything.
  void CompleteEnterStepTwo();
  // The screen has switched to the second step.
  void GameOverStepTwo();
  void RecommendUnlockPlay(int level);
  void SetStoryCompletePanel(int views);
  bool CheckEngouhDiamond();
  void UpdatePowerCount();
  void ChristmasSound();

  bool showStoryUi() const;

 private:
  void ShowSongsToPlayNext(bool showNoAdPanel);
  void ShowGift();
  bool AllSongBoxClear() const;

  RunRecord& _run;
  RunScreen& _screen;
  LevelRewards& _levelRewards;
  RunExit& _exit;
  ResultAdRewards& _rewards;
  AdRecommend& _adRecommend;
  bool _enteredStepTwo = false;
  bool _filledStepTwo = false;

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IGiftModel> giftModel;
  Inject<IIAPModel> iapModel;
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
  Inject<PopSignal> popSignal;
  Inject<ShowMemeSignal> showMeme;
  Inject<SyncUsrDataSignal> syncUsrData;
};

}  // namespace marvolune
