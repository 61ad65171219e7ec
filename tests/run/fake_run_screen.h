/*
 * Stands in for the run's screen and draws nothing: calls that would change the screen are written
 * down as text, in order, for a test to compare. The overrides pass their arguments to Note, which
 * appends to the public list; Count, Saw and Named search that list. The three getters answer from
 * public fields that a test sets beforehand, and leave no entry.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run/run_screen.h"
#include "run/view/enough_diamond_ui.h"

namespace marvolune {

// Notes every call as its name and its plain arguments: "UpdateRevivePanelActive(true)".
class FakeRunScreen final : public RunScreen {
 public:
  Ref<Canvas> GetCanvas() const override { return canvas; }
  Ref<EnoughDiamondUI> EnoughDiamond() const override { return enoughDiamond; }
  bool IsOnOpenPop() const override { return onOpenPop; }
  void UpdateGameLoadingPanelActive(bool active) override { Note("UpdateGameLoadingPanelActive", active); }
  // Text is noted without quotes, so a progress of 50% reads "UpdateLoadGameProgress(50%)".
  void UpdateLoadGameProgress(const std::string& progress) override { Note("UpdateLoadGameProgress", progress); }
  void ActiveRetryPanel(bool retry) override { Note("ActiveRetryPanel", retry); }
  void ActiveLoadCloseBtn(bool active) override { Note("ActiveLoadCloseBtn", active); }
  void UpdateGameReadyPanelActive(bool active) override { Note("UpdateGameReadyPanelActive", active); }
  void ActiveGameUiLayer(bool active) override { Note("ActiveGameUiLayer", active); }
  // A call without arguments keeps its parentheses: look for "GameStartMovePanel()".
  void GameStartMovePanel() override { Note("GameStartMovePanel"); }
  void MoveActiveGameUiLayer(bool active) override { Note("MoveActiveGameUiLayer", active); }
  void MoveSlidePanel(bool active) override { Note("MoveSlidePanel", active); }
  void ActiveStoreBtn(bool active) override { Note("ActiveStoreBtn", active); }
  void ActiveBtnInteractive(bool active) override { Note("ActiveBtnInteractive", active); }
  void UpdateBeginnerPanel(bool active) override { Note("UpdateBeginnerPanel", active); }
  void UpdateBeginnerLevelInfo(const std::string& songName, const std::string& singerName) override {
    Note("UpdateBeginnerLevelInfo", songName, singerName);
  }
  // The colour is left out, so calls that differ in nothing else leave equal entries.
  void UpdateLevelInfo(const std::string& songName, const std::string& difficulty, Color) override {
    Note("UpdateLevelInfo", songName, difficulty);
  }
  void LoopMemeBreathEffect(bool active) override { Note("LoopMemeBreathEffect", active); }
  void SetMemeImage(const std::string& meme) override { Note("SetMemeImage", meme); }
  void PlayMemeAnim() override { Note("PlayMemeAnim"); }
  void HideMeme() override { Note("HideMeme"); }
  void SetCutStingItemNums(int num) override { Note("SetCutStingItemNums", num); }
  void SwitchCSSwitchActive(bool active) override { Note("SwitchCSSwitchActive", active); }
  void SetCutStingStateItemNums(int num) override { Note("SetCutStingStateItemNums", num); }
  void SetUseCSState(bool active) override { Note("SetUseCSState", active); }
  void UpdateCutStingNumPanel(bool active) override { Note("UpdateCutStingNumPanel", active); }
  // Takes a number in spite of its name: the entry reads "SetAdsGetPropBtnActive(2)", not
  // "(true)".
  void SetAdsGetPropBtnActive(int times) override { Note("SetAdsGetPropBtnActive", times); }
  void SetCoinAreaNums(int coin) override { Note("SetCoinAreaNums", coin); }
  void DontPassedPropsGuide() override { Note("DontPassedPropsGuide"); }
  void FirstPropTips() override { Note("FirstPropTips"); }
  void OpenFirtstGetProp(int num) override { Note("OpenFirtstGetProp", num); }
  void PlayBreathEffect(bool active) override { Note("PlayBreathEffect", active); }
  void UpdateProgressSliderActive(bool active) override { Note("UpdateProgressSliderActive", active); }
  // A float is noted with the fewest digits that give it back exactly, so 0.5f reads 0.5, but a
  // computed value that is off by one rounding step gives a different text.
  void UpdateGameRuntimeProgress(float progress) override { Note("UpdateGameRuntimeProgress", progress); }
  void ChangeStatImage(int index) override { Note("ChangeStatImage", index); }
  void PlayRewardEffect(int count) override { Note("PlayRewardEffect", count); }
  void UpdateScoreTextActive(bool active) override { Note("UpdateScoreTextActive", active); }
  // The view is copied into the entry, so the caller may reuse its buffer afterwards.
  void UpdateScoreText(std::string_view score) override { Note("UpdateScoreText", score); }
  void UpdateComboPanel(bool active) override { Note("UpdateComboPanel", active); }
  void UpdateComboText(int combo) override { Note("UpdateComboText", combo); }
  void UpdateComboAnim(bool active) override { Note("UpdateComboAnim", active); }
  void UpdateComboCountPanel(bool active, int combo) override { Note("UpdateComboCountPanel", active, combo); }
  void UpdateDamagedImageActive(bool active) override { Note("UpdateDamagedImageActive", active); }
  // The object is not noted: entries for two different icons look the same.
  void UpdateMissIcon(bool active, Object&) override { Note("UpdateMissIcon", active); }
  // Neither the position nor the object is kept, so a test can tell how often an icon moved but
  // not where to.
  void MoveMissIcon(Vec3, Object&) override { Note("MoveMissIcon"); }
  void UpdateSetUi(bool active) override { Note("UpdateSetUi", active); }
  void SetSettingBtnEnable(bool active) override { Note("SetSettingBtnEnable", active); }
  void UpdateAdPlayOnlyUi(bool active) override { Note("UpdateAdPlayOnlyUi", active); }
  void UpdateAdWatchLaterUI(bool active) override { Note("UpdateAdWatchLaterUI", active); }
  void UpdateRevivePanelActive(bool active) override { Note("UpdateRevivePanelActive", active); }
  void UpdateReviveBtnActive(bool active) override { Note("UpdateReviveBtnActive", active); }
  void UpdateVipReviveBtnActive(bool active) override { Note("UpdateVipReviveBtnActive", active); }
  void UpdateResumeCoolTime(float remainReviveTime, float reviveTime) override {
    Note("UpdateResumeCoolTime", remainReviveTime, reviveTime);
  }
  void UpdateReviveProgressSlider(int star, float progress) override {
    Note("UpdateReviveProgressSlider", star, progress);
  }
  void UpdateNoADPanelRevive(bool active) override { Note("UpdateNoADPanelRevive", active); }
  void ShowNoAdPrice(const std::string& price) override { Note("ShowNoAdPrice", price); }
  void SetPurchasedVip() override { Note("SetPurchasedVip"); }
  void UpdateGameCompletePanelActive(bool active) override { Note("UpdateGameCompletePanelActive", active); }
  // The level is left out and the entry starts with the stars. Three stars, a new best of 900, a
  // full combo of 50, 10 coins making 110 and 1 diamond making 6 read "UpdateGameCompleteData(3,
  // true, 900, true, 50, 10, 110, 1, 6)".
  void UpdateGameCompleteData(const Level&, int star, bool isNewScore, int bestScore, bool isFullCombo, int bestCombo,
                              int coin, int usrCurCoin, int diamond, int usrCurDiamond) override {
    Note("UpdateGameCompleteData", star, isNewScore, bestScore, isFullCombo, bestCombo, coin, usrCurCoin, diamond,
         usrCurDiamond);
  }
  // Tells that a picture was set, not which one; a null sprite leaves the same entry.
  void SetSongThumb(std::shared_ptr<Sprite>) override { Note("SetSongThumb"); }
  void SetCutStingEndONOFFState(bool noPropSpent) override { Note("SetCutStingEndONOFFState", noPropSpent); }
  void UpdateExp(int addExp) override { Note("UpdateExp", addExp); }
  void CountBar(int beatCount, int beatTotal, int jiucaiCount, int jiucaiTotal) override {
    Note("CountBar", beatCount, beatTotal, jiucaiCount, jiucaiTotal);
  }
  void CountScore(int score, int combo) override { Note("CountScore", score, combo); }
  void NxtCompleteStep() override { Note("NxtCompleteStep"); }
  void NxtSToryCompleteStep() override { Note("NxtSToryCompleteStep"); }
  // Noted at once with the delay as its argument; nothing is scheduled here.
  void DelaySetGameComponentInactive(float delayTime) override { Note("DelaySetGameComponentInactive", delayTime); }
  void UpdateGameOverCoin(int usrCurCoin) override { Note("UpdateGameOverCoin", usrCurCoin); }
  void UpdateGameOverDiamond(int usrCurDiamond) override { Note("UpdateGameOverDiamond", usrCurDiamond); }
  void UpdatePower(int power, int maxPower) override { Note("UpdatePower", power, maxPower); }
  void PowerFlyAnim() override { Note("PowerFlyAnim"); }
  void UpdateDoubleCoinText(const std::string& text) override { Note("UpdateDoubleCoinText", text); }
  void UpdateExtraDiamondText(const std::string& text) override { Note("UpdateExtraDiamondText", text); }
  void UpdateDoubleCoinButtonDisable(int coin, int afterCoin) override {
    Note("UpdateDoubleCoinButtonDisable", coin, afterCoin);
  }
  void UpdateExtraDiamondButtonDisable(int diamond, int afterDiamond) override {
    Note("UpdateExtraDiamondButtonDisable", diamond, afterDiamond);
  }
  void UpdateDiamondAdsBtnActive(bool active) override { Note("UpdateDiamondAdsBtnActive", active); }
  void SetDiamondCompleteTimeOutActivate(bool active) override { Note("SetDiamondCompleteTimeOutActivate", active); }
  void SetRestExtraDiamondTimes(int times) override { Note("SetRestExtraDiamondTimes", times); }
  void UpdateVipPanel(bool active) override { Note("UpdateVipPanel", active); }
  // Of the two arguments just the waiting time is noted, so a wrong battle pass result would not
  // show in the entry.
  void UpdateStepTwoBattlePassData(const BattlePassResult&, float waitTime) override {
    Note("UpdateStepTwoBattlePassData", waitTime);
  }
  // Reads the offer's id, so the offer must not be null.
  void ShowGiftCard(const GiftPtr& offer, const Node&) override { Note("ShowGiftCard", offer->id); }
  // The flag is noted ahead of the levels, the reverse of the parameters. Rows and their Content
  // are dereferenced, so neither may be null.
  void UpdateCompleteLevels(const LevelRows& levels, bool showNoAdPanel, const Node&) override {
    std::string shown;
    // Each level brings its own leading space, which follows the one after the comma: levels 3 and
    // 7 with the flag set read "UpdateCompleteLevels(true,  3 7)" with two spaces, and no levels
    // read "UpdateCompleteLevels(true, )".
    for (const LevelRow& row : levels) shown += " " + std::to_string(row->Content->level);
    Note("UpdateCompleteLevels", showNoAdPanel, shown);
  }
  void SetStoryCompletePanelView(const std::string& playerName, const std::string& topDonator,
                                 const std::string& sponsor, int followerNum, int newSubscriber) override {
    Note("SetStoryCompletePanelView", playerName, topDonator, sponsor, followerNum, newSubscriber);
  }

  // Compares whole entries, arguments included: "UpdateVipPanel(true)" can be found, the bare
  // "UpdateVipPanel" gives 0.
  int Count(std::string_view call) const { return static_cast<int>(std::ranges::count(calls, call)); }
  bool Saw(std::string_view call) const { return Count(call) > 0; }
  // The calls of that name, with their arguments.
  std::vector<std::string> Named(std::string_view name) const {
    // Holds copies in the order of the calls, so the result stays valid when more calls are noted.
    std::vector<std::string> named;
    for (const auto& call : calls) {
      // The parenthesis must follow the name directly, or "UpdateScoreText" would also bring the
      // entries of "UpdateScoreTextActive". The size is checked first to keep the index within the
      // entry.
      if (call.starts_with(name) && call.size() > name.size() && call[name.size()] == '(') named.push_back(call);
    }
    return named;
  }

  // Oldest first, and never emptied here; a test that cares for one phase alone can clear it
  // before that phase.
  std::vector<std::string> calls;
  // This reference and the next are empty until a test sets them, and code that asks for them gets
  // them as they are.
  Ref<Canvas> canvas;
  Ref<EnoughDiamondUI> enoughDiamond;
  bool onOpenPop = false;

 private:
  // Takes whatever fmt can format; a new override with another kind of argument must leave it out
  // or turn it into text first, as the level rows do.
  template <class... Args>
  void Note(std::string_view name, const Args&... args) {
    // Each argument becomes a string of its own, left to right, so values of different types can
    // be joined in one list. Without arguments the list is empty and the parentheses close on
    // nothing. A comma inside a text is not escaped: a song called "A, B" reads like two
    // arguments.
    std::vector<std::string> shown{fmt::format("{}", args)...};
    calls.push_back(fmt::format("{}({})", name, fmt::join(shown, ", ")));
  }
};

}  // namespace marvolune
