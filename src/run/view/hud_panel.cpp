#include "run/view/hud_panel.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/locale/numbers.h"
#include "engine/render/camera.h"
#include "engine/ui/reading_mirror.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "level/level_signals.h"
#include "run/view/game_view.h"
#include "run/view/view_parts.h"

namespace marvolune {
namespace {

constexpr const char* kStarNames[] = {"20per", "40per", "60per", "80per", "100per"};
constexpr int kStars = 5;
constexpr float kRunSlide = 600;  // the bar comes down and the combo in from the left as the run starts
constexpr float kBarWidth = 460;

// The reward pop grows, stays and shrinks, and is then put away.
constexpr float kRewardGrow = 0.12f, kRewardStay = 0.93f, kRewardShrink = 0.15f;
constexpr double kRewardSeconds = 1.2;

// A missed cube's marker flies this far down the track, growing as it goes.
constexpr float kMissFlight = 5;
constexpr float kMissSeconds = 0.35f;
constexpr Vec3 kMissIconInitScale{0.5f, 0.5f, 1}, kMissIconEndScale{1, 1, 1};

}  // namespace

void StarMarkers::BindParts() { BINDER_PROLOGUE(); }

void StarMarkers::Place() {
  const float width = object->Rectangle().Size().x, forward = ReadingMirror::Forward(*object);
  auto place = [width, forward](const std::vector<Ref<Object>>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      list[i]->Rectangle().SetAnchoredPosition({forward * (width / kStars * static_cast<float>(i + 1) - width / 2), 0});
    }
  };
  place(stars);
  place(reached);
}

HudPanel::HudPanel(GameView& view) : ObjectParts(view), _view(view) {}

void HudPanel::BindParts() {
  BINDER_PROLOGUE();
  _rewardGoOri = _rewardGo->Rectangle().AnchoredPosition();
  DisableRewardEffect();
  _scoreTextOri = _scoreText->Rectangle().AnchoredPosition();
  _progressStars.BindTo(_progressSlider->object);
  _progressStars.Place();
}

void HudPanel::ShowProgress(bool active) { _progressSlider->object.SetActive(active); }

void ShowStarBarProgress(Slider& bar, Object& glow, float progress) {
  bar.SetValueSilently(progress);
  // From the bar's middle, along the way that it fills.
  const float along = bar.Rectangle().Size().x * (progress - 0.5f) + HudPanel::kProgressSliderEffectOffset;
  glow.Rectangle().SetAnchoredPosition({ReadingMirror::Forward(glow) * along, glow.Rectangle().AnchoredPosition().y});
}

void HudPanel::SetProgress(float progress) { ShowStarBarProgress(*_progressSlider, *_progressGlow, progress); }

void HudPanel::ReachStar(int index) {
  if (index < 0) return;
  if (index < static_cast<int>(_progressStars.stars.size())) _progressStars.stars[index]->SetActive(false);
  if (index < static_cast<int>(_progressStars.reached.size())) _progressStars.reached[index]->SetActive(true);
}

void HudPanel::PlayRewardEffect(int count) {
  _rewardGo->Rectangle().SetAnchoredPosition(_rewardGoOri);
  _rewardText->SetText("+" + Grouped(count));
  Object& pop = _rewardText->object;
  tween::KillAll(pop);
  pop.SetLocalScale(Vec3(0, 0, 1));
  // Both at once: the shrink reads its start when its delay is over, and no tween is made later in the run.
  tween::Scale(pop, 1, kRewardGrow);
  tween::Scale(pop, Vec3(0, 0, 1), kRewardShrink).Delayed(kRewardGrow + kRewardStay);
  _hideReward.Stop();
  _hideReward = CallAfter(kRewardSeconds, &HudPanel::DisableRewardEffect);
}

void HudPanel::DisableRewardEffect() { _rewardGo->Rectangle().SetAnchoredPosition(kUiDeActivePosition); }

// The floating rewards rise from the score, and go with it.
void HudPanel::ShowScore(bool active) {
  _scoreText->Rectangle().SetAnchoredPosition(active ? _scoreTextOri : kUiDeActivePosition);
  if (!active) {
    _hideReward.Stop();
    DisableRewardEffect();
  }
}

void HudPanel::SetScore(std::string_view score) { _scoreText->SetText(score); }

std::string_view HudPanel::Score() const { return _scoreText->GetText(); }

void HudPanel::ShowCombo(bool active) { _comboPanel->SetActive(active); }

void HudPanel::SetCombo(int combo) { _comboText->SetText(Times(combo)); }

void HudPanel::ShowFullComboAnim(bool active) { _comboAnimPanel->SetActive(active); }

// Only whole hundreds up to a thousand have a panel; showing one again plays it from its start.
void HudPanel::ShowComboMilestone(bool active, int index) {
  if (index <= 0 || index % 100 != 0 || index / 100 > kComboMilestones) return;
  const Ref<Object>& panel = _comboCounts.at(index / 100 - 1);
  panel->SetActive(false);
  if (active) panel->SetActive(true);
}

void HudPanel::ShowDamaged(bool active) { _damagedImage->SetActive(active); }

