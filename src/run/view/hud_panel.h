#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace marvolune {

class GameView;

// The five star markers of a song bar and their reached twins, in the order of the bar.
class StarMarkers : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;
  // Puts the markers at 20 %, 40 % ... 100 % of the bar's length.
  void Place();

  BIND_VIEWS("20per", "40per", "60per", "80per", "100per") std::vector<Ref<Object>> stars;
  BIND_VIEWS("20perComplete", "40perComplete", "60perComplete", "80perComplete", "100perComplete")
  std::vector<Ref<Object>> reached;
};
// Sets a bar of stars at `progress`, with its glow at the end of the fill.
void ShowStarBarProgress(Slider& bar, Object& glow, float progress);

// What the player sees while running: the song's progress and stars, the score, the combo and its milestones, the
// flash of a hit sting, the markers of missed cubes and the pop of a star's reward.
class HudPanel : public binder::ObjectParts {
 public:
  static constexpr float kProgressSliderEffectOffset = -25;
  static constexpr int kComboMilestones = 10;

  explicit HudPanel(GameView& view);
  BINDER_INJECT void BindParts() override;

  void ShowProgress(bool active);
  void SetProgress(float progress);
  void ReachStar(int index);
  void PlayRewardEffect(int count);
  void DisableRewardEffect();
  void ShowScore(bool active);
  void SetScore(std::string_view score);
  std::string_view Score() const;
  void ShowCombo(bool active);
  void SetCombo(int combo);
  void ShowFullComboAnim(bool active);
  void ShowComboMilestone(bool active, int index);
  void ShowDamaged(bool active);
  static void ShowMissIcon(bool active, Object& missIcon);
  static void MoveMissIcon(Vec3 cube, Object& missIcon);

 private:
  GameView& _view;
  BIND_VIEW("ProgressSlider") Ref<Slider> _progressSlider;
  BIND_VIEW("ProgressSlider/ProgressEffect") Ref<Object> _progressGlow;
  BIND_VIEW("GameScoreText") Ref<Text> _scoreText;
  BIND_VIEW("Combo") Ref<Object> _comboPanel;
  BIND_VIEW("ComboCount") Ref<Text> _comboText;
  BIND_VIEW("ComboAnim") Ref<Object> _comboAnimPanel;
  BIND_VIEW("Damaged") Ref<Object> _damagedImage;
  BIND_VIEW("Reward") Ref<Object> _rewardGo;
  BIND_VIEW("RewardText") Ref<Text> _rewardText;

  // The hundreds of a combo, from a hundred to a thousand.
  BIND_VIEWS("ComboCount1", "ComboCount2", "ComboCount3", "ComboCount4", "ComboCount5", "ComboCount6", "ComboCount7",
             "ComboCount8", "ComboCount9", "ComboCount10")
  std::vector<Ref<Object>> _comboCounts;

  StarMarkers _progressStars;
  Vec2 _rewardGoOri{0}, _scoreTextOri{0};
  RoutineHandle _hideReward;
};

// A song bar with its star markers, which starts empty.
Node StarBar(std::string name, float width);

// The parts of the HUD, in the order in which they are drawn.
Node ProgressSliderTemplate();
Node ScoreTemplate();
Node ComboTemplate();
std::vector<Node> ComboMilestonesTemplate();
Node DamagedTemplate();
Node RewardPopTemplate();

}  // namespace marvolune
