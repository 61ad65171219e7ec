/*
 * Declares the abstract screen through which the rules of a run show things, so that `RunScoring`
 * and `Settlement` need not know the class that draws. Control goes one way: apart from a few
 * handles and the popup query, calls return nothing, and the interface keeps no state of its own.
 * At the end of a run `Settlement` hides the HUD, opens the complete panel, then fills it.
 * `MemeFollower` alone has a default; an implementation must supply the other calls.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "catalogue/records/level_rows.h"
#include "data/config/config_records.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "kit/prelude.h"
#include "run/view/battle_pass_result.h"

namespace engine {
// Declarations are enough, since these types appear here only behind a reference, a `Ref` or a
// `shared_ptr`. Code that uses the objects themselves must include their headers.
class Canvas;
class Node;
class Object;
struct Sprite;
}  // namespace engine

namespace marvolune {

class EnoughDiamondUI;
class IHeadFollower;

// The run's screen, as the rules of a run use it. The run's `GameView` shows it; the tests watch it. See `GameView`
// for what each call shows.
class RunScreen {
 public:
  // Virtual, so that deleting an implementation through a `RunScreen` pointer runs its own
  // destructor.
  virtual ~RunScreen() = default;

  virtual Ref<Canvas> GetCanvas() const = 0;
  virtual Ref<EnoughDiamondUI> EnoughDiamond() const = 0;
  // The controls have made way for a popup that is opening.
  virtual bool IsOnOpenPop() const = 0;

  // Loading.
  virtual void UpdateGameLoadingPanelActive(bool active) = 0;
  // Takes finished text, so the caller does the formatting; `UpdateGameRuntimeProgress` takes a
  // number instead.
  virtual void UpdateLoadGameProgress(const std::string& progress) = 0;
  virtual void ActiveRetryPanel(bool retry) = 0;
  virtual void ActiveLoadCloseBtn(bool active) = 0;

  // The ready screen.
  virtual void UpdateGameReadyPanelActive(bool active) = 0;
  virtual void ActiveGameUiLayer(bool active) = 0;
  virtual void GameStartMovePanel() = 0;
  virtual void MoveActiveGameUiLayer(bool active) = 0;
  virtual void MoveSlidePanel(bool active) = 0;
  virtual void ActiveStoreBtn(bool active) = 0;
  virtual void ActiveBtnInteractive(bool active) = 0;
  virtual void UpdateBeginnerPanel(bool active) = 0;
  virtual void UpdateBeginnerLevelInfo(const std::string& songName, const std::string& singerName) = 0;
  virtual void UpdateLevelInfo(const std::string& songName, const std::string& difficulty, Color colour) = 0;
  virtual void LoopMemeBreathEffect(bool active) = 0;
  virtual void SetMemeImage(const std::string& meme) = 0;
  virtual void PlayMemeAnim() = 0;
  virtual void HideMeme() = 0;
  // What keeps the emote over the runner's head; none where nothing shows it.
  virtual IHeadFollower* MemeFollower() { return nullptr; }

  // Sting props.
  virtual void SetCutStingItemNums(int num) = 0;
  virtual void SwitchCSSwitchActive(bool active) = 0;
  virtual void SetCutStingStateItemNums(int num) = 0;
  virtual void SetUseCSState(bool active) = 0;
  virtual void UpdateCutStingNumPanel(bool active) = 0;
  virtual void SetAdsGetPropBtnActive(int times) = 0;
  virtual void SetCoinAreaNums(int coin) = 0;
  virtual void DontPassedPropsGuide() = 0;
  virtual void FirstPropTips() = 0;
  virtual void OpenFirtstGetProp(int num) = 0;
  virtual void PlayBreathEffect(bool active) = 0;

  // The HUD.
  virtual void UpdateProgressSliderActive(bool active) = 0;
  virtual void UpdateGameRuntimeProgress(float progress) = 0;
  virtual void ChangeStatImage(int index) = 0;
  virtual void PlayRewardEffect(int count) = 0;
  virtual void UpdateScoreTextActive(bool active) = 0;
  // The view points into the caller's characters and doesn't keep them alive. An implementation
  // that needs the text after the call must copy it.
  virtual void UpdateScoreText(std::string_view score) = 0;
  virtual void UpdateComboPanel(bool active) = 0;
  virtual void UpdateComboText(int combo) = 0;
  virtual void UpdateComboAnim(bool active) = 0;
  virtual void UpdateComboCountPanel(bool active, int combo) = 0;
  virtual void UpdateDamagedImageActive(bool active) = 0;
  virtual void UpdateMissIcon(bool active, Object& missIcon) = 0;
  virtual void MoveMissIcon(Vec3 cube, Object& missIcon) = 0;

  // Pausing.
  virtual void UpdateSetUi(bool active) = 0;
  virtual void SetSettingBtnEnable(bool active) = 0;
  virtual void UpdateAdPlayOnlyUi(bool active) = 0;
  virtual void UpdateAdWatchLaterUI(bool active) = 0;

  // The revive offer.
  virtual void UpdateRevivePanelActive(bool active) = 0;
  virtual void UpdateReviveBtnActive(bool active) = 0;
  virtual void UpdateVipReviveBtnActive(bool active) = 0;
  virtual void UpdateResumeCoolTime(float remainReviveTime, float reviveTime) = 0;
  virtual void UpdateReviveProgressSlider(int star, float progress) = 0;
  virtual void UpdateNoADPanelRevive(bool active) = 0;
  // The price of playing without ads, as the store words it, on the offers of the revive and of the result.
  virtual void ShowNoAdPrice(const std::string& price) = 0;
  virtual void SetPurchasedVip() = 0;

  // The result's first step.
  virtual void UpdateGameCompletePanelActive(bool active) = 0;
  // `bestScore` and `bestCombo` are the save's bests after this run was counted: a run of 900
  // against a saved 800 arrives as a new score with a best of 900. The balances likewise already
  // hold what the settlement paid.
  virtual void UpdateGameCompleteData(const Level& level, int star, bool isNewScore, int bestScore, bool isFullCombo,
                                      int bestCombo, int coin, int usrCurCoin, int diamond, int usrCurDiamond) = 0;
  // Comes from the thumbnail cache's callback, apart from `UpdateGameCompleteData`, so the panel
  // must do without a cover until then.
  virtual void SetSongThumb(std::shared_ptr<Sprite> sprite) = 0;
  // `Settlement` calls this only for a player past the beginner's guide, so the panel also needs a
  // state for when no call comes.
  virtual void SetCutStingEndONOFFState(bool noPropSpent) = 0;
  // `Settlement` passes the battle pass's experience here, not the experience that raises the
  // player's level.
  virtual void UpdateExp(int addExp) = 0;
  virtual void CountBar(int beatCount, int beatTotal, int jiucaiCount, int jiucaiTotal) = 0;
  virtual void CountScore(int score, int combo) = 0;

  // Its second step.
  virtual void NxtCompleteStep() = 0;
  virtual void NxtSToryCompleteStep() = 0;
  virtual void DelaySetGameComponentInactive(float delayTime) = 0;
  virtual void UpdateGameOverCoin(int usrCurCoin) = 0;
  virtual void UpdateGameOverDiamond(int usrCurDiamond) = 0;
  virtual void UpdatePower(int power, int maxPower) = 0;
  virtual void PowerFlyAnim() = 0;
  virtual void UpdateDoubleCoinText(const std::string& text) = 0;
  virtual void UpdateExtraDiamondText(const std::string& text) = 0;
  virtual void UpdateDoubleCoinButtonDisable(int coin, int afterCoin) = 0;
  virtual void UpdateExtraDiamondButtonDisable(int diamond, int afterDiamond) = 0;
  virtual void UpdateDiamondAdsBtnActive(bool active) = 0;
  // `Settlement` calls this while it settles, a frame before it activates the complete panel, so
  // the state must be kept while the panel is still hidden.
  virtual void SetDiamondCompleteTimeOutActivate(bool active) = 0;
  virtual void SetRestExtraDiamondTimes(int times) = 0;
  virtual void UpdateVipPanel(bool active) = 0;
  // `record` carries the bar's values from before and after the gain, so the animation needs no
  // other source for its two ends.
  virtual void UpdateStepTwoBattlePassData(const BattlePassResult& record, float waitTime) = 0;
  virtual void UpdateCompleteLevels(const LevelRows& levels, bool showNoAdPanel, const Node& levelCell) = 0;
  // The featured gift pack's card, made from its theme's template.
  virtual void ShowGiftCard(const GiftPtr& offer, const Node& card) = 0;
  virtual void SetStoryCompletePanelView(const std::string& playerName, const std::string& topDonator,
                                         const std::string& sponsor, int followerNum, int newSubscriber) = 0;
};

}  // namespace marvolune