void HudPanel::ShowMissIcon(bool active, Object& missIcon) { missIcon.SetActive(active); }

void HudPanel::MoveMissIcon(Vec3 cube, Object& missIcon) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 from = camera->WorldToScreen(cube);
  const Vec3 to = camera->WorldToScreen(cube + Vec3(0, 0, kMissFlight));
  missIcon.SetPosition({from.x, from.y, 0});
  tween::Move(missIcon, {to.x, to.y, 0}, kMissSeconds);
  missIcon.SetLocalScale(kMissIconInitScale);
  tween::Scale(missIcon, kMissIconEndScale, kMissSeconds);
}

Node StarBar(std::string name, float width) {
  using namespace kit;
  constexpr float kBarHeight = 18;
  // The fill's own set-up hands it to the bar's, which runs after it: a template sets up what lies below first.
  auto madeFill = std::make_shared<Ref<RectTransform>>();
  Node fill = Shape("Fill", surface::kProgress).Stretch(Insets::All(3)).Setup([madeFill](Object& made) {
    *madeFill = made.Rectangle();
  });
  Node track = Shape("Track", surface::Rounded(surface::kWell, radius::kRound)).Add(fill).Stretch();
  Node glow = Shape("ProgressEffect", surface::Glow(color::kCyan.WithAlpha(0.8f), 18))
                  .Size(50, 28)
                  .Anchor(anchor::kCentre, {HudPanel::kProgressSliderEffectOffset - width / 2, 0});
  Node slider = Node(std::move(name), {track, glow}).Size(width, kBarHeight);
  for (const char* star : kStarNames) {
    slider.Add(kit::Icon(star, marvolune::Icon::Star, size::kIconS, color::kFaint));
    slider.Add(kit::Icon(std::string(star) + "Complete", marvolune::Icon::GoldStar, size::kIconM).Inactive());
  }
  return slider.With<Slider>([madeFill](Slider& bar) {
    bar.fill = *madeFill;
    bar.SetInteractable(false);
    bar.SetValueSilently(0);
  });
}

Node ProgressSliderTemplate() {
  using namespace kit;
  return StarBar("ProgressSlider", kBarWidth)
      .Anchor(anchor::kTop, {0, -(space::kMargin + size::kControlS / 2 - 9) + kRunSlide});
}

Node ScoreTemplate() {
  using namespace kit;
  // In the top corner, clear of the runner and of the sky's centrepiece.
  return Label("GameScoreText", "0", type::kHero.Sized(64).Shadowed().Right())
      .Width(size::kPageWidth / 2)
      .Anchor(anchor::kTopRight, {-space::kMargin, -(space::kMargin + size::kControlS + space::kS)});
}

Node ComboTemplate() {
  using namespace kit;
  Node combo = Column("Combo",
                      {Label("ComboLabel", Term("GameCanvas/Combo"), type::kTag.Tinted(color::kMagenta).Shadowed()),
                       Label("ComboCount", Times(0), type::kTitle.Shadowed())},
                      {.gap = 0})
                   .Width(200)
                   .Anchor(anchor::kLeft, {space::kMargin - kRunSlide, 260});
  return combo;
}

std::vector<Node> ComboMilestonesTemplate() {
  using namespace kit;
  std::vector<Node> panels;
  // Below the runner's feet, so that its victory pose stands clear of the banner and its rays.
  panels.push_back(EaseIn(Column("ComboAnim",
                                 {Rays("Rays", 320, color::kGold),
                                  Label("FullComboText", Term("GameCanvas/FullCombo"),
                                        type::kHero.Sized(72).Tinted(color::kGold).Glowing(color::kMagenta))},
                                 {.gap = 0})
                              .Anchor(anchor::kCentre, {0, -230})
                              .Inactive()));
  // The hundreds above the word for a combo, which every language has.
  for (int i = 1; i <= HudPanel::kComboMilestones; ++i) {
    panels.push_back(EaseIn(
        Column(fmt::format("ComboCount{}", i),
               {Label("Count", Grouped(i * 100), type::kHero.Sized(64).Tinted(color::kCyan).Glowing(color::kMagenta)),
                Label("Word", Term("GameCanvas/Combo"), type::kTitle.Tinted(color::kCyan).Glowing(color::kMagenta))},
               {.gap = 0})
            .Width(size::kPageWidth)
            .Anchor(anchor::kCentre, {0, 380})
            .Inactive()));
  }
  return panels;
}

Node DamagedTemplate() {
  using namespace kit;
  const BoxStyle vignette{.corners = 0,
                          .outline = color::kDanger.WithAlpha(0.9f),
                          .outlineWidth = 14,
                          .halo = {.paint = color::kDanger.WithAlpha(0.8f), .blur = 160, .hollow = true}};
  return Shape("Damaged", vignette).Stretch().Inactive();
}

Node RewardPopTemplate() {
  using namespace kit;
  return Node("Reward", {Rays("Rays", 260), Label("RewardText", "+0", type::kHero.Tinted(color::kGold).Shadowed())})
      .Size(300, 160)
      .Anchor(anchor::kCentre, {0, -60});
}

}  // namespace marvolune
