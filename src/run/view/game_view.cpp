/*
 * Puts one object in front of the run's screen and leaves the work to the panels behind it. The
 * constructor makes the panels with a reference to the view, `Init` binds them to their parts of
 * the canvas, and from then on calls go down to them. Requests go the other way as signals, such
 * as the one for going home. A figure that appears in more than one place is passed to every panel
 * concerned here, so the panels need not know each other. The emote bubble is the exception: the
 * view drives it directly.
 */
#include "run/view/game_view.h"

#include "catalogue/records/level.h"
#include "data/config/prefabs_paths.h"
#include "engine/core/engine.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "platform/window/device.h"
#include "popups/feedback/feedback_panel.h"
#include "run/view/fellow_head.h"
#include "run/view/hud_panel.h"
#include "run/view/loading_panel.h"
#include "run/view/pause_panel.h"
#include "run/view/ready_panel.h"
#include "run/view/result_share.h"
#include "run/view/result_step_one.h"
#include "run/view/result_step_two.h"
#include "run/view/revive_panel.h"
#include "run/view/sting_prop_panel.h"
#include "run/view/story_result.h"

namespace marvolune {
namespace {

constexpr float kTabletBarRaise = 50;  // clears the rounded corners of a tablet's screen

}  // namespace

// The header only declares this type, so code that includes it does not depend on the panels'
// headers. `_panels` is the view's last member: the signals and bound fields exist before the
// panels are made, and the panels are destroyed before them.
struct GameView::Panels {
  explicit Panels(GameView& view)
      : loading(view),
        ready(view),
        props(view),
        hud(view),
        pause(view),
        revive(view),
        stepOne(view),
        share(view),
        stepTwo(view),
        story(view) {}

