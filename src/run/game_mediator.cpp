/*
 * Sets up the run's screen and routes what happens in it. One command builds the GameView, which
 * GameMediator serves; another starts or retries the load. OnRegister prepares the run's state,
 * and the two Listen methods connect the signals of the context and of the screen to helpers for
 * loading, scoring, results, revival, shops and leaving, which hold the rules. _run is the state
 * of the current run, filled here as it goes on. Update drives the work of each frame.
 */
#include "run/game_mediator.h"

#include "app/signals/app_signals.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "app/widgets/scene_root.h"
#include "catalogue/list_signals.h"
#include "catalogue/play_signal.h"
#include "catalogue/preview/preview_signals.h"
#include "data/config/config_model.h"
#include "data/save/save_records.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/inject/context.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "level/game_runtime_service.h"
#include "level/level_signals.h"
#include "level/run_level_resources_model.h"
#include "level/track/sting_destruction.h"
#include "popups/framework/pop_signals.h"
#include "popups/settings/pause_signals.h"
#include "run/run_signals.h"
#include "run/view/game_view.h"
#include "services/analytics/remote_config_helper.h"
#include "store/store_signals.h"

namespace marvolune {
namespace {

constexpr int kFallbackLevel = 1;  // whose entry stands in for a song the catalogue lacks

// Builds the run's screen, which wakes the controller.
class GameStartCommand : public Command {
 public:
  // The GameView goes on last, once its object is under a root bound to the context;
  // BindRunController pairs that view with the GameMediator.
  void Execute() {
    SceneRoot root;
    root.BindTo(contextView);
    Resources::Instantiate(GameView::kPath, root.canvasGroup)->Add<GameView>();
  }
};

// Loads the level, or tries again.
class GameRuntimeCommand : public Command {
 public:
  void Execute() {
    // The state changes first, so whatever the load sets off finds the run in Loading.
    gameStateModel->SetState(GameState::Loading);
    gameRuntimeService->LoadGame();
  }

