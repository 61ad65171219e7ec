/*
 * Drives the run's screen through its states at two screen sizes and takes a picture of each. A
 * state is made by calling the view as the run would, letting time pass so that slides and counts
 * get under way or settle, and then calling Take, which checks the words on show before it draws.
 * Where the view asks for something through a signal, the test listens and answers in the run's
 * place.
 */
#include <filesystem>

#include "catalogue/records/level.h"
#include "engine/locale/locale.h"
#include "engine/render/texture.h"
#include "engine/ui/canvases.h"
#include "engine/ui/text.h"
#include "kit/theme.h"
#include "level/level_signals.h"
#include "run/run_loading.h"
#include "run/view/game_view_fixture.h"
#include "run/view/live_view.h"

// The run's screen in each of its states, on a phone and on a tablet. With MARVOLUNE_PICTURES set, each state leaves
// a picture there.
namespace marvolune {
namespace {

class GameCanvasPictures : public GameViewTest, public Owner, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override {
    // The size goes in before the base SetUp, which boots the root and opens the stage.
    options.size = {GetParam().first, GetParam().second};
    GameViewTest::SetUp();
  }

  // No words cut short or off the screen, in what shows now.
  void ExpectWholeTexts(const std::string& state) {
    const Rect screen{{0, 0}, Vec2(GetParam().first, GetParam().second)};
    for (const Canvases::Shown& shown : Engine::Get<Canvases>().Collect()) {
      const auto* text = dynamic_cast<const Text*>(shown.graphic);
      if (!text || text->GetText().empty()) continue;
      const Rect rect = text->Rectangle().WorldRect();
      // What waits off the screen to slide in is out of sight; what shows must show whole.
      if (rect.Max().x <= 0 || rect.min.x >= screen.Max().x || rect.Max().y <= 0 || rect.min.y >= screen.Max().y)
        continue;
      EXPECT_FALSE(text->Layout().overflows) << state << ": " << text->object.Path();
      // A text that is partly in sight is still measured, and fails here. On a phone 540 wide, one
      // from x 530 to 600 fails, while one that starts at 540 was skipped above.
      EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.Max())) << state << ": " << text->object.Path();
    }
  }

  void Take(const std::string& state) {
    ExpectWholeTexts(state);
    // The width tells the two devices' pictures apart, as in run-ready-540 and run-ready-768.
    Picture(fmt::format("run-{}-{}", state, GetParam().first));
  }
};

TEST_P(GameCanvasPictures, EveryStateShowsWholeWords) {
  view->UpdateGameLoadingPanelActive(true);
  view->UpdateLoadGameProgress("Loading song data...42%");
  RunFor(0.5);
  Take("loading");
  view->ActiveRetryPanel(true);
  view->ActiveLoadCloseBtn(true);
  RunFor(0.3);
  Take("loading-error");

  view->UpdateGameLoadingPanelActive(false);
  view->UpdateLevelInfo("Glass Comet", "HARD", kit::color::kMagenta);
  view->SetCutStingItemNums(3);
  view->UpdateScoreTextActive(false);
  RunFor(0.5);
  Take("ready");

  // False brings the slide panel in and true sends it back. Both take time, hence the wait after
  // each call.
  view->MoveSlidePanel(false);
  view->SetCoinAreaNums(12480);
  view->SetAdsGetPropBtnActive(2);
  RunFor(0.6);
  Take("prop-store");
  view->MoveSlidePanel(true);
  RunFor(0.6);

  view->GameStartMovePanel();
  view->UpdateScoreTextActive(true);
  view->UpdateComboPanel(true);
  view->UpdateCutStingNumPanel(true);
  view->SetCutStingStateItemNums(3);
  view->UpdateBeginnerPanel(false);
  RunFor(0.6);
  view->UpdateGameRuntimeProgress(0.47f);
  view->ChangeStatImage(0);
  view->ChangeStatImage(1);
  view->UpdateScoreText("128,450");
  view->UpdateComboText(64);
  view->PlayRewardEffect(30);
  // Short enough to catch the reward pop while it is out; later it goes back to its place off the
  // screen.
  RunFor(0.25);
  Take("hud");

  view->UpdateRevivePanelActive(true);
  view->UpdateReviveBtnActive(true);
  view->UpdateReviveProgressSlider(2, 0.47f);
  // The seconds left round up and the circle shows their share: 3.4 of 5 reads 4, with 0.68 of the
  // circle filled.
  view->UpdateResumeCoolTime(3.4f, 5);
  RunFor(0.6);
  Take("revive");
  view->UpdateRevivePanelActive(false);

  // The run hides its HUD as the result comes in.
  view->UpdateProgressSliderActive(false);
  view->UpdateComboPanel(false);
  view->UpdateScoreTextActive(false);
  view->UpdateCutStingNumPanel(false);
  view->UpdateSetUi(false);
  const Level song = Song();
  // The counters and the two answers must be in place before the result panel is switched on,
  // because the view sends requestCountScore during that very call. Attached later, they would
  // miss it and the score would not be counted.
  Heard countBar(view->requestCountBar);
  Heard countScore(view->requestCountScore);
  Listen(view->requestCountBar, [this] { view->CountBar(190, 200, 3, 4); });
  Listen(view->requestCountScore, [this] { view->CountScore(128450, 212); });
  view->UpdateGameCompletePanelActive(true);
  view->SetSongThumb(Sprite::Load("Covers/Default"));
  // The score 128450 and the combo 212 are the same as in the CountScore answer above, so the page
  // agrees with itself.
  view->UpdateGameCompleteData(song, 4, true, 128450, false, 212, 250, 12730, 5, 370);
  view->UpdateExp(10);
  RunFor(3);
  EXPECT_EQ(countScore.Count(), 1);
  EXPECT_EQ(countBar.Count(), 1);
  Take("result-one");

  view->NxtCompleteStep();
  view->UpdatePower(18, 20);
  view->UpdateDoubleCoinText("x3");
  view->UpdateExtraDiamondText("+5");
  view->UpdateDiamondAdsBtnActive(true);
  view->SetRestExtraDiamondTimes(2);
  // A gain within one level: 40 and the 10 earned make 50 of 100, and the next level is 4 before
  // and after, so no level-up plays over the picture.
  BattlePassResult pass{.seasonActive = true,
                        .rewardExp = 10,
                        .curExp = 50,
                        .nxtLevelExp = 100,
                        .nxtLevel = 4,
                        .availablePassRewardsCount = 0,
                        .gotExpFromBp = true,
                        .curExpBefore = 40,
                        .nxtLevelExpBefore = 100,
                        .nxtLevelBefore = 4,
                        .idxLeftExp = 40,
                        .idxLeftExpAfter = 30};
  view->UpdateStepTwoBattlePassData(pass, 0.2f);
  RunFor(2);
  Take("result-two");
}

