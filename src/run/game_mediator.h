#pragma once

#include "catalogue/preview/song_preview.h"
#include "engine/inject/view.h"
#include "run/ad_recommend.h"
#include "run/in_run_shops.h"
#include "run/interstitial_gate.h"
#include "run/level_rewards.h"
#include "run/result_ad_rewards.h"
#include "run/result_offers.h"
#include "run/revive_flow.h"
#include "run/run_exit.h"
#include "run/run_loading.h"
#include "run/run_meme.h"
#include "run/run_reactions.h"
#include "run/run_record.h"
#include "run/run_scoring.h"
#include "run/run_screen.h"
#include "run/settlement.h"
#include "run/view/game_view.h"

namespace marvolune {

class IConfigModel;
class ILevelConfigModel;
class IUsrDataModel;

// The controller of one run, from its loading to its result. Each of its jobs has a collaborator of its own; this
// class hears the level's signals and the screen's presses and hands them on.
class GameMediator : public Mediator<GameView> {
 public:
  using InGameInterstitialLocation = marvolune::InGameInterstitialLocation;

  bool showStoryUi() const { return _results.showStoryUi(); }
  Ref<GameView> View() const { return view; }

 private:
  void OnRegister() override;
  void Update() override;
  void ListenToLevel();
  void ListenToScreen();

  RunRecord _run;
  RunScreen& _screen = *view;
  RunScoring _scoring{*this, _run, _screen};
  LevelRewards _levelRewards{*this, _run, _screen};
  Settlement _settlement{*this, _run, _screen, _scoring, _levelRewards};
  InterstitialGate _gate{*this, _run, _screen};
  ReviveFlow _revive{*this, _run, _screen, _scoring, _gate};
  RunExit _exit{*this, _run, _screen, _gate, _settlement};
  RunReactions _reactions{*this, object, _run, _screen, _scoring, _revive, _gate, _settlement};
  RunMeme _meme{*this, _screen};
  InRunShops _shops{*this, _run, _screen, _revive, _exit, _levelRewards};
  ResultAdRewards _rewards{*this, _run, _screen};
  AdRecommend _adRecommend{*this, _screen};
  ResultOffers _results{*this, _run, _screen, _levelRewards, _exit, _rewards, _adRecommend};
  RunLoading _loading{*this, _screen, _exit};
  SongPreview _preview{*this};

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usrDataModel;
};

// The view's mediator and the commands that start the scene and its loads. For the level's context.
void BindRunController(Context& context);

}  // namespace marvolune
