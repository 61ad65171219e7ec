/*
 * Runs the first page of a finished song's result: it fills in the song, stars and rewards, counts
 * the score up, raises the hit rates and hands over to step two. The Animator sets the pace:
 * leaving a named state reaches StateExited, which dispatches a signal or raises the rates, and
 * the numbers arrive through CountScore and CountBar. Fill writes zeros, so it belongs before the
 * counting. GameCompleteTemplate builds the nodes that the bindings, the clips and FadeDetail look
 * up by name, so a rename must be made in each of them.
 */
#include "run/view/result_step_one.h"

#include <fmt/format.h>

#include <cmath>

#include "app/rules/level_rules.h"
#include "app/state/run_model.h"
#include "catalogue/records/level.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "menu/language/global_parameters_model.h"
#include "run/view/game_view.h"
#include "run/view/result_share.h"
#include "run/view/view_parts.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

// Fill lights at most this many stars and StarSet builds as many slots. The header's two lists of
// star names must be as long, since Fill reads them with at(), which throws past the end.
constexpr int kStars = 5;
constexpr float kBarFillSeconds = 0.6f;

// The light of each difficulty, from easy to insane.
constexpr Color kDifficultyColors[] = {kit::color::kGreen, kit::color::kCyan, kit::color::kMagenta, kit::color::kGold,
                                       kit::color::kDanger};

// How the analysis panel opens and closes.
// A clip's sample is handed the object that plays it, whatever it holds, and finds the part it moves by name.
void FadeDetail(Object& animated, float seconds, float length, bool opening) {
  // The animated object is the whole result panel, so the part is looked up on each sample, and a
  // panel without one is left alone.
  const Ref<Object> detail = animated.FindBelow("AnalysisDetail");
  if (!detail) return;
  // The clamp keeps alpha between 0 and 1 for a time past the clip's end. When closing over 0.25
  // seconds, a sample at 0.125 gives 0.5, and so an alpha of 0.5.
  const float shown = std::clamp(seconds / length, 0.0f, 1.0f);
  // Opening switches the part on from the first sample, at alpha 0. Closing keeps it on until
  // shown reaches 1, or it would vanish before its fade was seen.
  detail->SetActive(opening || shown < 1);
  if (const Ref<CanvasGroup> group = detail->Get<CanvasGroup>()) group->alpha = opening ? shown : 1 - shown;
}

}  // namespace

std::string HitRateText(int count, int total, std::string_view none) {
  // Nothing to hit is told apart from nothing hit: a total of 0 gives the caller's words, while 0
  // of 200 reads as 0%.
  if (total == 0) return std::string(none);
  const int whole = std::max(total, 1);
  const float rate = static_cast<float>(count) / static_cast<float>(whole);
  // Rounding down keeps 100% for a full hit: 199 of 200 is 99.5, which becomes 99, where rounding
  // to the nearest would give 100.
  return fmt::format("{} ({})", Percent(std::floor(rate * 100)), Fraction(count, whole));
}

void RunSceneParts::BindParts() { BINDER_PROLOGUE(); }

ResultStepOne::ResultStepOne(GameView& view) : ObjectParts(view), _view(view) {}

void ResultStepOne::BindParts() {
  // The prologue comes first, because the lines after it use bound parts. The panel then starts
  // hidden, with its stars off and its chevron quiet, whatever the template left on.
  BINDER_PROLOGUE();
  object->SetActive(false);
  _gameCompleteAnimator = object->Get<Animator>();
  _starSet->SetActive(false);
  ShowNarrowButton(false);
  Listen(_gameCompleteAnimator->stateExited, [this](std::string_view state, int) { StateExited(state); });
}

// Switching plays the result's animation from its start, and lets the score count again.
void ResultStepOne::SetPanelActive(bool active) {
  object->SetActive(active);
  // Turning the animator off and on again is what starts it over. Clearing _analysisRaised lets
  // the hit rates rise by themselves once more on this showing; the step two flags are left as
  // they are.
  _gameCompleteAnimator->SetEnabled(false);
  hasCountScore = false;
  _analysisRaised = false;
  _gameCompleteAnimator->SetEnabled(true);
  // The score and the combo count up from the moment the result shows, whatever its animation does meanwhile.
  if (active && !std::exchange(hasCountScore, true)) _view.requestCountScore.Dispatch();
}

