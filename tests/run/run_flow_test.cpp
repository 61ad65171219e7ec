#include "app/sound/audio_inject.h"
#include "app/state/data_model.h"
#include "app/state/game_performance_model.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/util/player_prefs.h"
#include "catalogue/views/cells/song_cell_template.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "level/level_signals.h"
#include "level/run_level_resources_model.h"
#include "platform/storage/preferences.h"
#include "popups/settings/pause_signals.h"
#include "run/ad_recommend_pop.h"
#include "run/run_fixture.h"
#include "run/tips_view.h"
#include "run/view/enough_diamond_ui.h"
#include "run/view/game_view.h"
#include "store/power_model.h"
#include "store/store_model.h"
#include "story/story_model.h"

namespace marvolune {
namespace {

constexpr int kHard = static_cast<int>(Difficulty::Hard);

class RunFlowTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    IConfigModel& config = Get<IConfigModel>();
    config.StarCoinList = {1, 2, 3, 4, 5};
    config.NormalLevelCoinFactor = 1;
    config.FullLevelCoinFactor = 2;
    config.GameOverDiamondLimit = 3;
    config.GameOverDiamondCount = 10;
    usr().PassBeginnerGuide = true;
    Get<IRunLevelResourcesModel>().BeatModelsCount = 50;
    Get<IRunLevelResourcesModel>().JiucaiModelsCount = 10;
  }

  static IUsrDataModel& usr() { return Get<IUsrDataModel>(); }
  static IGamePerformanceModel& record() { return Get<IGamePerformanceModel>(); }
  static IDataModel& facade() { return Get<IDataModel>(); }

  // Dies with the offer open, as the level moves a run that has a revive left.
  void DieWithARevive() {
    SetState(GameState::Running);
    SetState(GameState::Dead);
    SetState(GameState::WaitingRevive);
  }
};

TEST_F(RunFlowTest, HitsScoreAndTheEndMarkerPaysTheLastStarWithAFullCombo) {
  MakeParts();
  Get<IRunLevelResourcesModel>().BeatModelsCount = 3;
  RunScoring& scoring = parts->scoring;
  using enum InputHitRank;
  for (const InputHitRank rank : {Miss, Perfect, Perfect, Oops, Perfect}) scoring.InputHitRank(rank);
  EXPECT_EQ(record().TotalScore, 12);
  EXPECT_EQ(record().BeatCount, 3);
  EXPECT_EQ(record().JiuCaiCount, 1);
  EXPECT_EQ(record().Combo, 3);
  EXPECT_EQ(record().Miss, 1);
  EXPECT_EQ(screen.Named("UpdateScoreText").back(), "UpdateScoreText(12)");

  // A step that skips one pays the later star's coins for it.
  for (const float progress : {0.1f, 0.45f, 0.46f, 0.5f}) scoring.SyncGameStat(progress);
  EXPECT_EQ(record().Star, 2);
  EXPECT_EQ(record().Coin, 2 + 2);
  EXPECT_EQ(scoring.checkCount(), 2);

  // The save had no statistics for the difficulty: they are made.
  ASSERT_FALSE(usr().DifDataDictionary.contains(kHard));
  scoring.CheckStarWhenGameFinish();
  EXPECT_EQ(record().Star, 5);
  EXPECT_EQ(record().Coin, 4 + 5);
  EXPECT_TRUE(usr().usrLevelData[7].isFullCombo);
  EXPECT_EQ(usr().usrLevelData[7].star, 5);
  EXPECT_EQ(usr().DifDataDictionary[kHard].fullComboNums, 1);
  EXPECT_EQ(usr().DifDataDictionary[kHard].passedNums, 1);
  EXPECT_TRUE(screen.Saw("UpdateComboAnim(true)"));

  // A Miss breaks the combo but not the run's best.
  scoring.InputHitRank(Miss);
  EXPECT_EQ(scoring.comboNum(), 0);
  EXPECT_EQ(record().Combo, 3);
}

