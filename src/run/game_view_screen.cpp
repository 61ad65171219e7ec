/*
 * Adapts a GameView to the RunScreen interface, so that the run's classes can drive the screen
 * through that interface. Each override goes straight to the view: nothing is queued, cached or
 * checked on the way, so calls take effect in the order in which the run's classes make them. The
 * adapter holds no state of its own beyond its reference to the view. The class stays private to
 * this source, and the factory at the end is how other code gets one.
 */
#include "catalogue/views/song_box/diamond_panels.h"
#include "engine/ui/canvas.h"
#include "run/run_screen.h"
#include "run/view/game_view.h"

namespace marvolune {
namespace {

// Every method is marked override, so a signature that drifts from RunScreen stops the build
// instead of leaving a method that nobody calls. A new screen call needs three matching pieces:
// the declaration in RunScreen, the forwarder here and the method of GameView.
class GameViewScreen final : public RunScreen {
 public:
  // Takes over the caller's reference by move. The view must not be null, because the forwarders
  // dereference it without a check.
  explicit GameViewScreen(Ref<GameView> view) : _view(std::move(view)) {}

  // Callers treat an empty canvas as a normal case: before opening the coin and no-ads pops they
  // test it, and either return or run the follow-up directly.
  Ref<Canvas> GetCanvas() const override { return _view->GetCanvas(); }
  // Reads the view's field at the time of the call, so a panel that the view assigns later is seen
  // too.
  Ref<EnoughDiamondUI> EnoughDiamond() const override { return _view->EnoughDiamond; }
  // Also read live. InRunShops::OpenStore asks this first and drops the press when it is true, so
  // a stale answer could let a second store open over the first.
  bool IsOnOpenPop() const override { return _view->isOnOpenPop; }
  void UpdateGameLoadingPanelActive(bool active) override { _view->UpdateGameLoadingPanelActive(active); }
  void UpdateLoadGameProgress(const std::string& progress) override { _view->UpdateLoadGameProgress(progress); }
  void ActiveRetryPanel(bool retry) override { _view->ActiveRetryPanel(retry); }
  void ActiveLoadCloseBtn(bool active) override { _view->ActiveLoadCloseBtn(active); }
  void UpdateGameReadyPanelActive(bool active) override { _view->UpdateGameReadyPanelActive(active); }
  void ActiveGameUiLayer(bool active) override { _view->ActiveGameUiLayer(active); }
  void GameStartMovePanel() override { _view->GameStartMovePanel(); }
  // InRunShops sends false as a weapon or decoration store comes in and true when it closes, each
  // time with the same flag to UpdateScoreTextActive, so that layer and score go and come back
  // together.
  void MoveActiveGameUiLayer(bool active) override { _view->MoveActiveGameUiLayer(active); }
  // The sting store uses this in place of the layer: false as it opens, true as it closes.
  void MoveSlidePanel(bool active) override { _view->MoveSlidePanel(active); }
  void ActiveStoreBtn(bool active) override { _view->ActiveStoreBtn(active); }
  void ActiveBtnInteractive(bool active) override { _view->ActiveBtnInteractive(active); }
  void UpdateBeginnerPanel(bool active) override { _view->UpdateBeginnerPanel(active); }
  void UpdateBeginnerLevelInfo(const std::string& songName, const std::string& singerName) override {
    _view->UpdateBeginnerLevelInfo(songName, singerName);
  }
  void UpdateLevelInfo(const std::string& songName, const std::string& difficulty, Color colour) override {
    _view->UpdateLevelInfo(songName, difficulty, colour);
  }
  // InRunShops passes the guide flag negated, so the effect loops until the meme guide has been
  // passed.
  void LoopMemeBreathEffect(bool active) override { _view->LoopMemeBreathEffect(active); }
  void SetMemeImage(const std::string& meme) override { _view->SetMemeImage(meme); }
  void PlayMemeAnim() override { _view->PlayMemeAnim(); }
  void HideMeme() override { _view->HideMeme(); }
  // Takes the whole stock, not the change: going from 3 props to 4 is sent as 4.
  void SetCutStingItemNums(int num) override { _view->SetCutStingItemNums(num); }
  // InRunShops passes the saved CutStingOff unchanged, so true arrives here when that flag is set.
  void SwitchCSSwitchActive(bool active) override { _view->SwitchCSSwitchActive(active); }
  void SetCutStingStateItemNums(int num) override { _view->SetCutStingStateItemNums(num); }
  void SetUseCSState(bool active) override { _view->SetUseCSState(active); }
  void UpdateCutStingNumPanel(bool active) override { _view->UpdateCutStingNumPanel(active); }
  // Gets what is left of the daily allowance, not what was used: with a limit of 5 and 2 taken,
  // InRunShops sends 3.
  void SetAdsGetPropBtnActive(int times) override { _view->SetAdsGetPropBtnActive(times); }
  void SetCoinAreaNums(int coin) override { _view->SetCoinAreaNums(coin); }
  void DontPassedPropsGuide() override { _view->DontPassedPropsGuide(); }
  void FirstPropTips() override { _view->FirstPropTips(); }
  // Takes the size of the gift, unlike SetCutStingItemNums: with 2 props in stock and a gift of 3,
  // this gets 3 and the stock display gets 5.
  void OpenFirtstGetProp(int num) override { _view->OpenFirtstGetProp(num); }
  void PlayBreathEffect(bool active) override { _view->PlayBreathEffect(active); }
  void UpdateProgressSliderActive(bool active) override { _view->UpdateProgressSliderActive(active); }
  void UpdateGameRuntimeProgress(float progress) override { _view->UpdateGameRuntimeProgress(progress); }
  void ChangeStatImage(int index) override { _view->ChangeStatImage(index); }
  void PlayRewardEffect(int count) override { _view->PlayRewardEffect(count); }
  void UpdateScoreTextActive(bool active) override { _view->UpdateScoreTextActive(active); }
  // The characters aren't copied on this side, so the caller's buffer has to stay alive for the
  // whole call.
  void UpdateScoreText(std::string_view score) override { _view->UpdateScoreText(score); }
  void UpdateComboPanel(bool active) override { _view->UpdateComboPanel(active); }
  void UpdateComboText(int combo) override { _view->UpdateComboText(combo); }
  void UpdateComboAnim(bool active) override { _view->UpdateComboAnim(active); }
  void UpdateComboCountPanel(bool active, int combo) override { _view->UpdateComboCountPanel(active, combo); }
  void UpdateDamagedImageActive(bool active) override { _view->UpdateDamagedImageActive(active); }
  // The icon goes through by reference, here and in MoveMissIcon, so the view works on the
  // caller's own object and not on a copy.
  void UpdateMissIcon(bool active, Object& missIcon) override { _view->UpdateMissIcon(active, missIcon); }
  void MoveMissIcon(Vec3 cube, Object& missIcon) override { _view->MoveMissIcon(cube, missIcon); }
  void UpdateSetUi(bool active) override { _view->UpdateSetUi(active); }
  void SetSettingBtnEnable(bool active) override { _view->SetSettingBtnEnable(active); }
  void UpdateAdPlayOnlyUi(bool active) override { _view->UpdateAdPlayOnlyUi(active); }
  void UpdateAdWatchLaterUI(bool active) override { _view->UpdateAdWatchLaterUI(active); }
  void UpdateRevivePanelActive(bool active) override { _view->UpdateRevivePanelActive(active); }
  void UpdateReviveBtnActive(bool active) override { _view->UpdateReviveBtnActive(active); }
  void UpdateVipReviveBtnActive(bool active) override { _view->UpdateVipReviveBtnActive(active); }
  void UpdateResumeCoolTime(float remainReviveTime, float reviveTime) override {
    _view->UpdateResumeCoolTime(remainReviveTime, reviveTime);
  }
  void UpdateReviveProgressSlider(int star, float progress) override {
    _view->UpdateReviveProgressSlider(star, progress);
  }
  void UpdateNoADPanelRevive(bool active) override { _view->UpdateNoADPanelRevive(active); }
  void SetPurchasedVip() override { _view->SetPurchasedVip(); }
  void UpdateGameCompletePanelActive(bool active) override { _view->UpdateGameCompletePanelActive(active); }
  // Several neighbouring arguments are ints, and the compiler won't notice two that are swapped.
  // Keep the order identical in the interface, here and in the view.
  void UpdateGameCompleteData(const Level& level, int star, bool isNewScore, int bestScore, bool isFullCombo,
                              int bestCombo, int coin, int usrCurCoin, int diamond, int usrCurDiamond) override {
    _view->UpdateGameCompleteData(level, star, isNewScore, bestScore, isFullCombo, bestCombo, coin, usrCurCoin, diamond,
                                  usrCurDiamond);
  }
  // The shared pointer comes in by value and is moved on, which saves a second change of its
  // reference count.
  void SetSongThumb(std::shared_ptr<Sprite> sprite) override { _view->SetSongThumb(std::move(sprite)); }
  void SetCutStingEndONOFFState(bool noPropSpent) override { _view->SetCutStingEndONOFFState(noPropSpent); }
  void UpdateExp(int addExp) override { _view->UpdateExp(addExp); }
  // Two pairs of ints, each a count followed by its total; a mixed-up pair would still compile.
  void CountBar(int beatCount, int beatTotal, int jiucaiCount, int jiucaiTotal) override {
    _view->CountBar(beatCount, beatTotal, jiucaiCount, jiucaiTotal);
  }
  void CountScore(int score, int combo) override { _view->CountScore(score, combo); }
  void NxtCompleteStep() override { _view->NxtCompleteStep(); }
  void NxtSToryCompleteStep() override { _view->NxtSToryCompleteStep(); }
  void DelaySetGameComponentInactive(float delayTime) override { _view->DelaySetGameComponentInactive(delayTime); }
  void UpdateGameOverCoin(int usrCurCoin) override { _view->UpdateGameOverCoin(usrCurCoin); }
  void UpdateGameOverDiamond(int usrCurDiamond) override { _view->UpdateGameOverDiamond(usrCurDiamond); }
  void UpdatePower(int power, int maxPower) override { _view->UpdatePower(power, maxPower); }
  void PowerFlyAnim() override { _view->PowerFlyAnim(); }
  void UpdateDoubleCoinText(const std::string& text) override { _view->UpdateDoubleCoinText(text); }
  void UpdateExtraDiamondText(const std::string& text) override { _view->UpdateExtraDiamondText(text); }
  void UpdateDoubleCoinButtonDisable(int coin, int afterCoin) override {
    _view->UpdateDoubleCoinButtonDisable(coin, afterCoin);
  }
  void UpdateExtraDiamondButtonDisable(int diamond, int afterDiamond) override {
    _view->UpdateExtraDiamondButtonDisable(diamond, afterDiamond);
  }
  void UpdateDiamondAdsBtnActive(bool active) override { _view->UpdateDiamondAdsBtnActive(active); }
  void SetDiamondCompleteTimeOutActivate(bool active) override { _view->SetDiamondCompleteTimeOutActivate(active); }
  void SetRestExtraDiamondTimes(int times) override { _view->SetRestExtraDiamondTimes(times); }
  void UpdateVipPanel(bool active) override { _view->UpdateVipPanel(active); }
  void UpdateStepTwoBattlePassData(const BattlePassResult& record, float waitTime) override {
    _view->UpdateStepTwoBattlePassData(record, waitTime);
  }
  // The rows and the cell are passed on as references, and nothing here keeps them alive after the
  // call.
  void UpdateCompleteLevels(const LevelRows& levels, bool showNoAdPanel, const Node& levelCell) override {
    _view->UpdateCompleteLevels(levels, showNoAdPanel, levelCell);
  }
  void SetStoryCompletePanelView(const std::string& playerName, const std::string& topDonator,
                                 const std::string& sponsor, int followerNum, int newSubscriber) override {
    _view->SetStoryCompletePanelView(playerName, topDonator, sponsor, followerNum, newSubscriber);
  }

 private:
  // Set once in the constructor and not reassigned, so one adapter speaks for one view for its
  // whole life.
  Ref<GameView> _view;
};

}  // namespace

// Hands the caller sole ownership as a plain RunScreen, which keeps the concrete class out of its
// sight. Each call builds a separate adapter; two over the same view act alike, since neither
// holds state of its own.
std::unique_ptr<RunScreen> MakeGameViewScreen(Ref<GameView> view) {
  return std::make_unique<GameViewScreen>(std::move(view));
}

}  // namespace marvolune
