#pragma once

#include <memory>
#include <string>

#include "binder/runtime/binder.h"
#include "catalogue/records/level_rows.h"
#include "data/config/prefabs_paths.h"
#include "engine/inject/view.h"
#include "popups/framework/extra_data.h"
#include "run/run_screen.h"
#include "run/view/battle_pass_result.h"

namespace engine {
class Canvas;
class Node;
struct Sprite;
}  // namespace engine

namespace marvolune {

class EnoughDiamondUI;
class FellowHead;

enum class NoADFrom { Revive, GameComplete };

// The screen of a run: add it to an instance of the template at `kPath`. It knows no rules: it is the `RunScreen`
// that the run's rules call, and hands each call to one of its panels, whose headers say what the calls do.
class GameView : public View, public RunScreen {
 public:
  static constexpr const char* kPath = PrefabsPaths::GameCanvas;
  static constexpr bool kCopied = false;

  GameView();
  ~GameView() override;

  // Once, before anything else.
  BINDER_INJECT void Init();
  // Where the run's popups open.
  Ref<Canvas> GetCanvas() const override;
  // The form that mails the developers, made on first use.
  void ShowFeedBack();

  // The loading screen.
  Signal<> retryLoadSignal, loadingCloseSignal;
  void UpdateGameLoadingPanelActive(bool active) override;
  void UpdateLoadGameProgress(const std::string& progress) override;
  void ActiveRetryPanel(bool retry) override;
  void ActiveLoadCloseBtn(bool active) override;

  // The ready screen.
  Signal<> openWeaponStoreSignal, ShowDecorationPopSignal, ShowSettingMemeSignal;
  bool isOnOpenPop = false;  // the controls have made way for a popup
  bool IsOnOpenPop() const override { return isOnOpenPop; }
  void UpdateGameReadyPanelActive(bool active) override;
  void ActiveGameUiLayer(bool active) override;
  void GameStartMovePanel() override;
  void MoveActiveGameUiLayer(bool active) override;
  void MoveSlidePanel(bool active) override;
  void ActiveStoreBtn(bool active) override;
  void ActiveBtnInteractive(bool active) override;
  void UpdateBeginnerPanel(bool active) override;
  void UpdateBeginnerLevelInfo(const std::string& songName, const std::string& singerName) override;
  void UpdateLevelInfo(const std::string& songName, const std::string& songdiffculty, Color colour) override;
  void LoopMemeBreathEffect(bool active) override;

  // The emote over the runner's head.
  void SetMemeImage(const std::string& currentMeme) override;
  void PlayMemeAnim() override;
  void HideMeme() override;
  IHeadFollower* MemeFollower() override;

  // Sting props: their store on the ready screen, the first gift, and the counter of the run.
  Signal<> openCutStingStoreSignal, closeCutStingStoreSignal, CutStingAdGetSignal, CutStingCoinGetSignal;
  Signal<> openCoinPopSignal;  // the coin box
  Signal<> IsFirstTipsSignal, IsPopFirstGetPropSignal;
  void SetCutStingItemNums(int num) override;
  void SwitchCSSwitchActive(bool active) override;
  void SetCutStingStateItemNums(int num) override;
  void SetUseCSState(bool active) override;
  void UpdateCutStingNumPanel(bool active) override;
  void SetAdsGetPropBtnActive(int times) override;
  void SetCoinAreaNums(int coin) override;
  void DontPassedPropsGuide() override;
  void FirstPropTips() override;
  void OpenFirtstGetProp(int num) override;
  void PlayBreathEffect(bool active) override;

  // The HUD.
  void UpdateProgressSliderActive(bool active) override;
  void UpdateGameRuntimeProgress(float progress) override;
  void ChangeStatImage(int index) override;
  void PlayRewardEffect(int count) override;
  void UpdateScoreTextActive(bool activate) override;
  void UpdateScoreText(std::string_view score) override;
  void UpdateComboPanel(bool active) override;
  void UpdateComboText(int combo) override;
  void UpdateComboAnim(bool active) override;
  static bool IsCombolCount(int num) { return num % 100 == 0; }
  void UpdateComboCountPanel(bool active, int index) override;
  void UpdateDamagedImageActive(bool active) override;
  void UpdateMissIcon(bool activate, Object& missIcon) override;
  void MoveMissIcon(Vec3 cube, Object& missIcon) override;

  // Pausing and leaving.
  Signal<> setClickSignal;  // the pause button
  Signal<> backToMenuSignal, restartSignal;
  // Every way home leaves once, however often it is pressed. A restart may be pressed again: it can be refused.
  void GoHome();
  void UpdateSetUi(bool active) override;
  void SetSettingBtnEnable(bool active) override;
  void UpdateAdPlayOnlyUi(bool active) override;
  void UpdateAdWatchLaterUI(bool active) override;