void ResultStepOne::Fill(const Level& level, int star, bool isNewScore, int bestScore, bool isFullCombo, int bestCombo,
                         int coin, int diamond) {
  _stepOneSongNameText->SetText(level.title);
  _stepOneSingerNameText->SetText(level.artist);
  _starSet->SetActive(true);
  // Stars are only lit here, not put out, and the template builds them unlit. A full combo picks
  // the other set: 3 stars then light star_on1_combo to star_on3_combo. A count of 0 or less
  // lights none.
  for (int i = 0; i < std::min(star, kStars); ++i) (isFullCombo ? _comboStars : _stars).at(i)->SetActive(true);
  _stepOneNewBestScoreText->SetActive(isNewScore);
  _stepOneBestScoreText->object.SetActive(!isNewScore);
  // The label's words come from Translate alone, and the number goes into globalParameters before
  // that call. Keep this order, here and for the best combo below.
  globalParameters->BestScore = bestScore;
  _stepOneBestScoreText->SetText(Translate("GameCanvas/GameCanvas_Best"));
  // The score and the combo wait at 0 for CountScore, so a Fill made after the counting would wipe
  // both out.
  _stepOneScoreText->SetText("0");
  _stepOneComboLabelText->SetActive(!isFullCombo);
  _stepOneFullComboText->SetActive(isFullCombo);
  _stepOneComboText->SetText("0");
  globalParameters->bestCombo = bestCombo;
  _stepOneHighestComboText->SetText(Translate("GameCanvas/GameCanvas_Highest"));
  for (const Ref<Object>& card : _yellowCards) card->SetActive(isFullCombo);
  for (const Ref<Object>& card : _blueCards) card->SetActive(!isFullCombo);
  // The box holds both edition tags. It goes off as a whole for a song without an edition;
  // otherwise the two lines below pick the tag.
  _stepOneEditionImg->SetActive(level.edition != Edition::None);
  _fullVerText->SetActive(level.edition == Edition::FullVer);
  _practiceVerText->SetActive(level.edition == Edition::PracticeVer);
  _stepOneDifficultyText->SetText(Translate(ToDiffcultStr(level.difficulty)));
  const auto difficulty = static_cast<size_t>(level.difficulty);
  // The difficulty is the table's index, so the colours must keep the enum's order. A value
  // outside the table leaves the text's colour alone; a negative one turns into a huge size_t and
  // fails the same test.
  if (difficulty < std::size(kDifficultyColors)) _stepOneDifficultyText->color = kDifficultyColors[difficulty];
  SetCoin(coin);
  SetDiamond(diamond);
}

void ResultStepOne::SetSongThumb(std::shared_ptr<Sprite> sprite) { _stepOneSongThumbImg->sprite = std::move(sprite); }

void ResultStepOne::SetCutStingEndState(bool cutStingOff) {
  _cutStingOffImg->SetActive(cutStingOff);
  _cutStingOnImg->SetActive(!cutStingOff);
}

void ResultStepOne::SetCoin(int coin) { _coinText->SetText("+" + Grouped(coin)); }

void ResultStepOne::SetDiamond(int diamond) { _diamondText->SetText("+" + Grouped(diamond)); }

void ResultStepOne::SetExp(int exp) { _bpexpText->SetText("+" + Grouped(exp)); }

// The player's taps and the rise that StateExited starts both come through here. The trigger's
// name must match an .on in ResultAnimation. The chevron changes at once, without waiting for the
// clip.
void ResultStepOne::AnimateAnalysis(bool show) {
  _gameCompleteAnimator->SetTrigger(show ? "UpAnalysisPanel" : "DownAnalysisPanel");
  ShowNarrowButton(show);
}

// The chevron that lowers the hit rates shows only while they are up: below, it would be a button that does nothing.
// It keeps its place, so that the heading beside it stays put.
void ResultStepOne::ShowNarrowButton(bool shown) {
  _narrowAnalysisBtn->SetInteractable(shown);
  for (const Ref<Object>& child : _narrowAnalysisBtn->object.Children()) child->SetActive(shown);
}