TEST_F(RunFlowTest, TheGameOverPaysOnceAndSavesThroughTheFacade) {
  MakeParts();
  SetState(GameState::InEquipment);
  record().Perfect = 40, record().Oops = 8, record().Star = 3, record().Coin = 6;
  usr().DailyGameOverDiamondTimes = 2;
  const int coins = facade().UsrCoin(), diamonds = facade().UsrDiamond(), games = usr().GamesCount;
  const Heard stores(Get<SyncUsrDataSuccessSignal>());

  SetState(GameState::Complete);
  // The score, the rewards and the pass's experience reach the disk in one store.
  EXPECT_EQ(stores.Count(), 1);
  EXPECT_EQ(Json::Parse(StoredSave())["coin"], Json(coins + 30));
  // 6 star coins and 48 of 60 targets cut, worth 24.
  EXPECT_EQ(facade().UsrCoin(), coins + 30);
  EXPECT_EQ(facade().UsrDiamond(), diamonds + 10);
  EXPECT_EQ(usr().GamesCount, games + 1);
  EXPECT_EQ(usr().usrLevelData[7].playtimes, 1);
  EXPECT_TRUE(screen.Saw("SetDiamondCompleteTimeOutActivate(false)"));
  EXPECT_EQ(PlayerPrefs().GetString("inter_string"), "inter_revive");

  // Whatever ends the run again pays nothing more.
  SetState(GameState::Complete);
  parts->settlement.GameOver();
  parts->exit.SettingBackToHome();
  EXPECT_EQ(facade().UsrCoin(), coins + 30);
  EXPECT_EQ(usr().GamesCount, games + 1);
  EXPECT_EQ(usr().usrLevelData[7].playtimes, 1);
  EXPECT_EQ(Get<ISessionModel>().PlayCount, 1);
  EXPECT_EQ(sceneLoads->Values(), std::vector<std::string>{"MenuScene"});

  Restart();
  EXPECT_EQ(usr().Coin, coins + 30);
  EXPECT_EQ(usr().usrLevelData[7].playtimes, 1);
}

// The step that ends a run stores what it paid in the file, so that a kill after it loses nothing; the next puts the
// result up in place of the revive offer, with every figure in it as it first shows.
TEST_F(RunFlowTest, TheRunsEndStoresItsPayBeforeTheResultShowsFilled) {
  MakeParts();
  SetState(GameState::InEquipment);
  record().Perfect = 40, record().Oops = 8, record().Star = 3, record().Coin = 6, record().Combo = 12;
  record().TotalScore = 900;
  PlayerPrefs().SetInt("level_revive", 1);
  const int coins = facade().UsrCoin(), diamonds = facade().UsrDiamond();
  DieWithARevive();
  owner->Listen(Get<SyncUsrDataSuccessSignal>(), [this] { screen.calls.emplace_back("stored"); });
  screen.calls.clear();

  SetState(GameState::Complete);
  EXPECT_EQ(screen.Count("stored"), 1);
  EXPECT_FALSE(screen.Saw("UpdateGameCompletePanelActive(true)"));
  EXPECT_FALSE(screen.Saw("UpdateRevivePanelActive(false)")) << "the offer stays until the result replaces it";
  const Json stored = Json::Parse(StoredSave());
  EXPECT_EQ(stored["coin"], Json(coins + 30));
  EXPECT_EQ(stored["diamond"], Json(diamonds + 10));
  EXPECT_EQ(platform::Preferences(profile.path).GetInt("level_revive", -1), 0) << "with the save, in its transaction";
  // Pressed before the result has come, the offer and the pause button do nothing.
  const int opened = popups->Count();
  parts->revive.ReviveAd();
  parts->shops.OpenNoADPop(NoADFrom::Revive);
  parts->reactions.SetClick();
  EXPECT_EQ(State(), GameState::Complete);
  EXPECT_TRUE(RewardAds().empty());
  EXPECT_EQ(popups->Count(), opened);

  Frames(1);
  const std::string figures =
      fmt::format("UpdateGameCompleteData(3, true, 900, false, 12, 30, {}, 10, {})", coins + 30, diamonds + 10);
  for (const std::string& call : {std::string("UpdateRevivePanelActive(false)"), figures, std::string("UpdateExp(0)"),
                                  std::string("SetCutStingEndONOFFState(true)")}) {
    EXPECT_EQ(screen.Count(call), 1) << call << " in " << fmt::format("{}", fmt::join(screen.calls, " "));
  }
  Frames(2);
  EXPECT_EQ(screen.Count("UpdateGameCompletePanelActive(true)"), 1);
  EXPECT_EQ(screen.Count("stored"), 1) << "showing stores nothing more";
}