  LoadingPanel loading;
  ReadyPanel ready;
  StingPropPanel props;
  HudPanel hud;
  PausePanel pause;
  RevivePanel revive;
  ResultStepOne stepOne;
  ResultShare share;
  ResultStepTwo stepTwo;
  StoryResult story;
  Ref<Canvas> canvas;
  bool leftForHome = false;
};

GameView::GameView() : _panels(std::make_unique<Panels>(*this)) {}

// Defaulted here and not in the header, because `unique_ptr` needs the complete `Panels` to delete
// it.
GameView::~GameView() = default;

// The prologue has to come first, since the steps after it use the view's bound fields. Each panel
// then gets the object below which it finds its own parts.
void GameView::Init() {
  BINDER_PROLOGUE();
  Panels& panels = *_panels;
  const Ref<Object> root(object);
  panels.canvas = object.Get<Canvas>();
  // Matches any model name that contains "iPad", with exactly this case. The bar is moved once, by
  // 50 upwards from where the template put it.
  if (GetService<platform::Device>().model.find("iPad") != std::string::npos) {
    _progressBar->SetPosition(_progressBar->Position() + Vec3(0, kTabletBarRaise, 0));
  }
  // The revive bar's markers first: the HUD's bar keeps the lists of the run.
  panels.revive.BindTo(_revivePanel);
  panels.loading.BindTo(_loadingPanel);
  panels.ready.BindTo(root);
  panels.props.BindTo(root);
  panels.pause.BindTo(root);
  // The steps of the result have children with the same names, so the share part, step two and the
  // story are each given their own root. Step one takes the whole result panel, which it also
  // shows and hides.
  panels.stepOne.BindTo(_resultPanel);
  panels.share.BindTo(_resultStepOne);
  panels.stepTwo.BindTo(_resultStepTwo);
  panels.story.BindTo(_storyResult);
  panels.hud.BindTo(root);
  // Copied after step two is bound, so that `EnoughDiamond()` can answer from the view's own
  // field.
  enoughDiamond = panels.stepTwo.enoughDiamond;
  // Step two passes on its coin count as text and the story panel shows the same text. Capturing
  // `this` is sound because the view owns the panel that holds the callback.
  panels.stepTwo.onCoinCount = [this](const std::string& count) { _panels->story.SetCoinCount(count); };
}

Ref<Canvas> GameView::GetCanvas() const { return _panels->canvas; }

// The form is instantiated under the canvas once and kept for later openings. Without a canvas
// none is made and the call does nothing.
void GameView::ShowFeedBack() {
  const Ref<Canvas> canvas = GetCanvas();
  if (!_feedBackPanel && canvas) {
    _feedBackPanel = Resources::Instantiate(PrefabsPaths::FeedBackPanel, &canvas->object);
  }
  // Each opening brings the form to the front on its input page, the message cleared.
  if (const Ref<FeedBackPanel> form = _feedBackPanel ? _feedBackPanel->Get<FeedBackPanel>() : Ref<FeedBackPanel>{})
    form->Show();
}

// `std::exchange` returns the old flag: the first call gets false and dispatches, later ones get
// true and do nothing. The flag is already set while the signal runs, so a handler that calls
// `GoHome` again causes no second dispatch.
void GameView::GoHome() {
  if (!std::exchange(_panels->leftForHome, true)) backToMenuSignal.Dispatch();
}

void GameView::UpdateGameLoadingPanelActive(bool active) { _panels->loading.SetActive(active); }
void GameView::UpdateLoadGameProgress(const std::string& progress) { _panels->loading.SetProgress(progress); }
void GameView::ActiveRetryPanel(bool retry) { _panels->loading.ShowRetry(retry); }
void GameView::ActiveLoadCloseBtn(bool active) { _panels->loading.ShowClose(active); }

void GameView::UpdateGameReadyPanelActive(bool active) { _panels->ready.SetReadyActive(active); }
void GameView::ActiveGameUiLayer(bool active) { _panels->ready.SetGameUiLayerActive(active); }
void GameView::GameStartMovePanel() { _panels->ready.StartMove(); }
void GameView::MoveActiveGameUiLayer(bool active) { _panels->ready.MoveForPopup(active); }
void GameView::MoveSlidePanel(bool active) { _panels->ready.MoveForPropStore(active); }
void GameView::ActiveStoreBtn(bool active) { _panels->ready.SetStoreButtonsActive(active); }
void GameView::ActiveBtnInteractive(bool active) { _panels->ready.SetButtonsInteractable(active); }
void GameView::UpdateBeginnerPanel(bool active) { _panels->ready.ShowSongInfo(active); }
void GameView::UpdateBeginnerLevelInfo(const std::string& songName, const std::string& singerName) {
  _panels->ready.ShowBeginnerInfo(songName, singerName);
}
void GameView::UpdateLevelInfo(const std::string& songName, const std::string& songdiffculty, Color colour) {
  _panels->ready.ShowLevelInfo(songName, songdiffculty, colour);
}
// This breath effect belongs to the ready panel; `PlayBreathEffect` below is a separate one in the
// props panel.
void GameView::LoopMemeBreathEffect(bool active) { _panels->ready.LoopMemeBreath(active); }

// May come before `PlayMemeAnim`, while the bubble is still inactive: it binds its picture itself
// on first use.
void GameView::SetMemeImage(const std::string& currentMeme) { _meme->SetMemeImage(currentMeme); }

// The bubble starts at a fifth of its size and grows to full size in a quarter of a second. A
// repeated call drops the running tween and starts again.
void GameView::PlayMemeAnim() {
  _meme->SetActive(true);
  _meme->PlayAnim();
}

// The order matters: `PlayHideAim` returns early on an inactive object, so deactivating first
// would leave the tween running and the scale wherever it had got to.
void GameView::HideMeme() {
  _meme->PlayHideAim();
  _meme->SetActive(false);
}

// The caller gets a plain pointer to the bubble and does not own it.
IHeadFollower* GameView::MemeFollower() { return _meme.Get(); }

void GameView::SetCutStingItemNums(int num) { _panels->props.SetItemNums(num); }
void GameView::SwitchCSSwitchActive(bool active) { _panels->props.SwitchActive(active); }
void GameView::SetCutStingStateItemNums(int num) { _panels->props.SetStateNums(num); }
void GameView::SetUseCSState(bool active) { _panels->props.SetUseState(active); }
void GameView::UpdateCutStingNumPanel(bool active) { _panels->props.ShowCounter(active); }
void GameView::SetAdsGetPropBtnActive(int times) { _panels->props.SetAdsGetActive(times); }
void GameView::SetCoinAreaNums(int coin) { _panels->props.SetCoinAreaNums(coin); }
void GameView::DontPassedPropsGuide() { _panels->props.NotPassedGuide(); }
void GameView::FirstPropTips() { _panels->props.FirstTips(); }
void GameView::OpenFirtstGetProp(int num) { _panels->props.OpenFirstGetProp(num); }
void GameView::PlayBreathEffect(bool active) { _panels->props.PlayBreath(active); }

void GameView::UpdateProgressSliderActive(bool active) { _panels->hud.ShowProgress(active); }
void GameView::UpdateGameRuntimeProgress(float progress) { _panels->hud.SetProgress(progress); }
void GameView::ChangeStatImage(int index) { _panels->hud.ReachStar(index); }
void GameView::PlayRewardEffect(int count) { _panels->hud.PlayRewardEffect(count); }
void GameView::UpdateScoreTextActive(bool activate) { _panels->hud.ShowScore(activate); }
void GameView::UpdateScoreText(std::string_view score) { _panels->hud.SetScore(score); }
void GameView::UpdateComboPanel(bool active) { _panels->hud.ShowCombo(active); }
void GameView::UpdateComboText(int combo) { _panels->hud.SetCombo(combo); }
void GameView::UpdateComboAnim(bool active) { _panels->hud.ShowFullComboAnim(active); }
void GameView::UpdateComboCountPanel(bool active, int index) { _panels->hud.ShowComboMilestone(active, index); }
void GameView::UpdateDamagedImageActive(bool active) { _panels->hud.ShowDamaged(active); }
// The miss markers belong to the caller, which passes one in each time. `HudPanel` handles them in
// static functions, so no panel instance is involved.
void GameView::UpdateMissIcon(bool activate, Object& missIcon) { HudPanel::ShowMissIcon(activate, missIcon); }
void GameView::MoveMissIcon(Vec3 cube, Object& missIcon) { HudPanel::MoveMissIcon(cube, missIcon); }

void GameView::UpdateSetUi(bool active) { _panels->pause.ShowSetButton(active); }
void GameView::SetSettingBtnEnable(bool active) { _panels->pause.EnableSetButton(active); }
void GameView::UpdateAdPlayOnlyUi(bool active) { _panels->pause.ShowAdPlayOnly(active); }
void GameView::UpdateAdWatchLaterUI(bool active) { _panels->pause.ShowAdWatchLater(active); }

// The score is taken from the HUD each time the offer opens, before the panel shows, so it never
// appears with an earlier score. Closing leaves the text alone.
void GameView::UpdateRevivePanelActive(bool active) {
  if (active) _panels->revive.SetScore(_panels->hud.Score());
  _panels->revive.SetActive(active);
}
void GameView::UpdateReviveBtnActive(bool active) { _panels->revive.ShowReviveButton(active); }
void GameView::UpdateVipReviveBtnActive(bool active) { _panels->revive.ShowVipReviveButton(active); }
void GameView::UpdateResumeCoolTime(float remainReviveTime, float reviveTime) {
  _panels->revive.SetCountdown(remainReviveTime, reviveTime);
}
void GameView::UpdateReviveProgressSlider(int star, float progress) { _panels->revive.SetProgress(star, progress); }
void GameView::UpdateNoADPanelRevive(bool active) { _panels->revive.ShowNoAdOffer(active); }
// The offer without ads stands both on the revive panel and in step two, so both need the price,
// and `SetPurchasedVip` has to tell both as well.
void GameView::ShowNoAdPrice(const std::string& price) {
  _panels->revive.ShowNoAdPrice(price);
  _panels->stepTwo.ShowNoAdPrice(price);
}
void GameView::SetPurchasedVip() {
  _panels->revive.SetPurchased();
  _panels->stepTwo.SetPurchased();
}

void GameView::UpdateGameCompletePanelActive(bool active) { _panels->stepOne.SetPanelActive(active); }
// Fills both steps and the story in one call, whichever second step follows. `coin` and `diamond`
// go to the counts, while `usrCurCoin` and `usrCurDiamond` go through the setters for the player's
// totals.
void GameView::UpdateGameCompleteData(const Level& level, int star, bool isNewScore, int bestScore, bool isFullCombo,
                                      int bestCombo, int coin, int usrCurCoin, int diamond, int usrCurDiamond) {
  Panels& panels = *_panels;
  panels.stepOne.Fill(level, star, isNewScore, bestScore, isFullCombo, bestCombo, coin, diamond);
  panels.stepTwo.SetSongTitle(level.title, level.artist);
  panels.story.SetSongName(level.title);
  panels.stepTwo.SetCoinCount(coin);
  panels.stepTwo.SetDiamondCount(diamond);
  // The story panel takes its count as text, since the same setter also receives the text from
  // step two's `onCoinCount`.
  panels.story.SetCoinCount(Grouped(coin));
  panels.share.SetButtonState(static_cast<int>(level.edition));
  // Power is not among the arguments, so it is asked for here; the figures come in through
  // `UpdatePower`.
  requestPowerCount.Dispatch();
  UpdateGameOverDiamond(usrCurDiamond);
  UpdateGameOverCoin(usrCurCoin);
}
void GameView::SetSongThumb(std::shared_ptr<Sprite> sprite) { _panels->stepOne.SetSongThumb(std::move(sprite)); }
void GameView::SetCutStingEndONOFFState(bool cutStingOff) { _panels->stepOne.SetCutStingEndState(cutStingOff); }
void GameView::UpdateExp(int addexp) { _panels->stepOne.SetExp(addexp); }
void GameView::CountBar(int beatCount, int beatTotal, int jiucaiCount, int jiucaiTotal) {
  _panels->stepOne.CountBar(beatCount, beatTotal, jiucaiCount, jiucaiTotal);
}
void GameView::CountScore(int score, int combo) { _panels->stepOne.CountScore(score, combo); }

// Both ways into the second step go through step one, and the flag says whether the story's
// version follows.
void GameView::NxtCompleteStep() { _panels->stepOne.EnterStepTwo(false); }
void GameView::NxtSToryCompleteStep() { _panels->stepOne.EnterStepTwo(true); }
void GameView::DelaySetGameComponentInactive(float delayTime) { _panels->stepOne.HideAfter(delayTime); }
// Unlike the diamonds below, the coin total goes to step two and to the story.
void GameView::UpdateGameOverCoin(int usrCurCoin) {
  _panels->stepTwo.SetCoin(usrCurCoin);
  _panels->story.SetCoin(usrCurCoin);
}
void GameView::UpdateGameOverDiamond(int usrCurDiamond) { _panels->stepTwo.SetDiamond(usrCurDiamond); }
void GameView::UpdatePower(int power, int maxPower) { _panels->stepTwo.SetPower(power, maxPower); }
void GameView::PowerFlyAnim() { _panels->stepTwo.PowerFlyAnim(); }
void GameView::UpdateDoubleCoinText(const std::string& text) {
  _panels->stepTwo.SetDoubleCoinText(text);
  _panels->story.SetAddCoinText(text);
}
void GameView::UpdateExtraDiamondText(const std::string& text) { _panels->stepTwo.SetExtraDiamondText(text); }
// The story panel only has its button disabled, while step two also gets the amounts.
void GameView::UpdateDoubleCoinButtonDisable(int coin, int afterCoin) {
  _panels->story.DisableAddCoin();
  _panels->stepTwo.TakeDoubleCoin(coin, afterCoin);
}
void GameView::UpdateExtraDiamondButtonDisable(int diamond, int afterDiamond) {
  _panels->stepTwo.TakeExtraDiamond(diamond, afterDiamond);
}
void GameView::UpdateDiamondAdsBtnActive(bool active) { _panels->stepTwo.SetDiamondAdsActive(active); }
void GameView::SetDiamondCompleteTimeOutActivate(bool active) { _panels->stepTwo.SetDiamondCompleteTimeOut(active); }
void GameView::SetRestExtraDiamondTimes(int times) { _panels->stepTwo.SetRestExtraDiamondTimes(times); }
void GameView::UpdateVipPanel(bool activate) { _panels->stepTwo.ShowVip(activate); }
void GameView::UpdateStepTwoBattlePassData(const BattlePassResult& record, float waitTime) {
  _panels->stepTwo.SetBattlePass(record, waitTime);
}
void GameView::UpdateCompleteLevels(const LevelRows& levelModels, bool showNoAdPanel, const Node& levelOriginGo) {
  _panels->stepTwo.SetSongs(levelModels, showNoAdPanel, levelOriginGo);
}
void GameView::ShowGiftCard(const GiftPtr& offer, const Node& card) { _panels->stepTwo.SetGift(offer, card); }
void GameView::SetStoryCompletePanelView(const std::string& playerName, const std::string& topDonator,
                                         const std::string& sponsor, int followerNum, int newSubcriber) {
  _panels->story.SetTexts(playerName, topDonator, sponsor, followerNum, newSubcriber);
}

}  // namespace marvolune