  // The offer to revive. A press leaves it up: it goes with `UpdateRevivePanelActive(false)`.
  Signal<> pressReviveBtnSignal;
  Signal<NoADFrom> noADBtnClickSignal;
  void UpdateRevivePanelActive(bool active) override;
  void UpdateReviveBtnActive(bool active) override;
  void UpdateVipReviveBtnActive(bool active) override;
  void UpdateResumeCoolTime(float remainReviveTime, float reviveTime) override;
  void UpdateReviveProgressSlider(int star, float progress) override;
  void UpdateNoADPanelRevive(bool active) override;
  void ShowNoAdPrice(const std::string& price) override;
  void SetPurchasedVip() override;

  // The result's first step.
  Signal<> requestCountBar, requestCountScore, requestPowerCount, christmasSoundSignal;
  Signal<> StepTwoSignal;  // the player asks to go on
  void UpdateGameCompletePanelActive(bool active) override;
  void UpdateGameCompleteData(const Level& level, int star, bool isNewScore, int bestScore, bool isFullCombo,
                              int bestCombo, int coin, int usrCurCoin, int diamond, int usrCurDiamond) override;
  void SetSongThumb(std::shared_ptr<Sprite> sprite) override;
  void SetCutStingEndONOFFState(bool cutStingOff) override;
  void UpdateExp(int addexp) override;
  void CountBar(int beatCount, int beatTotal, int jiucaiCount, int jiucaiTotal) override;
  void CountScore(int score, int combo) override;

  // Its second step. Only the first of these two calls does anything.
  void NxtCompleteStep() override;
  void NxtSToryCompleteStep() override;
  Signal<> nxtStepComplete, doubleCoinSignal, extraDiamondSignal;
  Signal<> levelUpSignal, expGrowAnimSignal, expCheckSignal;
  Signal<int> claimBpRewardSignal;
  Signal<std::string, VipExtraDataModel::VipPopTypes> pressGetBipBtn;
  Ref<EnoughDiamondUI> enoughDiamond;
  Ref<EnoughDiamondUI> EnoughDiamond() const override { return enoughDiamond; }
  // Hides the track and the first step that much later.
  void DelaySetGameComponentInactive(float delayTime) override;
  void UpdateGameOverCoin(int usrCurCoin) override;
  void UpdateGameOverDiamond(int usrCurDiamond) override;
  void UpdatePower(int power, int maxPower) override;
  void PowerFlyAnim() override;
  void UpdateDoubleCoinText(const std::string& text) override;
  void UpdateExtraDiamondText(const std::string& text) override;
  void UpdateDoubleCoinButtonDisable(int coin, int afterCoin) override;
  void UpdateExtraDiamondButtonDisable(int diamond, int afterDiamond) override;
  void UpdateDiamondAdsBtnActive(bool active) override;
  void SetDiamondCompleteTimeOutActivate(bool active) override;
  void SetRestExtraDiamondTimes(int times) override;
  void UpdateVipPanel(bool activate) override;
  void UpdateStepTwoBattlePassData(const BattlePassResult& record, float waitTime) override;
  void UpdateCompleteLevels(const LevelRows& levelModels, bool showNoAdPanel, const Node& levelOriginGo) override;
  void ShowGiftCard(const GiftPtr& offer, const Node& card) override;
  void SetStoryCompletePanelView(const std::string& playerName, const std::string& topDonator,
                                 const std::string& sponsor, int followerNum, int newSubcriber) override;

 private:
  // The bubble over the runner's head, the emotes' own display, which follows the head.
  BIND_VIEW("MemePanel") Ref<FellowHead> _meme;
  BIND_VIEW("ProgressSlider") Ref<Object> _progressBar;
  // What the panels of the run bind their own parts below.
  BIND_VIEW("Revive") Ref<Object> _revivePanel;
  BIND_VIEW("GameLoding") Ref<Object> _loadingPanel;
  BIND_VIEW("GameComplete") Ref<Object> _resultPanel;
  BIND_VIEW("GameComplete/CompleteStepOnePanel") Ref<Object> _resultStepOne;
  BIND_VIEW("GameComplete/CompleteStepTwoPanel") Ref<Object> _resultStepTwo;
  BIND_VIEW("GameComplete/StoryCompleteStepTwoPanel") Ref<Object> _storyResult;
  Ref<Object> _feedBackPanel;
  struct Panels;
  const std::unique_ptr<Panels> _panels;
};

}  // namespace marvolune