// Arabic reads the loading line from the right: its words, then the count, whose sign follows its Latin digits.
TEST_P(GameCanvasPictures, TheLoadingLineReadsItsWordsFirstFromTheRightInArabic) {
  Locale::Get().SetLanguage(Lang::Arabic);
  view->UpdateGameLoadingPanelActive(true);
  // The lines are built after the switch to Arabic, so that they come out in that language.
  const std::pair<const char*, std::string> lines[] = {{"loading-ar", ExtractingText(0.42f)},
                                                       {"downloading-ar", DownloadingText(0.42f)}};
  for (const auto& [state, line] : lines) {
    view->UpdateLoadGameProgress(line);
    RunFor(0.3);
    const TextLayout& layout = Find("DownloadingText")->Get<Text>()->Layout();
    // The offsets come from find on the same string that was laid out. A greater x is further
    // right, so words that are read first have the greater x.
    const auto x = [&layout](size_t offset) { return layout.CaretAt(static_cast<int>(offset)).min.x; };
    EXPECT_GT(x(0), x(line.find("42"))) << state << ": the words first, from the right";
    EXPECT_LT(x(line.find('4')), x(line.find('2'))) << state;
    EXPECT_LT(x(line.find('2')), x(line.find('%'))) << state << ": the sign after the digits";
    Take(state);
  }
  // The language belongs to the locale, not to this view, so the test puts it back.
  Locale::Get().SetLanguage(Lang::English);
}

TEST_P(GameCanvasPictures, AStorySongStreamsLiveAndEndsOnItsOwnResult) {
  const Ref<LiveView> live = Object::GetInScene<LiveView>();
  live->Init();
  live->LivePanelActive(true);
  live->GameStartMovePanel(true, true);
  // The view asks for the next comment through this signal, so the answer is attached before
  // InitDanMuPanel fills the panel.
  Listen(live->pushDanMuSignal, [live] { live->DanMuMove("this beat is so good"); });
  live->InitDanMuPanel({"hi!!", "first time here", "yo", "hello from the back row", "evening everyone", "hey hey",
                        "let's gooo", "just got here", "what song today?", "turn it up"},
                       {"Nova:the lights look unreal tonight"}, {});
  live->SetOnlineNumText(12840);
  view->GameStartMovePanel();
  view->UpdateScoreTextActive(true);
  view->UpdateComboPanel(true);
  view->UpdateBeginnerPanel(false);
  view->UpdateScoreText("48,210");
  view->UpdateComboText(31);
  view->UpdateGameRuntimeProgress(0.3f);
  RunFor(6);
  // Spacing the hearts 0.15 seconds apart leaves them at different points of their flight in the
  // picture.
  for (int i = 0; i < 6; ++i) {
    live->PushHeart();
    RunFor(0.15);
  }
  Take("live");

  view->UpdateProgressSliderActive(false);
  view->UpdateComboPanel(false);
  view->UpdateScoreTextActive(false);
  view->UpdateSetUi(false);
  live->LivePanelActive(false);
  view->UpdateGameCompletePanelActive(true);
  view->UpdateGameCompleteData(Song(), 5, true, 48210, true, 31, 180, 12730, 0, 370);
  // Goes straight to the story's second page. Nothing here answers the request for the score
  // count, as the first page isn't pictured.
  view->NxtSToryCompleteStep();
  view->SetStoryCompletePanelView("Mira", "Nova", "Neon Cola", 12840, 312);
  view->UpdateDoubleCoinText("x3");
  RunFor(1);
  Take("story-result");
}

// Each test above runs once for each size. The widths must differ, since a picture's name holds
// the width alone and a second one would overwrite the first.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, GameCanvasPictures,
                         testing::Values(std::pair(540, 960), std::pair(768, 1024)));

}  // namespace
}  // namespace marvolune