void ResultStepOne::FillBars(const std::vector<Ref<Text>>& texts, const std::vector<Ref<Image>>& bars, int count,
                             int total) {
  // A total of 0 is taken as 1 to avoid dividing by zero, and with a count of 0 the bars stay
  // empty. 150 of 200 fills them to 0.75.
  const float rate = static_cast<float>(count) / static_cast<float>(std::max(total, 1));
  for (const Ref<Text>& text : texts) text->SetText(HitRateText(count, total, Translate("GameCanvas/NoTargets")));
  // Both colours are filled alike, as Fill chooses which cards are visible. Each bar drops to
  // empty first, so every call replays the filling.
  for (const Ref<Image>& bar : bars) {
    bar->fillAmount = 0;
    tween::To(*bar, &Image::fillAmount, rate, kBarFillSeconds).Eased(Ease::OutCubic);
  }
}

void ResultStepOne::CountBar(int beatCount, int beatTotal, int jiucaiCount, int jiucaiTotal) {
  // The beat counts go to the left and the jiucai counts to the right, the sides that the template
  // labels as cubes and targets.
  FillBars(_leftTexts, _leftBars, beatCount, beatTotal);
  FillBars(_rightTexts, _rightBars, jiucaiCount, jiucaiTotal);
}

void ResultStepOne::CountScore(int score, int combo) {
  // Each number has its own routine over the same kCountSeconds, so a score of 250,000 and a combo
  // of 300 land together.
  StartRoutine(CountUp(_stepOneScoreText, score));
  StartRoutine(CountUp(_stepOneComboText, combo));
}

