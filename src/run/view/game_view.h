#pragma once

#include <memory>
#include <string>

#include "catalogue/level_rows.h"
#include "engine/inject/view.h"
#include "popups/framework/extra_data.h"
#include "run/view/battle_pass_result.h"

namespace engine {
class Canvas;
class Node;
struct Sprite;
}  // namespace engine

namespace marvolune {

class EnoughDiamondUI;
enum class InputHitRank;

enum class NoADFrom { Revive, GameComplete };

// The screen of a run: add it to an instance of the template at `kPath`. It knows no rules, and hands each call to
// one of its panels, whose headers say what the calls do.
class GameView : public View {
 public:
  static constexpr const char* kPath = "Prefabs/game/GameCanvas";
  static constexpr bool kCopied = false;

  GameView();
  ~GameView() override;

  // Once, before anything else.
  void Init();
  // Where the run's popups open.
  Ref<Canvas> GetCanvas() const;

  // The loading screen.
  Signal<> retryLoadSignal, loadingCloseSignal;
  void UpdateGameLoadingPanelActive(bool active);
  void UpdateLoadGameProgress(const std::string& progress);
  void ActiveRetryPanel(bool retry);
  void ActiveLoadCloseBtn(bool active);

  // The ready screen.
  Signal<> openWeaponStoreSignal, ShowDecorationPopSignal, ShowSettingMemeSignal;
  bool isOnOpenPop = false;  // the controls have made way for a popup
  void UpdateGameReadyPanelActive(bool active);
  void ActiveGameUiLayer(bool active);
  void GameStartMovePanel();
  void MoveActiveGameUiLayer(bool active);
  void MoveSlidePanel(bool active);
  void ActiveStoreBtn(bool active);
  void ActiveBtnInteractive(bool active);
  void UpdateBeginnerPanel(bool active);
  void UpdateBeginnerLevelInfo(const std::string& songName, const std::string& singerName);
  void UpdateLevelInfo(const std::string& songName, const std::string& songdiffculty, Color colour);
  void LoopMemeBreathEffect(bool active);

  // The emote over the runner's head.
  void SetMemeImage(const std::string& currentMeme);
  void PlayMemeAnim();
  void HideMeme();

  // Sting props: their store on the ready screen, the first gift, and the counter of the run.
  Signal<> openCutStingStoreSignal, closeCutStingStoreSignal, CutStingAdGetSignal, CutStingCoinGetSignal;
  Signal<> IsFirstTipsSignal, IsPopFirstGetPropSignal;
  void SetCutStingItemNums(int num);
  void SwitchCSSwitchActive(bool active);
  void SetCutStingStateItemNums(int num);
  void SetUseCSState(bool active);
  void UpdateCutStingNumPanel(bool active);
  void SetAdsGetPropBtnActive(int times);
  void SetCoinAreaNums(int coin);
  void DontPassedPropsGuide();
  void FirstPropTips();
  void OpenFirtstGetProp(int num);
  void PlayBreathEffect(bool active);

  // The HUD.
  void UpdateProgressSliderActive(bool active);
  void UpdateGameRuntimeProgress(float progress);
  void ChangeStatImage(int index);
  void PlayRewardEffect(int count);
  void UpdateScoreTextActive(bool activate);
  void UpdateScoreText(std::string_view score);
  void UpdateComboPanel(bool active);
  void UpdateComboText(int combo);
  void UpdateComboAnim(bool active);
  static bool IsCombolCount(int num) { return num % 100 == 0; }
  void UpdateComboCountPanel(bool active, int index);
  void UpdateInputHitRank(InputHitRank rank, int combo);
  void UpdateDamagedImageActive(bool active);
  void UpdateMissIcon(bool activate, Object& missIcon);
  void MoveMissIcon(Vec3 cube, Object& missIcon);

  // Pausing and leaving.
  Signal<> setClickSignal;  // the pause button
  Signal<> backToMenuSignal, restartSignal;
  // Every way home leaves once, however often it is pressed. A restart may be pressed again: it can be refused.
  void GoHome();
  void UpdateSetUi(bool active);
  void SetSettingBtnEnable(bool active);
  void UpdateAdPlayOnlyUi(bool active);
  void UpdateAdWatchLaterUI(bool active);
  // The countdown back into a paused run.
  void UpdateResumeBtnActive(bool active);
  void UpdateResumeCountdown(int seconds);

  // The offer to revive. A press leaves it up: it goes with `UpdateRevivePanelActive(false)`.
  Signal<> pressReviveBtnSignal;
  Signal<NoADFrom> noADBtnClickSignal;
  void UpdateRevivePanelActive(bool active);
  void UpdateReviveBtnActive(bool active);
  void UpdateVipReviveBtnActive(bool active);
  void UpdateResumeCoolTime(float remainReviveTime, float reviveTime);
  void UpdateReviveProgressSlider(int star, float progress);
  void UpdateNoADPanelRevive(bool active);
  void SetPurchasedVip();

  // The result's first step.
  Signal<> requestCountBar, requestCountScore, requestPowerCount, christmasSoundSignal;
  Signal<> StepTwoSignal;  // the player asks to go on
  void UpdateGameCompletePanelActive(bool active);
  void UpdateGameCompleteData(const Level& level, int star, bool isNewScore, int bestScore, bool isFullCombo,
                              int bestCombo, int coin, int usrCurCoin, int diamond, int usrCurDiamond);
  void SetSongThumb(std::shared_ptr<Sprite> sprite);
  void SetCutStingEndONOFFState(bool cutStingOff);
  void UpdateExp(int addexp);
  void CountBar(int beatCount, int beatTotal, int jiucaiCount, int jiucaiTotal);
  void CountScore(int score, int combo);

  // Its second step. Only the first of these two calls does anything.
  void NxtCompleteStep();
  void NxtSToryCompleteStep();
  Signal<> nxtStepComplete, doubleCoinSignal, extraDiamondSignal;
  Signal<> levelUpSignal, expGrowAnimSignal, expCheckSignal;
  Signal<int> claimBpRewardSignal;
  Signal<std::string, VipExtraDataModel::VipPopTypes> pressGetBipBtn;
  Ref<EnoughDiamondUI> EnoughDiamond;
  // Hides the track and the first step that much later.
  void DelaySetGameComponentInactive(float delayTime);
  void UpdateGameOverCoin(int usrCurCoin);
  void UpdateGameOverDiamond(int usrCurDiamond);
  void UpdatePower(int power, int maxPower);
  void PowerFlyAnim();
  void UpdateDoubleCoinText(const std::string& text);
  void UpdateExtraDiamondText(const std::string& text);
  void UpdateDoubleCoinButtonDisable(int coin, int afterCoin);
  void UpdateExtraDiamondButtonDisable(int diamond, int afterDiamond);
  void UpdateDiamondAdsBtnActive(bool active);
  void SetDiamondCompleteTimeOutActivate(bool active);
  void SetRestExtraDiamondTimes(int times);
  void UpdateVipPanel(bool activate);
  void UpdateStepTwoBattlePassData(const BattlePassResult& record, float waitTime);
  void UpdateCompleteLevels(const LevelRows& levelModels, bool showNoAdPanel, const Node& levelOriginGo);
  void SetStoryCompletePanelView(const std::string& playerName, const std::string& topDonator,
                                 const std::string& sponsor, int followerNum, int newSubcriber);

 private:
  struct Panels;
  const std::unique_ptr<Panels> _panels;
};

}  // namespace marvolune