TEST_F(RunFlowTest, HomeFromThePauseMenuClosesTheRunWithoutCountingAGame) {
  MakeParts();
  SetState(GameState::InEquipment);
  SetState(GameState::Running);
  record().Perfect = 30, record().Coin = 3;
  PlayerPrefs().SetInt(kPauseOverKey, 1);  // as the pause menu's home button does
  const int coins = facade().UsrCoin(), games = usr().GamesCount;
  parts->exit.SettingBackToHome();
  EXPECT_EQ(State(), GameState::Complete);
  EXPECT_EQ(facade().UsrCoin(), coins + 3);  // star coins only: the cuts were cleared
  EXPECT_EQ(usr().GamesCount, games);
  EXPECT_EQ(PlayerPrefs().GetInt(kPauseOverKey), 0);
  EXPECT_EQ(sceneLoads->Values(), std::vector<std::string>{"MenuScene"});
}

TEST_F(RunFlowTest, RestartingFromThePauseMenuPaysWhatWasPlayedAndLoadsOnce) {
  MakeParts();
  SetState(GameState::InEquipment);
  SetState(GameState::Running);
  Get<IPowerModel>().SetCurPower(5);
  record().Perfect = 30;
  const int coins = facade().UsrCoin(), games = usr().GamesCount;
  parts->exit.SettingRestartGame();
  parts->exit.GameRestart();                  // a second tap
  EXPECT_EQ(facade().UsrCoin(), coins + 15);  // 30 of 60
  EXPECT_EQ(usr().GamesCount, games + 1);
  EXPECT_EQ(sceneLoads->Values(), std::vector<std::string>{"GameScene"});
}

TEST_F(RunFlowTest, ARestartWithoutEnergyStaysOnTheResult) {
  MakeParts();
  Get<IPowerModel>().SetCurPower(0);
  parts->exit.GameRestart();
  EXPECT_EQ(sceneLoads->Count(), 0);
  usr().PassBeginnerGuide = false;  // a beginner plays again whatever the energy
  parts->exit.GameRestart();
  EXPECT_EQ(sceneLoads->Values(), std::vector<std::string>{"GameScene"});
}

TEST_F(RunFlowTest, PausingLeadsBackThroughTheReadyScreen) {
  MakeParts();
  Heard<bool> sparkle(Get<ClickBlingEnableSignal>());
  SetState(GameState::InEquipment);
  parts->reactions.UpdateGameUiState(true);
  EXPECT_EQ(State(), GameState::UiPause);
  parts->reactions.UpdateGameUiState(false);
  EXPECT_EQ(State(), GameState::InEquipment);

  SetState(GameState::Running);
  parts->reactions.UpdateGameUiState(true);
  parts->reactions.UpdateGameUiState(false);
  EXPECT_EQ(State(), GameState::PReady);
  EXPECT_EQ(Local<IGameStateModel>().PreState, GameState::UiResume);

  // Away and back while running.
  SetState(GameState::Running);
  parts->reactions.ApplicationToBackground(true);
  EXPECT_EQ(State(), GameState::SysPPause);
  parts->reactions.ApplicationToBackground(false);
  EXPECT_EQ(State(), GameState::PReady);
  // The pause button then changes nothing.
  parts->reactions.UpdateGameUiState(true);
  EXPECT_EQ(State(), GameState::PReady);
  // The pause button opens the settings over the run, and closing them leads back through the ready screen.
  SetState(GameState::Running);
  parts->reactions.SetClick();
  EXPECT_EQ(State(), GameState::UiPause);
  ASSERT_EQ(popups->Count(), 1);
  const PopModel& settings = std::get<0>(popups->all.back());
  EXPECT_EQ(settings.Name, PrefabsPaths::SettingPop.Name());
  const auto* extra = std::any_cast<SettingPopExtraDataModel>(&settings.ExtraData);
  ASSERT_TRUE(extra && extra->InGame && extra->CloseAction);
  extra->CloseAction();
  EXPECT_EQ(State(), GameState::PReady);

  // While an ad shows, nothing pauses.
  SetState(GameState::Running);
  Get<IRunModel>().IsPlayAd = true;
  parts->reactions.ApplicationToBackground(true);
  EXPECT_EQ(State(), GameState::Running);
  for (const bool on : sparkle.Values()) EXPECT_FALSE(on);
}