// Whole numbers on the way never pass the target, and the first frame shows 0.
Routine ResultStepOne::CountUp(Ref<Text> text, int target) {
  float elapsed = 0;
  while (elapsed < kCountSeconds) {
    const float share = std::clamp(elapsed / kCountSeconds, 0.0f, 1.0f);
    // With a target of 1,000, a frame at 0.25 seconds has a share of 0.5 and shows 500.
    text->SetText(Grouped(static_cast<int>(std::floor(share * static_cast<float>(target)))));
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  // The loop can end without having shown the target, and a float holds whole numbers exactly only
  // up to 16,777,216, so the integer itself is written last.
  text->SetText(Grouped(target));
  co_await NextFrame();
}

bool ResultStepOne::EnterStepTwo(bool story) {
  // Nothing here clears this flag, not even SetPanelActive, so step two is entered once in the
  // life of this object. The result tells the caller whether this call was the one.
  if (std::exchange(_stepTwoEntered, true)) return false;
  if (story) {
    _completeStepTwoPanel->SetActive(false);
    _storyCompleteStepTwoPanel->SetActive(true);
  } else {
    _completeStepTwoPanel->SetActive(true);
  }
  _view.nxtStepComplete.Dispatch();
  // The panel is switched on before the trigger, so that StepTwoEnter has a visible StepTwoBody to
  // scale. Step one is left on here; HideAfter puts it away.
  _gameCompleteAnimator->SetTrigger("CompleteStepTwoShow");
  return true;
}

void ResultStepOne::HideAfter(float delayTime) { StartRoutine(HideTrackLater(delayTime)); }

Routine ResultStepOne::HideTrackLater(float delayTime) {
  // StepTwoEnter takes 0.4 seconds, so a shorter delay would take step one away while step two is
  // still growing.
  co_await Seconds(delayTime);
  // The screen stands in the scene's canvas group, whose parent is the root of the scene's context.
  const Ref<Object> sceneRoot = _view.object.Parent()->Parent();
  Log("aprent: {}", sceneRoot->name);
  // Bound on the spot and dropped when the routine ends. The binding starts from the scene's root,
  // because the track and the background are looked up below it, not below the view.
  RunSceneParts scene;
  scene.BindTo(sceneRoot);
  scene.track->SetActive(false);
  scene.background->SetActive(false);
  _completeStepOnePanel->SetActive(false);
}

void ResultStepOne::StateExited(std::string_view state) {
  // The names are those of clips in ResultAnimation; one renamed there would leave its branch
  // silent. The bars are asked for as the rise ends, so they fill in full view, and each further
  // rise asks again.
  if (state == "AnalysisUpAnim") {
    _view.requestCountBar.Dispatch();
  } else if (state == "NxtBtnEnter") {
    _view.christmasSoundSignal.Dispatch();
    // The hit rates rise by themselves once the result has come in; the player may lower them again.
    if (!std::exchange(_analysisRaised, true)) AnimateAnalysis(true);
  }
}

void ResultStepOne::GoHome() {
  // Both ways out report first and leave second, so the report takes the level as it stands at the
  // tap.
  AnalyticsHelper::ReportLevelEndGoHome(runModel->level);
  _view.GoHome();
}

void ResultStepOne::Retry() {
  AnalyticsHelper::ReportLevelEndRetry(runModel->level);
  _view.restartSignal.Dispatch();
}

// A second tap would ask twice: the button goes quiet after the first.
void ResultStepOne::Next() {
  if (std::exchange(_stepTwoAsked, true)) return;
  // The flag above already blocks a second request, so a missing Button is no obstacle. The signal
  // only asks: the page changes when EnterStepTwo is called.
  if (const Ref<Button> button = _nxtStepBtn->Get<Button>()) button->SetInteractable(false);
  _view.StepTwoSignal.Dispatch();
}

std::shared_ptr<const AnimatorController> ResultAnimation() {
  auto fade = [](const char* name, float length, bool opening) {
    AnimationClip clip{name, length};
    // The sampler keeps its own copies of length and opening, since it runs after this lambda has
    // returned.
    clip.sample = [length, opening](Object& animated, float seconds) {
      FadeDetail(animated, seconds, length, opening);
    };
    return clip;
  };
  auto idle = [](const char* name) { return AnimationClip{name, 1, true}; };
  // Zero width and height hide the button without switching it off. StepOneEnter and NumberFade
  // both pin it at this scale, and NxtBtnEnter grows it from there.
  constexpr Vec3 hidden{0, 0, 1};
  AnimatorController::Layer layer{.name = "Result"};
  layer.states = {
      // The song, its stars and its counting numbers come in together; the way on waits until they have landed.
      AnimationClip{"StepOneEnter", 0.45f}
          .Scale("SongData", {{0, Vec3(0.9f)}, {0.45f, Vec3(1), Ease::OutBack}})
          .Scale("ScoreArea", {{0, Vec3(0.6f, 0.6f, 1)}, {0.45f, Vec3(1), Ease::OutBack}})
          .Scale("StarSet", {{0, Vec3(0.4f, 0.4f, 1)}, {0.45f, Vec3(1), Ease::OutBack}})
          .Scale("NxtStepBtn", {{0, hidden}, {0.45f, hidden}}),
      AnimationClip{"NumberFade", 0.3f}.Scale("NxtStepBtn", {{0, hidden}, {0.3f, hidden}}),
      AnimationClip{"NxtBtnEnter", 0.35f}.Scale("NxtStepBtn", {{0, Vec3(0, 0, 1)}, {0.35f, Vec3(1), Ease::OutBack}}),
      idle("StepOneIdle"),
      fade("AnalysisUpAnim", 0.3f, true),
      idle("AnalysisUp"),
      fade("AnalysisDownAnim", 0.25f, false),
      AnimationClip{"StepTwoEnter", 0.4f}.Scale("StepTwoBody",
                                                {{0, Vec3(0.92f, 0.92f, 1)}, {0.4f, Vec3(1), Ease::OutBack}}),
      idle("StepTwoIdle"),
  };
  // Entries with .on wait for a trigger from AnimateAnalysis or EnterStepTwo; the rest lead from a
  // clip to its successor. Lowering the rates ends in StepOneIdle, past NxtBtnEnter, so the sound
  // and the automatic rise do not come round again.
  layer.transitions = {
      {.from = "", .to = "StepTwoEnter", .on = "CompleteStepTwoShow"},
      {.from = "", .to = "AnalysisUpAnim", .on = "UpAnalysisPanel"},
      {.from = "", .to = "AnalysisDownAnim", .on = "DownAnalysisPanel"},
      {.from = "StepOneEnter", .to = "NumberFade"},
      {.from = "NumberFade", .to = "NxtBtnEnter"},
      {.from = "NxtBtnEnter", .to = "StepOneIdle"},
      {.from = "AnalysisUpAnim", .to = "AnalysisUp"},
      {.from = "AnalysisDownAnim", .to = "StepOneIdle"},
      {.from = "StepTwoEnter", .to = "StepTwoIdle"},
  };
  auto controller = std::make_shared<AnimatorController>();
  controller->layers.push_back(std::move(layer));
  return controller;
}

}  // namespace marvolune