 private:
  Inject<IGameRuntimeService> gameRuntimeService;
  Inject<IGameStateModel> gameStateModel;
};

}  // namespace

void GameMediator::OnRegister() {
  IRunModel& run = *runModel;
  IUsrDataModel& usr = *usrDataModel;
  if (run.CurScene() != GameScene::Game) run.SetCurScene(GameScene::Game);
  run.CurGameView = view;
  run.PopCanvas = view->GetCanvas();
  // Update does nothing while this is set, so a value left from an earlier run would freeze the
  // revive countdown.
  run.IsPlayAd = false;
  ++run.PlayLevelTime;

  // Both sets of listeners are in place before view->Init(), so a signal sent during it finds its
  // handler.
  ListenToLevel();
  ListenToScreen();
  view->Init();
  _screen.UpdateAdPlayOnlyUi(run.IsAdPlayOnly);
  Object::Create("StingDestoryPool")->Add<DestoryParticalPool>();
  _shops.InitPropsUi();
  StartRoutine(_loading.InitCloseButton(RunLoading::kCloseButtonSeconds));

  // One source serves both: _run holds it and the preview is started with it. It neither plays by
  // itself nor loops.
  const Ref<AudioSource> source = object.Add<AudioSource>();
  source->playOnAwake = false;
  source->loop = false;
  _run.audioSource = source;
  _preview.Start(source);

  // Never null after these lines: a level 42 missing from the catalogue takes the entry of level
  // 1, and if that is missing too, an empty Level. run.level keeps 42, which is also what goes
  // into SongsList.
  _run.level = levelConfigModel->Find(run.level);
  if (!_run.level) _run.level = levelConfigModel->Find(kFallbackLevel);
  if (!_run.level) _run.level = std::make_shared<Level>();
  run.ShowRevivePopCount = 0;
  // The test's answer is text, so the configured flag goes in as "True" or "False".
  // ReviveWatchLaterFrom gets the flag again beside the answer.
  const std::string watchLater = RemoteConfigHelper::GetABTest(
      "revive_watch_later", configModel->IsReviveWatchLater ? "True" : "False", configModel->IsOpenABTest);
  _run.reviveWatchLater = ReviveWatchLaterFrom(watchLater, configModel->IsReviveWatchLater);
  usr.SongsList.push_back(run.level);
  _run.follower = usr.Follower;

  _loading.OnGameRuntime();
  if (showStoryUi()) context->Get<InitLivePanelSignal>().Dispatch();
  // Counted once for each run, at its start, whether or not the player ever reaches an offer of
  // that kind.
  for (const ADRewardType kind : {ADRewardType::coin, ADRewardType::revive, ADRewardType::slot}) {
    ++dataModel->GetAdReport(kind).showTimes;
  }
}

// Connects the signals fetched from the context, whose senders need to know nothing of this class.
// The rules live in the helpers; a lambda here passes the call on, at times after bringing _run up
// to date.
void GameMediator::ListenToLevel() {
  Listen(*Inject<FeedbackSignal>(), [this] { view->ShowFeedBack(); });
  Listen(context->Get<UsrPowerUpdateSignal>(), [this] { _results.UpdatePowerCount(); });
  // Whatever pays on the results page (an ad, a gift pack, a store pack), its balances follow.
  Listen(context->Get<UsrCoinUpdateSignal>(), [this] { _screen.UpdateGameOverCoin(dataModel->UsrCoin()); });
  Listen(context->Get<UsrDiamondUpdateSignal>(), [this] { _screen.UpdateGameOverDiamond(dataModel->UsrDiamond()); });
  // This and the next three answer AdRecommendMediator::AfterReward. For diamonds it sends
  // ResultDiamondAdSignal before CheckEngouhDiamondSignal, so ExtraDiamondRecieved runs first,
  // whatever the order of these lines.
  Listen(context->Get<GameOverPowerAnimSignal>(), [this] { _screen.PowerFlyAnim(); });
  Listen(context->Get<GameOverRewardExpSignal>(), [this](int exp) { _settlement.AddBpExpWithAnim(exp); });
  Listen(context->Get<CheckEngouhDiamondSignal>(), [this] { _results.CheckEngouhDiamond(); });
  Listen(context->Get<ResultDiamondAdSignal>(), [this] { _rewards.ExtraDiamondRecieved(); });
  Listen(context->Get<GameLoadSignal>(), [this](float progress) { _loading.GameLoadProgress(progress); });
  Listen(context->Get<GameStartLoadSignal>(), [this] { _loading.StartLoadGame(); });
  Listen(context->Get<GameLoadErrorSignal>(), [this] { _loading.ErrorLoadGame(); });
  Listen(context->Get<InputHitRankSignal>(), [this](InputHitRank rank) { _scoring.InputHitRank(rank); });
  Listen(context->Get<GameRuntimeProgressSignal>(), [this](float seconds) {
    _run.songSecond = seconds;
    // At 45 s of a 180 s clip the progress is 0.25. The clip's length must be known and not zero
    // by the first signal. Both copies are written before the screen and the scoring are told.
    _run.progress = seconds / context->Get<IRunLevelResourcesModel>().AudioClipLength;
    runModel->Progress = _run.progress;
    _screen.UpdateGameRuntimeProgress(_run.progress);
    _scoring.SyncGameStat(_run.progress);
  });
  Listen(context->Get<FinishReviveAnimSignal>(), [this] { _revive.ReviveActiveReadyPanel(); });
  Listen(context->Get<GameStateUpdateSignal>(), [this](GameState state) { _reactions.GameStateUpdate(state); });
  Listen(context->Get<ApplicationToBackgroundSignal>(),
         [this](bool background) { _reactions.ApplicationToBackground(background); });
  Listen(context->Get<GameLevelResourceExtractSignal>(),
         [this](float progress) { _loading.GameExtractProgress(progress); });
  Listen(context->Get<EndEntitySignal>(), [this] {
    _scoring.CheckStarWhenGameFinish();
    _reactions.ClearHudForEndPose();
  });
  Listen(context->Get<VipPopCloseSignal>(),
         [this](VipExtraDataModel::InterAdTypes type) { _shops.AfterCloseVipPop(type); });
  Listen(context->Get<PlayerDeadSignal>(), [this](float beat, float key) {
    // Cleared at each death, so that a value from an earlier one doesn't carry over.
    _run.showAdWatchLaterUI = false;
    _scoring.SetPlayerDeadBeat(beat, key);
  });
  Listen(context->Get<CubeMissSignal>(), [this](Vec3 cube) { _scoring.ShowMissIcon(cube); });
  // The ready screen's buttons stop answering once the runner sets off.
  Listen(context->Get<StartRunSingle>(), [this] { _screen.ActiveBtnInteractive(false); });
  Listen(context->Get<SettingPopBackSignal>(), [this] { _exit.SettingBackToHome(); });
  Listen(context->Get<SettingRestartGameSignal>(), [this] { _exit.SettingRestartGame(); });
  Listen(context->Get<CloseStoreSignal>(),
         [this](StoreOpenFrom from, OpenUi ui) { _shops.CloseWeaponStore(from, ui); });
  Listen(context->Get<DynamicLevelPlaySignal>(), [this](int level) { _results.RecommendUnlockPlay(level); });
  // The same handler as for the screen's claimBpRewardSignal, so a claim from either side
  // continues alike.
  Listen(context->Get<BpClaimRewardSignal>(), [this](int level) { _exit.ClaimBpRewardContinue(level); });
  Listen(context->Get<PlayerCutStingSignal>(), [this] { _scoring.CutStingTrigger(); });
  Listen(context->Get<PlayGlowEffectFXSignal>(), [this](bool active) { _shops.PlayGlowEffect(active); });
  // The same call as in OnRegister, repeated because the store may have changed the props.
  Listen(context->Get<StorePopCloseSignal>(), [this] { _shops.InitPropsUi(); });
  Listen(context->Get<ShowMemeSignal>(), [this](bool show, MemeType type) { _meme.SetShowMeme(show, type); });
  Listen(context->Get<StoryLevelPlayEndSignal>(), [this](int views) { _results.SetStoryCompletePanel(views); });
  Listen(context->Get<MemeSwithSignal>(), [this](bool allow) { _meme.SwitchAllowMeme(allow); });
  Listen(context->Get<WeaponChristmasViewSignal>(), [this] { _results.ChristmasSound(); });
  Listen(context->Get<RollingDeepLinkSignal>(), [this] { _exit.AfterBackToHome(); });
  Listen(context->Get<JumpToLevelSignal>(), [this](int level) { _exit.JumpToPlayLevel(level); });
  Listen(context->Get<SwitchToListPageSignal>(), [this](ListPage page) { _exit.SwitchToMenuPage(page); });
  Listen(context->Get<CompleteSetNoAdsPurchasedSignal>(), [this] { _screen.SetPurchasedVip(); });
}

// Connects the signals that are members of the view itself. They live and die with this screen,
// unlike those in the context.
void GameMediator::ListenToScreen() {
  GameView& screen = *view;
  Listen(screen.backToMenuSignal, [this] { _exit.BackToMenu(); });
  Listen(screen.restartSignal, [this] { _exit.GameRestart(); });
  Listen(screen.pressReviveBtnSignal, [this] { _revive.ReviveAd(); });
  Listen(screen.doubleCoinSignal, [this] { _rewards.DoubleCoinAd(); });
  Listen(screen.extraDiamondSignal, [this] { _rewards.ExtraDiamondAd(); });
  Listen(screen.claimBpRewardSignal, [this](int level) { _exit.ClaimBpRewardContinue(level); });
  Listen(screen.pressGetBipBtn, [this](const std::string& product, VipExtraDataModel::VipPopTypes type) {
    _shops.PressVipPanel(product, type);
  });
  Listen(screen.loadingCloseSignal, [this] { _loading.LoadingBackToHome(); });
  Listen(screen.retryLoadSignal, [this] { _loading.RetryLoadGame(); });
  Listen(screen.openWeaponStoreSignal, [this] { _shops.OpenWeaponStore(); });
  Listen(screen.noADBtnClickSignal, [this](NoADFrom from) { _shops.OpenNoADPop(from); });
  // Easily confused with StepTwoSignal below: this one runs GameOverStepTwo, that one
  // CompleteEnterStepTwo.
  Listen(screen.nxtStepComplete, [this] { _results.GameOverStepTwo(); });
  Listen(screen.requestCountBar, [this] { _settlement.GameOverCountBar(); });
  Listen(screen.requestCountScore, [this] { _settlement.GameOverCountScore(); });
  Listen(screen.requestPowerCount, [this] { _results.UpdatePowerCount(); });
  Listen(screen.levelUpSignal, [this] { PlayRunSound(context->Get<AudioInjectSignal>(), _run, "sfx_bpupgrade.mp3"); });
  Listen(screen.expGrowAnimSignal,
         [this] { PlayRunSound(context->Get<AudioInjectSignal>(), _run, "sfx_token_get.mp3"); });
  Listen(screen.openCutStingStoreSignal, [this] { _shops.OpenCutStingStore(); });
  Listen(screen.openCoinPopSignal, [this] { _shops.OpenCoinPop(); });
  Listen(screen.closeCutStingStoreSignal, [this] { _shops.CloseCutStingStore(); });
  Listen(screen.CutStingAdGetSignal, [this] { _shops.AdRewardCutStingItem(); });
  Listen(screen.CutStingCoinGetSignal, [this] { _shops.CoinRewardCutStingItem(); });
  Listen(screen.IsFirstTipsSignal, [this] { _shops.IsFirstPopTips(); });
  Listen(screen.IsPopFirstGetPropSignal, [this] { _shops.IsPopFirstGetProp(); });
  Listen(screen.StepTwoSignal, [this] { _results.CompleteEnterStepTwo(); });
  Listen(screen.ShowSettingMemeSignal, [this] { _meme.ShowMemeSetting(); });
  Listen(screen.ShowDecorationPopSignal, [this] { _shops.ShowDecorationPop(); });
  Listen(screen.setClickSignal, [this] { _reactions.SetClick(); });
}

void GameMediator::Update() {
  // An ad stops both the meme and the countdown, so watching one doesn't use up the time to
  // revive.
  if (runModel->IsPlayAd) return;
  _meme.FollowHead();
  if (_run.reviveCountDown) {
    // A tap counts on release and is handled before the time is taken off, so one in the last
    // frame still gets in. ReviveCountDown runs in that frame too, since the flag isn't read again
    // in between.
    if (Input::Get().Released()) _revive.Tap();
    _revive.ReviveCountDown(Time::Delta());
  }
}

void BindRunController(Context& context) {
  // The screen's command is bound for a single use, while the load command stays bound so that it
  // can run again for a retry.
  context.BindCommandOnce<GameStartSignal, GameStartCommand>();
  context.BindCommand<GameRuntimeSignal, GameRuntimeCommand>();
  context.BindMediator<GameView, GameMediator>();
}

}  // namespace marvolune