TEST_F(RunFlowTest, TheReviveCountdownTicksAndTapsGiveItUp) {
  MakeParts();
  Heard<AudioInjectModel> sounds(Local<AudioInjectSignal>());
  DieWithARevive();
  ReviveFlow& revive = parts->revive;
  EXPECT_TRUE(run.reviveCountDown);
  EXPECT_TRUE(screen.Saw("UpdateRevivePanelActive(true)"));
  EXPECT_TRUE(screen.Saw("UpdateReviveBtnActive(true)"));
  EXPECT_EQ(usr().DifDataDictionary[kHard].deathCount, 1);

  revive.ReviveCountDown(0.5f);  // 4.5: a tick
  revive.ReviveCountDown(0.4f);
  revive.Tap();                              // 3.1
  revive.ReviveCountDown(0.2f);              // 2.9: a tick
  revive.Tap(), revive.Tap(), revive.Tap();  // below 0
  EXPECT_EQ(sounds.Count(), 2);
  EXPECT_EQ(State(), GameState::WaitingRevive);
  revive.ReviveCountDown(0.1f);  // the offer ends in this frame, given up
  EXPECT_EQ(State(), GameState::Complete);
  EXPECT_FALSE(run.reviveCountDown);
  EXPECT_EQ(PlayerPrefs().GetString("inter_string"), "inter_revive");  // last asked at the end
  EXPECT_TRUE(parts->settlement.Settled());
}

TEST_F(RunFlowTest, AReviveBoughtWithAnAdBringsTheRunaBack) {
  MakeParts();
  DieWithARevive();
  // With no ad ready the offer stays up, with the hint, and goes on counting.
  ads->rewardReady = false;
  parts->revive.ReviveAd();
  EXPECT_TRUE(RewardAds().empty());
  Frames(2);
  EXPECT_TRUE(Object::FindInScene("HintPop"));
  EXPECT_FALSE(screen.Saw("UpdateRevivePanelActive(false)"));
  EXPECT_TRUE(run.reviveCountDown);

  ads->rewardReady = true;
  parts->revive.ReviveAd();
  ASSERT_EQ(RewardAds().size(), 1u);
  EXPECT_EQ(RewardAds()[0].PlacementId, "reward_revive");
  EXPECT_FALSE(run.reviveCountDown);  // while the ad plays
  // Closed without paying: a fresh offer, with another death counted.
  Object::FindInScene("HintPop")->DestroyNow();
  CloseLastRewardAd();
  EXPECT_EQ(State(), GameState::WaitingRevive);
  EXPECT_EQ(Get<IRunModel>().ShowRevivePopCount, 2);
  EXPECT_EQ(usr().DifDataDictionary[kHard].deathCount, 2);
  Frames(2);
  EXPECT_FALSE(Object::FindInScene("HintPop")) << "the player closed it";

  // Ready, but failing to play: the hint says so, and the offer comes back.
  parts->revive.ReviveAd();
  FailLastRewardAd();
  Frames(2);
  EXPECT_TRUE(Object::FindInScene("HintPop"));
  EXPECT_EQ(State(), GameState::WaitingRevive);
  EXPECT_TRUE(run.reviveCountDown);

  parts->revive.ReviveAd();
  PayLastRewardAd();
  EXPECT_EQ(State(), GameState::Revive);
  EXPECT_TRUE(screen.Saw("UpdateRevivePanelActive(false)"));
  EXPECT_EQ(PlayerPrefs().GetInt("level_revive"), 1);
  parts->revive.ReviveActiveReadyPanel();
  EXPECT_TRUE(screen.Saw("UpdateGameReadyPanelActive(true)"));
  EXPECT_FALSE(parts->settlement.Settled());
}

TEST_F(RunFlowTest, BuyingTheRemovalOfAdsOnTheReviveOfferRevives) {
  MakeParts();
  DieWithARevive();
  parts->revive.ReviveAd();
  PayLastRewardAd();  // an earlier revive's ad has paid
  DieWithARevive();
  // The offer is asked for, not cached, with what to do once it has closed.
  const auto closeOffer = [this] {
    ASSERT_GT(popups->Count(), 0);
    const PopModel& offer = std::get<0>(popups->all.back());
    EXPECT_EQ(offer.Name, PrefabsPaths::NoAdPop.Name());
    EXPECT_TRUE(offer.DontCache);
    std::any_cast<Action>(offer.ExtraData)();
  };
  // The offer closes unbought: the countdown starts over, and isn't left frozen by the earlier ad.
  parts->shops.OpenNoADPop(NoADFrom::Revive);
  closeOffer();
  EXPECT_EQ(State(), GameState::WaitingRevive);
  EXPECT_TRUE(run.reviveCountDown);

  usr().IsNoAllAD = true;
  screen.calls.clear();
  parts->shops.OpenNoADPop(NoADFrom::Revive);
  closeOffer();
  EXPECT_EQ(State(), GameState::Revive);
  EXPECT_TRUE(screen.Saw("UpdateRevivePanelActive(false)"));
}

