#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/inject/inject.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
struct AnimatorController;
struct Sprite;
}  // namespace engine

namespace marvolune {

class GameView;
class IGlobalParametersModel;
class IRunModel;
struct Level;

// What a float's share of a whole reads as on the result: "95% (190/200)", or `none` when there was nothing to hit.
std::string HitRateText(int count, int total, std::string_view none);

// What step two puts away of the run's scene, below the root of its context: the track and the scenery behind it.
class RunSceneParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("ParkourView") Ref<Object> track;
  BIND_VIEW("Background") Ref<Object> background;
};

// The result's first step: the song, its stars, the score and the combo counting up, the hit rates and the rewards.
// It asks for the score to count as it shows, and for the hit rates once they have risen.
class ResultStepOne : public binder::ObjectParts {
 public:
  static constexpr float kCountSeconds = 0.5f;

  explicit ResultStepOne(GameView& view);
  BINDER_INJECT void BindParts() override;

  void SetPanelActive(bool active);
  void Fill(const Level& level, int star, bool isNewScore, int bestScore, bool isFullCombo, int bestCombo, int coin,
            int diamond);
  void SetSongThumb(std::shared_ptr<Sprite> sprite);
  void SetCutStingEndState(bool cutStingOff);
  void SetCoin(int coin);
  void SetDiamond(int diamond);
  void SetExp(int exp);
  void AnimateAnalysis(bool show);
  void ShowNarrowButton(bool shown);
  void CountBar(int beatCount, int beatTotal, int jiucaiCount, int jiucaiTotal);
  void CountScore(int score, int combo);
  // Leaves for step two: that of a song, or that of a story's live stream. Only the first call counts.
  bool EnterStepTwo(bool story);
  void HideAfter(float delayTime);

 private:
  ON_CLICK("ExpandAnalysisBtn") void Expand() { AnimateAnalysis(true); }
  ON_CLICK("NarrowAnalysisBtn") void Narrow() { AnimateAnalysis(false); }
  // Each step of the result has its own.
  ON_CLICK("CompleteStepOnePanel/HomeBtn") void GoHome();
  ON_CLICK("RetryBtn") void Retry();
  ON_CLICK("NxtStepBtn") void Next();
  void StateExited(std::string_view state);
  Routine CountUp(Ref<Text> text, int target);
  Routine HideTrackLater(float delayTime);
  // One side's two bars and their words, yellow and blue, of which the result shows one.
  void FillBars(const std::vector<Ref<Text>>& texts, const std::vector<Ref<Image>>& bars, int count, int total);

  GameView& _view;
  Inject<IGlobalParametersModel> globalParameters;
  Inject<IRunModel> runModel;

  BIND_VIEW("CompleteStepOnePanel") Ref<Object> _completeStepOnePanel;
  BIND_VIEW("CompleteStepTwoPanel") Ref<Object> _completeStepTwoPanel;
  BIND_VIEW("StoryCompleteStepTwoPanel") Ref<Object> _storyCompleteStepTwoPanel;
  BIND_VIEW("StepOneSongThumbImg") Ref<Image> _stepOneSongThumbImg;
  BIND_VIEW("StepOneSongNameText") Ref<Text> _stepOneSongNameText;
  BIND_VIEW("StepOneSingerNameText") Ref<Text> _stepOneSingerNameText;
  BIND_VIEW("StepOneDifficultyText") Ref<Text> _stepOneDifficultyText;
  BIND_VIEW("StepOneEditionImg") Ref<Object> _stepOneEditionImg;
  BIND_VIEW("FullVerText") Ref<Object> _fullVerText;
  BIND_VIEW("PracticeVerText") Ref<Object> _practiceVerText;
  BIND_VIEW("StarSet") Ref<Object> _starSet;
  BIND_VIEW("CutStingOnImg") Ref<Object> _cutStingOnImg;
  BIND_VIEW("CutStingOffImg") Ref<Object> _cutStingOffImg;
  BIND_VIEW("StepOneBestScoreText") Ref<Text> _stepOneBestScoreText;
  BIND_VIEW("StepOneNewBestScoreText") Ref<Object> _stepOneNewBestScoreText;
  BIND_VIEW("StepOneComboLabelText") Ref<Object> _stepOneComboLabelText;
  BIND_VIEW("StepOneFullComboText") Ref<Object> _stepOneFullComboText;
  BIND_VIEW("StepOneHighestComboText") Ref<Text> _stepOneHighestComboText;
  BIND_VIEW("StepOneScoreText") Ref<Text> _stepOneScoreText;
  BIND_VIEW("StepOneComboText") Ref<Text> _stepOneComboText;
  BIND_VIEW("NxtStepBtn") Ref<Object> _nxtStepBtn;
  BIND_VIEW("StepOneGameData/CoinPart/CoinText") Ref<Text> _coinText;
  BIND_VIEW("StepOneGameData/DiamondPart/DiamondText") Ref<Text> _diamondText;
  BIND_VIEW("StepOneGameData/BPExpPart/expText") Ref<Text> _bpexpText;
  BIND_VIEWS("star_on1", "star_on2", "star_on3", "star_on4", "star_on5") std::vector<Ref<Object>> _stars;
  BIND_VIEWS("star_on1_combo", "star_on2_combo", "star_on3_combo", "star_on4_combo", "star_on5_combo")
  std::vector<Ref<Object>> _comboStars;
  // The hit rates' cards: yellow for a full combo, blue otherwise; the cubes' on the left, the targets' on the right.
  BIND_VIEWS("YellowLeftDataImg", "YellowRightDataImg") std::vector<Ref<Object>> _yellowCards;
  BIND_VIEWS("BlueLeftDataImg", "BlueRightDataImg") std::vector<Ref<Object>> _blueCards;
  BIND_VIEWS("YellowLeftText", "BlueLeftText") std::vector<Ref<Text>> _leftTexts;
  BIND_VIEWS("YellowRightText", "BlueRightText") std::vector<Ref<Text>> _rightTexts;
  BIND_VIEWS("YellowLeftBarImg", "BlueLeftBarImg") std::vector<Ref<Image>> _leftBars;
  BIND_VIEWS("YellowRightBarImg", "BlueRightBarImg") std::vector<Ref<Image>> _rightBars;
  BIND_VIEW("NarrowAnalysisBtn") Ref<Button> _narrowAnalysisBtn;
  Ref<Animator> _gameCompleteAnimator;
  bool hasCountScore = false;
  bool _analysisRaised = false;
  bool _stepTwoAsked = false, _stepTwoEntered = false;
};

// The result panel with its three steps, in this order: step one, step two, the story's.
Node GameCompleteTemplate(Node stepTwo, Node storyStepTwo);
std::shared_ptr<const AnimatorController> ResultAnimation();

}  // namespace marvolune
