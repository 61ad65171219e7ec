#pragma once

#include <memory>
#include <vector>

#include "app/signals/app_signals.h"
#include "catalogue/records/level.h"
#include "drive/driver.h"
#include "engine/inject/context.h"
#include "level/game_runtime_service.h"
#include "level/game_state.h"
#include "popups/framework/pop_model.h"
#include "run/ad_recommend.h"
#include "run/fake_run_screen.h"
#include "run/in_run_shops.h"
#include "run/interstitial_gate.h"
#include "run/level_rewards.h"
#include "run/result_ad_rewards.h"
#include "run/result_offers.h"
#include "run/revive_flow.h"
#include "run/run_exit.h"
#include "run/run_loading.h"
#include "run/run_reactions.h"
#include "run/run_record.h"
#include "run/run_scoring.h"
#include "run/settlement.h"
#include "services/ads/ad_model.h"
#include "support/game_test.h"

namespace marvolune {

// Ads that are ready or not as the test says, and never show by themselves.
class FakeAdModel final : public IAdModel {
 public:
  bool IsRewardReady() override { return rewardReady; }
  bool IsInterstitialReady(std::string_view) override { return interstitialReady; }
  void ShowRewardAd() override {}
  void ShowInterstitialAd() override {}
  IAggregation* Aggregation() override { return nullptr; }
  void SetState(AdState state) override { adState = state; }
  void SetState(RewardAdState state) override { rewardAdState = state; }
  void SetState(InterstitialAdState state) override { interstitialAdState = state; }

  bool rewardReady = true;
  bool interstitialReady = false;
};

// A level loader that only counts how often it was asked.
class FakeLoader final : public IGameRuntimeService {
 public:
  void LoadGame() override { ++loads; }
  int loads = 0;
};

// The parts of one run, put together as the run's controller puts them.
struct RunParts {
  RunParts(Owner& owner, Object& stage, RunRecord& run, RunScreen& screen);

  RunScoring scoring;
  LevelRewards levelRewards;
  Settlement settlement;
  InterstitialGate gate;
  ReviveFlow revive;
  RunExit exit;
  RunReactions reactions;
  InRunShops shops;
  ResultAdRewards rewards;
  AdRecommend adRecommend;
  ResultOffers results;
  RunLoading loading;
};

// The root of the real game, and a level's context in which the run's parts hear each other, with fake ads and a
// scene loader that only notes what it was asked.
class RunTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the parts; the test may first set up the song, the save and the configuration.
  void MakeParts();
  // Moves the run's state, as the level would.
  void SetState(GameState state);
  GameState State();
  // The ads that were asked for.
  std::vector<RewardAdPlayModel> RewardAds() const;
  std::vector<InterstitialAdPlayModel> Interstitials() const;
  // Runs the ad service's answer to the last rewarded request.
  void PayLastRewardAd();
  void CloseLastRewardAd();
  void FailLastRewardAd();

  // Leaves a picture in the folder that MARVOLUNE_PICTURES names, if it is set.
  void Picture(const std::string& name);

  template <class T>
  T& Local() {
    return context->Get<T>();
  }

  Ref<Context> context;
  std::optional<drive::Driver> driver;
  FakeAdModel* ads = nullptr;
  std::unique_ptr<Owner> owner;
  RunRecord run;
  FakeRunScreen screen;
  std::unique_ptr<RunParts> parts;
  std::unique_ptr<Heard<IAdPlayModel>> adRequests;
  std::unique_ptr<Heard<std::string>> sceneLoads;
  std::unique_ptr<Heard<PopModel>> popups;
  Ref<Object> stage;  // the level's context and its canvas
};

}  // namespace marvolune