TEST_F(RunFlowTest, ComingBackResumesOnlyACountdownThatWasRunning) {
  MakeParts();
  DieWithARevive();
  parts->reactions.ApplicationToBackground(true);
  EXPECT_EQ(State(), GameState::SysRPause);
  EXPECT_FALSE(run.reviveCountDown);
  parts->reactions.ApplicationToBackground(false);
  EXPECT_EQ(State(), GameState::Dead);
  EXPECT_TRUE(run.reviveCountDown);
  // A second trip away doesn't pause the offer.
  parts->reactions.ApplicationToBackground(true);
  EXPECT_EQ(State(), GameState::Dead);

  // The countdown stopped for an ad: the trip away and back leaves it stopped.
  DieWithARevive();
  parts->revive.ReviveAd();
  ASSERT_FALSE(run.reviveCountDown);
  parts->reactions.ApplicationToBackground(true);
  parts->reactions.ApplicationToBackground(false);
  EXPECT_FALSE(run.reviveCountDown);
}

TEST_F(RunFlowTest, TheWatchLaterReviveIsFreeAndItsAdPlaysAtTheEnd) {
  run.reviveWatchLater = true;
  MakeParts();
  DieWithARevive();
  parts->revive.ReviveAd();
  EXPECT_EQ(State(), GameState::Revive);
  EXPECT_TRUE(RewardAds().empty());
  parts->revive.ReviveActiveReadyPanel();
  EXPECT_TRUE(screen.Saw("UpdateAdWatchLaterUI(true)"));
  EXPECT_FALSE(run.firstNormalRevive);

  // After a pause the notice returns with the ready panel.
  SetState(GameState::Running);
  parts->reactions.UpdateGameUiState(true);
  screen.calls.clear();
  parts->reactions.UpdateGameUiState(false);
  EXPECT_TRUE(screen.Saw("UpdateAdWatchLaterUI(true)"));

  // Leaving from the pause menu waits for the owed ad, and then for the game over.
  parts->exit.SettingBackToHome();
  ASSERT_EQ(RewardAds().size(), 1u);
  EXPECT_FALSE(parts->settlement.Settled());
  EXPECT_EQ(sceneLoads->Count(), 0);
  const int games = usr().GamesCount;
  PayLastRewardAd();
  EXPECT_TRUE(parts->settlement.Settled());
  EXPECT_EQ(usr().GamesCount, games + 1);
  EXPECT_EQ(sceneLoads->Values(), std::vector<std::string>{"MenuScene"});
}

TEST_F(RunFlowTest, PlayersWithoutAdsGetNoInterstitialNotes) {
  usr().IsNoAd = true;
  MakeParts();
  PlayerPrefs().SetString("inter_string", "untouched");
  SetState(GameState::Complete);
  EXPECT_EQ(PlayerPrefs().GetString("inter_string"), "untouched");
  usr().IsNoAd = false;
  ads->interstitialReady = true;
  EXPECT_FALSE(parts->gate.SkipInterstitial(InGameInterstitialLocation::BackToMenu));
  Get<IRunModel>().IsGamingUnlock = true;
  EXPECT_TRUE(parts->gate.SkipInterstitial(InGameInterstitialLocation::GameRestart));
}

