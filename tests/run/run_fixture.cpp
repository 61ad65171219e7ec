/*
 * Sets up one run for the tests: the real game root, a level context with fake ads and a fake
 * loader, and recorders for the signals that leave the run. SetUp prepares all but the parts, so a
 * test can still change the save and configuration before it calls MakeParts. From then on a state
 * change reaches the parts through the state signal. Ad requests are only noted, and the test
 * plays the ad service's answer by running the callbacks of the last one.
 */
#include "run/run_fixture.h"

#include "app/sound/audio_inject.h"
#include "app/state/run_model.h"
#include "data/save/save_signals.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "level/level_signals.h"
#include "popups/framework/hint_pop.h"
#include "run/bindings.h"
#include "run/run_signals.h"
#include "store/store_signals.h"

namespace marvolune {
namespace {

class RunTestContext : public Context {
  void MapBindings() override {
    BindLocal<IAdModel, FakeAdModel>();
    BindLocal<IGameStateModel, GameStateModel>();
    BindLocal<IGameRuntimeService, FakeLoader>();
    BindLocalSignals<GameStateUpdateSignal, PlayAdSignal, LoadSceneSignal, MemeSwithSignal, ShowMemeSignal,
                     PlayGetStingCrushFXSignal, OpenStoreSignal, CloseStoreSignal, GameRuntimeSignal,
                     RetryLoadGameSignal, TerminateLoadGameSignal, AudioInjectSignal>();
    BindRun(*this);
    BindMediator<HintPopView, HintPopMediator>();  // no ad ready for a revive: the hint says so
  }
};

// Starts the context as the component awakes, which is why SetUp can ask for it right after adding
// this to the stage.
class RunTestBootstrap : public ContextView {
  void OnAwake() override { StartContext<RunTestContext>(); }
};

}  // namespace

// Members are built in the order the struct declares them, whatever this list says. Each part
// takes references to earlier ones, as settlement does to scoring and levelRewards, so a new part
// must be declared after those it is given.
RunParts::RunParts(Owner& owner, Object& stage, RunRecord& run, RunScreen& screen)
    : scoring(owner, run, screen),
      levelRewards(owner, run, screen),
      settlement(owner, run, screen, scoring, levelRewards),
      gate(owner, run, screen),
      revive(owner, run, screen, scoring, gate),
      exit(owner, run, screen, gate, settlement),
      reactions(owner, stage, run, screen, scoring, revive, gate, settlement),
      shops(owner, run, screen, revive, exit, levelRewards),
      rewards(owner, run, screen),
      adRecommend(owner, screen),
      results(owner, run, screen, levelRewards, exit, rewards, adRecommend),
      loading(owner, screen, exit) {}

void RunTest::SetUp() {
  BootRoot();
  stage = Object::Create("RunTest");
  screen.canvas = kit::Screen("RunCanvas", {kit::Backdrop()}).Instantiate(stage)->Get<Canvas>();
  driver.emplace(*host);
  context = stage->Add<RunTestBootstrap>()->GetContext();
  // The cast holds only while MapBindings binds IAdModel to FakeAdModel. The pointer is borrowed,
  // not owned.
  ads = static_cast<FakeAdModel*>(&context->Get<IAdModel>());
  // The recorders listen before the parts exist, so anything sent while those are being built is
  // noted too.
  adRequests = std::make_unique<Heard<IAdPlayModel>>(Local<PlayAdSignal>());
  sceneLoads = std::make_unique<Heard<std::string>>(Local<LoadSceneSignal>());
  popups = std::make_unique<Heard<PopModel>>(Local<PopSignal>());
  run.level = std::make_shared<Level>(Level{.level = 7, .title = "Seven", .difficulty = Difficulty::Hard});
  Get<IRunModel>().level = 7;
  // Passing through Menu makes it the scene the run came from, and leaving then loads MenuScene. A
  // test that wants another way back repeats both steps with its own scene first.
  Get<IRunModel>().SetCurScene(GameScene::Menu);
  Get<IRunModel>().SetCurScene(GameScene::Game);
}

void RunTest::Picture(const std::string& name) {
  if (const char* folder = std::getenv("MARVOLUNE_PICTURES"))
    driver->Shot(std::filesystem::path(folder) / (name + ".png"));
}

void RunTest::TearDown() {
  // The parts were built with references to the owner, so they go before it. The recorders must
  // let go of the context's signals before the base class takes the game down.
  driver.reset();
  parts.reset();
  owner.reset();
  adRequests.reset();
  sceneLoads.reset();
  popups.reset();
  GameTest::TearDown();
}

void RunTest::MakeParts() {
  owner = context->Make<Owner>();
  parts = context->Make<RunParts>(*owner, *stage, run, screen);
  // States set before this line don't reach the reactions, so tests call MakeParts first and move
  // the state afterwards.
  owner->Listen(Local<GameStateUpdateSignal>(), [this](GameState state) { parts->reactions.GameStateUpdate(state); });
}

void RunTest::SetState(GameState state) { Local<IGameStateModel>().SetState(state); }

GameState RunTest::State() { return Local<IGameStateModel>().State(); }

std::vector<RewardAdPlayModel> RunTest::RewardAds() const {
  std::vector<RewardAdPlayModel> found;
  // Each recorded signal is a tuple of its arguments, here a single variant; requests for the
  // other kind of ad are passed over.
  for (const auto& [request] : adRequests->all) {
    if (const auto* reward = std::get_if<RewardAdPlayModel>(&request)) found.push_back(*reward);
  }
  return found;
}

std::vector<InterstitialAdPlayModel> RunTest::Interstitials() const {
  std::vector<InterstitialAdPlayModel> found;
  for (const auto& [request] : adRequests->all) {
    if (const auto* interstitial = std::get_if<InterstitialAdPlayModel>(&request)) found.push_back(*interstitial);
  }
  return found;
}

// As the ad services answer: the ad opens, perhaps pays, and closes; one that fails to play only closes.
void RunTest::PayLastRewardAd() {
  // Needs at least one rewarded request. The copy matters: the list is a temporary, and a callback
  // may itself ask for another ad. Calling this twice answers the same request twice, which is how
  // tests check that an ad pays once.
  const RewardAdPlayModel ad = RewardAds().back();
  if (ad.RewardDidOpenCallback) ad.RewardDidOpenCallback("unit", nullptr);
  if (ad.RewardDidGivenCallback) ad.RewardDidGivenCallback("unit", nullptr);
  if (ad.RewardDidCloseCallback) ad.RewardDidCloseCallback("unit", nullptr);
}

void RunTest::CloseLastRewardAd() {
  const RewardAdPlayModel ad = RewardAds().back();
  if (ad.RewardDidOpenCallback) ad.RewardDidOpenCallback("unit", nullptr);
  if (ad.RewardDidCloseCallback) ad.RewardDidCloseCallback("unit", nullptr);
}

// Leaving out the open callback is all that tells a failed ad from one closed unpaid.
void RunTest::FailLastRewardAd() {
  const RewardAdPlayModel ad = RewardAds().back();
  if (ad.RewardDidCloseCallback) ad.RewardDidCloseCallback("unit", nullptr);
}

}  // namespace marvolune