namespace marvolune {
namespace {

Node StarSet() {
  using namespace kit;
  Node row = Row("StarSet", {}, {.gap = space::kS});
  // Numbered from 1 to match the bound names, while Fill counts from 0, so its index 0 is
  // star_on1. Each slot stacks a faint star under a gold one and a glowing combo one, both off
  // until Fill lights one of them.
  for (int i = 1; i <= kStars; ++i) {
    row.Add(Node("Slot", {kit::Icon("Empty", marvolune::Icon::Star, 72, color::kFaint),
                          kit::Icon(fmt::format("star_on{}", i), marvolune::Icon::GoldStar, 88).Inactive(),
                          Node(fmt::format("star_on{}_combo", i),
                               {Shape("Glow", surface::Glow(color::kMagenta.WithAlpha(0.55f), 24)).Stretch(),
                                kit::Icon(marvolune::Icon::GoldStar, 92)})
                              .Stretch()
                              .Inactive()})
                .Size(92, 92));
  }
  return row;
}

// One hit rate: a label, its bar and its words. Yellow for a full combo, blue otherwise.
Node RateCard(const char* colour, const char* side, const char* term, const BoxStyle& fill) {
  using namespace kit;
  // The names are put together from colour and side: Blue and Left give BlueLeftBarImg for the
  // fill, BlueLeftText for the words and BlueLeftDataImg for the card, as the header's bindings
  // spell them.
  Node bar =
      ProgressBar(fmt::format("{}{}Bar", colour, side), fmt::format("{}{}BarImg", colour, side), space::kS, fill);
  return On(surface::kWell, Column(fmt::format("{}{}DataImg", colour, side),
                                   {Label("Kind", Term(term), type::kNote), bar,
                                    Label(fmt::format("{}{}Text", colour, side), "", type::kLabel)},
                                   {.gap = space::kXs, .padding = Insets::All(space::kS)}));
}

}  // namespace

Node GameCompleteTemplate(Node stepTwo, Node storyStepTwo) {
  using namespace kit;
  Node edition =
      Node("StepOneEditionImg", {kit::Tag("FullVerText", Term("GameCanvas/FullVersion"), color::kMagenta),
                                 kit::Tag("PracticeVerText", Term("GameCanvas/PracticeVersion"), color::kViolet)})
          .Size(120, space::kL)
          .Inactive();
  Node words = Column({Label("StepOneSongNameText", kit::Words::Name(), type::kHeading.Left()),
                       Label("StepOneSingerNameText", kit::Words::Name(), type::kNote.Left()),
                       Row({Label("StepOneDifficultyText", {}, type::kTag.Sized(24)), edition,
                            kit::Icon("StepOneDiffucultImg", marvolune::Icon::Flame, size::kIconS, color::kMagenta)},
                           {.gap = space::kXs, .justify = Justify::Start})},
                      {.gap = 2});
  // In the card's row, so that it keeps inside the card's edge.
  Node share = ShareButtonTemplate();
  Node songData =
      On(surface::kCard,
         Node("SongData",
              {Row("DataPanel", {Thumbnail("StepOneSongThumbImg", size::kCell - space::kM), Grow(words), share},
                   {.gap = space::kS, .padding = Insets::All(space::kS)})
                   .Stretch()}))
          .Height(size::kCell);
  Node score = Column("ScoreArea",
                      {Label("StepOneScoreText", "0", type::kHero),
                       Row({kit::Tag("StepOneNewBestScoreText", Term("GameCanvas/NewBest"), color::kGold).Inactive(),
                            Label("StepOneBestScoreText", {}, type::kNote)})},
                      {.gap = 0});
  Node combo = Row(
      "ComboArea",
      {Column({Label("StepOneComboLabelText", Term("GameCanvas/MaxCombo"), type::kTag.Tinted(color::kMuted)),
               Label("StepOneFullComboText", Term("GameCanvas/FullCombo"), type::kTag.Tinted(color::kGold)).Inactive(),
               Label("StepOneComboText", "0", type::kTitle)},
              {.gap = 0}),
       Gap(space::kXl),
       Column({kit::Icon("CutStingOnImg", marvolune::Icon::StingProp, size::kIconM),
               Node("CutStingOffImg", {kit::Icon(marvolune::Icon::StingProp, size::kIconM, color::kFaint),
                                       kit::Icon(marvolune::Icon::Close, size::kIconS, color::kDanger)})
                   .Size(size::kIconM, size::kIconM)
                   .Inactive(),
               Label("StepOneHighestComboText", {}, type::kNote)},
              {.gap = space::kXs})});
  // All four cards are built, and Fill turns one colour's pair on and the other's off. The
  // CanvasGroup gives FadeDetail an alpha to move; without it the panel would pop in and out.
  Node detail = Row("AnalysisDetail",
                    {Grow(RateCard("Blue", "Left", "GameCanvas/HitCubes", surface::kProgress)),
                     Grow(RateCard("Blue", "Right", "GameCanvas/HitTargets", surface::kProgress)),
                     Grow(RateCard("Yellow", "Left", "GameCanvas/HitCubes", surface::kReward).Inactive()),
                     Grow(RateCard("Yellow", "Right", "GameCanvas/HitTargets", surface::kReward).Inactive())},
                    {.gap = space::kS})
                    .With<CanvasGroup>()
                    .Inactive();
  // The two buttons sit in the heading, outside the detail, so that the rates can be raised while
  // the detail is switched off.
  Node analysis = Column("AnalysisPanel",
                         {Row({QuietButton("ExpandAnalysisBtn", marvolune::Icon::Stats, color::kCyan),
                               Label("AnalysisLabel", Term("GameCanvas/HitRates"), type::kLabel.Tinted(color::kMuted)),
                               QuietButton("NarrowAnalysisBtn", marvolune::Icon::Up, color::kMuted)}),
                          detail},
                         {.gap = space::kXs});
  auto reward = [](const char* part, marvolune::Icon icon, const char* text) {
    return Row(part, {kit::Icon(icon, size::kIconM), Label(text, "+0", type::kNumber.Tinted(color::kGold))},
               {.gap = space::kXs});
  };
  // Step two's offer buttons also hold a CoinText and a DiamondText, so the bindings reach these
  // through StepOneGameData and the part's name.
  Node rewards =
      On(surface::kCard, Node("StepOneGameData",
                              {Node("DataPanel", {Row("RewardPart",
                                                      {reward("CoinPart", marvolune::Icon::Coin, "CoinText"),
                                                       reward("DiamondPart", marvolune::Icon::Diamond, "DiamondText"),
                                                       reward("BPExpPart", marvolune::Icon::Experience, "expText")},
                                                      {.gap = space::kXl})
                                                      .Stretch()})
                                   .Stretch()}))
          .Height(size::kControlM);
  Node buttons =
      Row("StepOneButtons",
          {IconButton("HomeBtn", marvolune::Icon::Home, Tone::Secondary, Scale::Large),
           IconButton("RetryBtn", marvolune::Icon::Restart, Tone::Secondary, Scale::Large),
           Grow(PrimaryButton("NxtStepBtn", Term("GameCanvas/Next"), {marvolune::Icon::Next, Scale::Large}))},
          {.gap = space::kS});
  // The spacer takes the free height and so presses the rewards and the buttons to the bottom.
  Node body = Column("StepOneBody",
                     {Label("ResultTitle", Term("GameCanvas/Cleared"), type::kTitle), songData, StarSet(), score, combo,
                      analysis, Spacer(), rewards, buttons},
                     {.gap = space::kM, .padding = {space::kMargin, space::kXl, space::kMargin, space::kXl}});
  Node stepOne = Layer("CompleteStepOnePanel", {Backdrop(), Page("Page", {body.Stretch()})});
  // The Animator sits on this outer node, where BindParts fetches it and from where its clips can
  // reach into step one and step two alike.
  return Layer("GameComplete", {stepOne, stepTwo, storyStepTwo})
      .With<Animator>([](Animator& animator) { animator.SetController(ResultAnimation()); })
      .Inactive();
}

}  // namespace marvolune