TEST_F(RunFlowTest, TheSecondStepOpensOnceAndItsCoinAdPaysOnce) {
  MakeParts();
  SetState(GameState::Complete);
  record().Coin = 90;
  parts->results.CompleteEnterStepTwo();
  parts->results.CompleteEnterStepTwo();
  parts->results.GameOverStepTwo();
  parts->results.GameOverStepTwo();
  EXPECT_EQ(screen.Count("NxtCompleteStep()"), 1);
  EXPECT_EQ(screen.Named("UpdateDoubleCoinText"), std::vector<std::string>{"UpdateDoubleCoinText(×3)"});

  Get<IConfigModel>().DailyAdd300CoinCount = 1;
  const int coins = facade().UsrCoin();
  parts->rewards.DoubleCoinAd();
  ASSERT_EQ(RewardAds().back().PlacementId, "reward_300_coin");
  PayLastRewardAd();
  PayLastRewardAd();
  EXPECT_EQ(facade().UsrCoin(), coins + 300);
  EXPECT_EQ(usr().DailyAdd300CoinTimes, 1);
  // The diamond ad too, reported twice by its service.
  Get<IConfigModel>().GameOverAdsDiamondCount = 15;
  const int diamonds = facade().UsrDiamond();
  parts->rewards.ExtraDiamondAd();
  ASSERT_EQ(RewardAds().back().PlacementId, "reward_result_diamond");
  PayLastRewardAd();
  PayLastRewardAd();
  EXPECT_EQ(facade().UsrDiamond(), diamonds + 15);
  EXPECT_EQ(usr().DailyGameOverAdsDiamondTimes, 1);
  parts->exit.BackToMenu();
  EXPECT_FALSE(usr().IsTripleCoin);  // the next result offers the other way
}

TEST_F(RunFlowTest, StingPropsForCoinsCostMoreEachTimeUntilTheDaysAreBought) {
  IConfigModel& config = Get<IConfigModel>();
  config.CSPriceUpTime = 2, config.DailyCoinGetCSCount = 4;
  facade().SetUsrCoin(3000);
  facade().SetUsrScProp(0);
  MakeParts();
  parts->shops.OpenCutStingStore();
  EXPECT_TRUE(screen.Saw("SetCoinAreaNums(3000)"));  // the balance as the store opens

  for (int i = 0; i < 5; ++i) parts->shops.CoinRewardCutStingItem();
  EXPECT_EQ(facade().UsrCoin(), 3000 - 200 - 400 - 800 - 800);
  EXPECT_EQ(facade().UsrScProp(), 4);
  EXPECT_EQ(usr().DailyCoinGetCSTimes, 4);
  EXPECT_EQ(run.startScNum, 4);  // bought props aren't counted as spent
  EXPECT_EQ(screen.Named("SetCoinAreaNums").back(), "SetCoinAreaNums(800)");

  // Short of coins, with no store to buy more in: nothing changes hands.
  usr().DailyCoinGetCSTimes = 0;
  facade().SetUsrCoin(100);
  parts->shops.CoinRewardCutStingItem();
  EXPECT_EQ(facade().UsrCoin(), 100);
  EXPECT_EQ(facade().UsrScProp(), 4);
}

TEST_F(RunFlowTest, StepTwoAsksNothingOfAStoreOrAStoryThatLacksIt) {
  // No song box of the style that the tip names, and every chapter of the story passed.
  Get<IStoreModel>().SongBoxDataDic = {};
  screen.enoughDiamond = EnoughDiamondTemplate().Instantiate(stage)->Get<EnoughDiamondUI>();
  screen.enoughDiamond->Hide();
  IStoryModel& story = Get<IStoryModel>();
  constexpr int kChapterSong = 3;
  for (int i = 0; i < 2; ++i) {
    auto chapter = std::make_shared<StoryData>(StoryData{.index = i, .levelList = {kChapterSong}});
    chapter->localSave = std::make_shared<StorySaveData>();
    chapter->localSave->passed = true;
    chapter->localSave->thisLevel = kChapterSong;
    story.StoryDataList.push_back(chapter);
  }
  usr().CurStory = story.StoryDataList.front();
  facade().SetUsrDiamond(100000);
  AddSongCellTemplates();
  MakeParts();
  SetState(GameState::Complete);
  parts->results.CompleteEnterStepTwo();
  parts->results.GameOverStepTwo();  // as the screen asks once it shows the step
  EXPECT_FALSE(parts->results.CheckEngouhDiamond());
  EXPECT_FALSE(screen.enoughDiamond->object.ActiveSelf());
  const std::vector<std::string> lists = screen.Named("UpdateCompleteLevels");
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].find(std::to_string(kChapterSong)), std::string::npos) << lists[0];
}

TEST_F(RunFlowTest, TheLoadingScreenRetriesAndLeaves) {
  MakeParts();
  Heard<> retries(Local<RetryLoadGameSignal>()), loads(Local<GameRuntimeSignal>()),
      abandoned(Local<TerminateLoadGameSignal>());
  parts->loading.GameLoadProgress(0.999f);
  EXPECT_TRUE(screen.Named("UpdateLoadGameProgress").back().ends_with("99%)"));
  parts->loading.GameExtractProgress(0.5f);
  EXPECT_TRUE(screen.Named("UpdateLoadGameProgress").back().ends_with("...50%)"));
  parts->loading.RetryLoadGame();
  EXPECT_EQ(retries.Count(), 1);
  EXPECT_EQ(loads.Count(), 1);
  EXPECT_EQ(static_cast<FakeLoader&>(Local<IGameRuntimeService>()).loads, 1);
  EXPECT_EQ(State(), GameState::Loading);
  parts->loading.LoadingBackToHome();
  EXPECT_EQ(abandoned.Count(), 1);
  EXPECT_EQ(State(), GameState::LoadTerminate);
  EXPECT_EQ(sceneLoads->Values(), std::vector<std::string>{"MenuScene"});
}

TEST_F(RunFlowTest, AStoryLevelReturnsToTheStoryWithItsFollowers) {
  Get<IRunModel>().SetCurScene(GameScene::Story);
  Get<IRunModel>().SetCurScene(GameScene::Game);
  MakeParts();
  run.follower = 120;
  parts->exit.AfterBackToHome();
  EXPECT_EQ(usr().Follower, 120);
  EXPECT_EQ(sceneLoads->Values(), std::vector<std::string>{"StoryScene"});
}

TEST_F(RunFlowTest, TheEndOfALevelOffersEnergyForAnAdOnceADay) {
  MakeParts();
  IConfigModel& config = Get<IConfigModel>();
  config.LevelPower = 5, config.RewardPowerCountOnce = 10, config.MaxPopPowerCountDaily = 3;
  Get<IPowerModel>().SetCurPower(2);
  SetState(GameState::Complete);
  parts->results.CompleteEnterStepTwo();
  EXPECT_EQ(usr().GetAdRecommendTime(static_cast<int>(AdRecommendType::Power_0)), 0);
  RunFor(0.6);
  EXPECT_EQ(usr().GetAdRecommendTime(static_cast<int>(AdRecommendType::Power_0)), 1);
  const Ref<AdRecommendView> offer = Object::GetInScene<AdRecommendView>();
  ASSERT_TRUE(offer);
  const Ref<Object> watch = offer->object.FindBelow("adBtn");
  ASSERT_TRUE(watch);
  EXPECT_TRUE(watch->ActiveInHierarchy());
  Picture("ad_offer");

  offer->watchSignal.Dispatch();
  PayLastRewardAd();
  EXPECT_FALSE(watch->ActiveInHierarchy());
  RunFor(0.3);
  Picture("ad_offer_paid");
  EXPECT_EQ(Get<IPowerModel>().CurPower(), 2);  // paid on the reward button
  offer->rewardSignal.Dispatch();
  EXPECT_EQ(Get<IPowerModel>().CurPower(), 12);
  EXPECT_EQ(usr().PowerRewardCountDaily, 1);

  // The same kind isn't offered again today: the diamonds are next.
  config.DailyGameOverAdsDiamondLimit = 2;
  EXPECT_EQ(parts->adRecommend.GetAdRecommendType().kind, AdRecommendType::Diamond);
}

TEST_F(RunFlowTest, EachRunsLoadingShowsTheNextTipAndTheMenuTheCurrentOne) {
  const auto shownTip = [this] {
    const Ref<Object> tips = LoadingTipsTemplate().Instantiate(stage);
    std::vector<std::string> shown;
    for (int i = 0; i < tips->ChildCount(); ++i) {
      if (tips->Child(i).ActiveSelf()) shown.push_back(tips->Child(i).name);
    }
    tips->Destroy();
    return shown;
  };
  Get<ISessionModel>().TipsIndex = 4;
  EXPECT_EQ(shownTip(), (std::vector<std::string>{"bg_game4", "TipText4"}));
  EXPECT_EQ(shownTip(), (std::vector<std::string>{"bg_game5", "TipText5"}));
  EXPECT_EQ(Get<ISessionModel>().TipsIndex, 0);
  Get<IRunModel>().SetCurScene(GameScene::Menu);
  EXPECT_EQ(shownTip(), (std::vector<std::string>{"bg_game0", "TipText0"}));
  EXPECT_EQ(shownTip(), (std::vector<std::string>{"bg_game0", "TipText0"}));
}

}  // namespace
}  // namespace marvolune
