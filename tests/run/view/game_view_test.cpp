/*
 * Checks the run's screen by calling the view directly and reading back what it shows, where it
 * stands and which signals it sends. The tests follow a run: loading, ready screen, HUD, revive
 * offer, then the two result pages with their offers, battle pass and share button. Most build on
 * GameViewTest; the plain functions for the hit rate, the offer count and the share reward are
 * checked by value. State that a button depends on is put in the models first, and the view is
 * then told to refresh.
 */
#include <filesystem>
#include <functional>
#include <limits>

#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "catalogue/records/level.h"
#include "catalogue/song_cell.h"
#include "catalogue/views/cells/base_level_mediator.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_signals.h"
#include "run/view/enough_diamond_ui.h"
#include "run/view/game_view_fixture.h"
#include "run/view/result_share.h"
#include "run/view/result_step_one.h"
#include "run/view/result_step_two.h"
#include "support/engine_test.h"
#include "support/layout_checks.h"
#include "support/temp_folder.h"

namespace marvolune {
namespace {

// The emote's bubble stands up and to the right of the point over the crown, in every language: the stage isn't
// mirrored, and at the left stand the raised blade and, behind the head, the moon.
TEST_F(GameViewTest, TheEmoteStandsUpAndRightOfTheCrownInEveryLanguage) {
  view->SetMemeImage("meme_default_1");
  // The emote is played once and measured in both languages, so it must still be up a second later
  // and follow the switch of language while it stands.
  view->PlayMemeAnim();
  for (const Lang language : {Lang::English, Lang::Arabic}) {
    SCOPED_TRACE(static_cast<int>(language));
    Locale::Get().SetLanguage(language);
    RunFor(0.5);
    const Ref<Object> panel = Find("MemePanel");
    ASSERT_TRUE(panel && panel->ActiveInHierarchy());
    const Vec3 crown = panel->Position();
    const Rect bubble = Find("MemePanel/Parent")->Rectangle().WorldRect();
    EXPECT_GT(bubble.min.x, crown.x);
    EXPECT_GT(bubble.Centre().y, crown.y) << "y runs up";
  }
  // The locale outlives the loop, so the language goes back to English.
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(GameViewTest, TheLoadingScreenOffersARetryAndAWayOutAfterAnError) {
  Heard retry(view->retryLoadSignal);
  Heard close(view->loadingCloseSignal);
  view->UpdateGameLoadingPanelActive(true);
  view->UpdateLoadGameProgress("Loading...42%");
  RunFor(0.3);
  EXPECT_EQ(TextOf("DownloadingText"), "Loading...42%");
  EXPECT_FALSE(driver->IsVisible("LoadingRetryBtn"));

  // The retry panel takes the place of the progress line, which is why the line must be gone once
  // the button can be tapped.
  view->ActiveRetryPanel(true);
  view->ActiveLoadCloseBtn(true);
  RunFor(0.3);
  EXPECT_FALSE(driver->IsVisible("DownloadingText"));
  driver->Tap("LoadingRetryBtn");
  driver->Tap("LoadingCloseBtn");
  EXPECT_EQ(retry.Count(), 1);
  EXPECT_EQ(close.Count(), 1);
}

TEST_F(GameViewTest, TheHudSlidesInAsTheRunStartsAndTheReadyScreenGoes) {
  // The places are taken before the start because the checks below are about shifts from them, not
  // about fixed positions.
  const Vec2 bar = AnchoredOf("ProgressSlider"), combo = AnchoredOf("Combo"), ready = AnchoredOf("GameReady");
  EXPECT_TRUE(driver->IsVisible("CutStingStoreBtn"));
  EXPECT_EQ(view->object.FindBelow("CutStingStoreBtn")->tag, "RunTimeBlockUi");
  view->GameStartMovePanel();
  RunFor(0.5);
  // With y running up, the bar comes down by 600 and the combo moves right by 600, while the ready
  // screen lifts by 100 and is then switched off.
  EXPECT_EQ(AnchoredOf("ProgressSlider"), bar + Vec2(0, -600));
  EXPECT_EQ(AnchoredOf("Combo"), combo + Vec2(600, 0));
  EXPECT_EQ(AnchoredOf("GameReady"), ready + Vec2(0, 100));
  EXPECT_FALSE(Shown("GameReady"));
  EXPECT_FALSE(Shown("SlidePanel"));
  EXPECT_FALSE(Shown("CoinAreaBtnInGame"));
  // What slides in ends on the screen.
  const Rect screen{{0, 0}, Vec2(host->screenWidth, host->screenHeight)};
  for (const char* name : {"ProgressSlider", "Combo"}) {
    const Rect rect = view->object.FindBelow(name)->Rectangle().WorldRect();
    EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.Max())) << name;
  }
}

TEST_F(GameViewTest, APopupMovesTheReadyControlsAwayAndBack) {
  const char* names[] = {"SetBtn", "SongInfo", "CutStingStoreBtn", "HeadDecBtn"};
  std::vector<Vec2> before;
  for (const char* name : names) before.push_back(AnchoredOf(name));
  view->MoveActiveGameUiLayer(false);
  // The flag is up at once, before a frame has passed. On the way back it is checked after the
  // controls have had a second to return.
  EXPECT_TRUE(view->isOnOpenPop);
  RunFor(1);
  EXPECT_NE(AnchoredOf("SetBtn"), before[0]);
  view->MoveActiveGameUiLayer(true);
  RunFor(1);
  EXPECT_FALSE(view->isOnOpenPop);
  // The return must be exact. A small error would add up over several popups and let the controls
  // drift.
  for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(AnchoredOf(names[i]), before[i]) << names[i];
}

TEST_F(GameViewTest, TheProgressGlowMilestonesAndTheRewardPop) {
  const float width = view->object.FindBelow("ProgressSlider")->Rectangle().Size().x;
  // From the bar's middle.
  view->UpdateGameRuntimeProgress(0.75f);
  // Three quarters along the bar is a quarter of its width right of the middle, and the glow
  // stands 25 short of that. On a bar 400 wide this gives 100 - 25 = 75.
  EXPECT_FLOAT_EQ(AnchoredOf("ProgressEffect").x, width * 0.25f - 25);

  // Neither count has a picture: 1100 is past the tenth hundred, and 250 is not a whole hundred.
  // 300 below picks the third.
  view->UpdateComboCountPanel(true, 1100);
  view->UpdateComboCountPanel(true, 250);
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Shown(fmt::format("ComboCount{}", i)));
  view->UpdateComboCountPanel(true, 300);
  EXPECT_TRUE(Shown("ComboCount3"));
  view->UpdateComboCountPanel(false, 300);
  EXPECT_FALSE(Shown("ComboCount3"));
  // Zero passes as a whole hundred too, so the check alone doesn't tell a fresh combo from a
  // milestone.
  EXPECT_TRUE(GameView::IsCombolCount(0));

  view->PlayRewardEffect(30);
  RunFor(0.5);
  EXPECT_EQ(TextOf("RewardText"), "+30");
  // The pop waits at (-1200, -1200), off the screen. After half a second it must be out, and after
  // 1.3 seconds back there.
  EXPECT_NE(AnchoredOf("Reward"), Vec2(-1200, -1200));
  RunFor(0.8);
  EXPECT_EQ(AnchoredOf("Reward"), Vec2(-1200, -1200));
}

TEST_F(GameViewTest, StingPropsReadOffWhenSwitchedOffAndTheAdButtonCountsDown) {
  auto& usr = Get<IUsrDataModel>();
  // The model holds the same number as the view is given, since the view may read the props again
  // when the switch is tapped.
  Get<IDataModel>().SetUsrScProp(4);
  usr.CutStingOff = false;
  view->SetCutStingItemNums(4);
  EXPECT_EQ(TextOf("CutStingStoreBtn/On/Text"), "4");
  view->MoveSlidePanel(false);
  RunFor(0.6);
  // The tap writes to the player's data as well as to the label, and the ready screen's button has
  // to show the same state once the panel has gone.
  driver->Tap("CutSting");
  EXPECT_TRUE(usr.CutStingOff);
  EXPECT_EQ(TextOf("CutSting/Text"), "OFF");
  view->MoveSlidePanel(true);
  RunFor(0.6);
  EXPECT_TRUE(Shown("CutStingStoreBtn/Off"));
  EXPECT_FALSE(Shown("CutStingStoreBtn/On"));
  EXPECT_EQ(TextOf("OnOffText"), "OFF");

  view->SetAdsGetPropBtnActive(2);
  EXPECT_TRUE(Shown("CutStingAdGetBtn/RedPoint"));
  EXPECT_EQ(Find("CutStingAdGetBtn/RedPoint/Text")->Get<Text>()->GetText(), "2");
  EXPECT_FALSE(Shown("GrayButton"));
  // With no ads left the red point goes, and the greyed button and the waiting time come in its
  // place.
  view->SetAdsGetPropBtnActive(0);
  EXPECT_FALSE(Shown("CutStingAdGetBtn/RedPoint"));
  EXPECT_TRUE(Shown("GrayButton"));
  EXPECT_TRUE(Shown("GetArea/Time"));

  // One more for coins: the price of today's next, while the day's are not all bought.
  Heard buy(view->CutStingCoinGetSignal);
  Get<IConfigModel>().DailyCoinGetCSCount = 2, Get<IConfigModel>().CSPriceUpTime = 2;
  // One of today's two is bought, so the next costs 400, where the first costs 200.
  usr.DailyCoinGetCSTimes = 1;
  view->MoveSlidePanel(false);
  RunFor(0.6);
  view->SetCoinAreaNums(1250);
  EXPECT_EQ(TextOf("CoinAreaBtnInGame/CoinText"), "1,250");
  EXPECT_EQ(TextOf("CoinPriceText"), "400");
  driver->Tap("CutStingCoinGetBtn");
  EXPECT_EQ(buy.Count(), 1);
  // Both of today's are bought, so the button is off although 850 coins would pay the price.
  // SetCoinAreaNums follows each change of the day's count because it brings the button up to
  // date.
  usr.DailyCoinGetCSTimes = 2;
  view->SetCoinAreaNums(850);
  EXPECT_FALSE(Find("CutStingCoinGetBtn")->Get<Button>()->Interactable());
  usr.DailyCoinGetCSTimes = 0;
  view->SetCoinAreaNums(150);  // short of the 200, but the store sells more
  EXPECT_TRUE(Find("CutStingCoinGetBtn")->Get<Button>()->Interactable());

  view->UpdateCutStingNumPanel(true);
  view->SetCutStingStateItemNums(2);
  // At zero the counter changes to its off state and leaves the text of the on state alone, which
  // is why that one still reads 2 below.
  view->SetCutStingStateItemNums(0);
  EXPECT_TRUE(Shown("CutStingState/CutStingOff"));
  EXPECT_EQ(Find("CutStingState/CutStingOn/Text")->Get<Text>()->GetText(), "2");
}

// Sting props have no cap but the count's own. At the most a player can hold, the ready screen's button and the run's
// counter show it whole, grouped and on the screen in every language; the button's count reaches from its edge toward
// the screen's middle.
TEST_F(GameViewTest, StingPropsAtTheMostAPlayerCanHoldShowWholeOnTheScreenInEveryLanguage) {
  // 2147483647, ten digits that grow to thirteen characters with the separators, as in
  // 2,147,483,647.
  constexpr int kMost = std::numeric_limits<int>::max();
  Get<IDataModel>().SetUsrScProp(kMost);
  Get<IUsrDataModel>().CutStingOff = false;
  const Rect screen{{0, 0}, Vec2(host->screenWidth, host->screenHeight)};
  // The count at `path` once `show` has put the most there, in that language.
  const auto shown = [&](const Language& language, std::string_view path,
                         const std::function<void()>& show) -> const Text& {
    // The language comes first, so that the count is written with that language's separators when
    // show puts it there.
    Locale::Get().SetLanguage(language.lang);
    show();
    RunFor(0.1);
    const Text& count = *Find(path)->Get<Text>();
    EXPECT_EQ(count.GetText(), Grouped(kMost)) << language.name;
    return count;
  };
  for (const Language& language : kLanguages) {
    const Text& count = shown(language, "CutStingStoreBtn/On/Count/Text", [&] { view->SetCutStingItemNums(kMost); });
    // The ink is where the glyphs really fall, which can reach beyond the text's own rectangle; so
    // the ink is what gets compared with the button and the screen.
    const Rect button = Find("CutStingStoreBtn")->Rectangle().WorldRect(), ink = count.Fit().ink;
    EXPECT_FALSE(count.Fit().cut) << language.name;
    EXPECT_TRUE(Inside(ink, screen)) << language.name << ": the button's count leaves the screen";
    // The button may change sides with the language, so its outer edge is found from where it
    // stands. On a screen 540 wide, a button centred at 480 is past the middle at 270, and its
    // count must end by the button's right edge, give or take half a unit.
    const bool atTheRight = button.Centre().x > screen.Centre().x;
    EXPECT_TRUE(atTheRight ? ink.Max().x <= button.Max().x + 0.5f : ink.min.x >= button.min.x - 0.5f)
        << language.name << ": the button's count runs past its outer edge";
  }
  // The run's counter belongs to the HUD, so the run is started once, before the second round of
  // languages.
  view->GameStartMovePanel();
  view->UpdateCutStingNumPanel(true);
  RunFor(0.5);
  for (const Language& language : kLanguages) {
    const Text& count =
        shown(language, "CutStingState/CutStingOn/Text", [&] { view->SetCutStingStateItemNums(kMost); });
    CheckWhole(*Find("CutStingState"), count, screen, "screen", std::string(language.name));
  }
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(GameViewTest, TheReviveOfferCountsDownAndStaysUpWhenPressed) {
  Heard revive(view->pressReviveBtnSignal);
  // The run's score, hidden from the HUD at a death, reads on the offer instead.
  view->UpdateScoreText("1,240");
  view->UpdateScoreTextActive(false);
  view->UpdateRevivePanelActive(true);
  view->UpdateReviveBtnActive(true);
  // The number rounds up and the circle takes the exact share: 4.3 of 5 reads 5 and fills 4.3 / 5
  // = 0.86. The 0.2 below still reads 1, so no zero shows while time is left.
  view->UpdateResumeCoolTime(4.3f, 5);
  RunFor(0.3);
  EXPECT_EQ(TextOf("ReviveScoreText"), "1,240");
  EXPECT_EQ(TextOf("CountDownText"), "5");
  EXPECT_NEAR(view->object.FindBelow("CountDownCircle")->Get<Image>()->fillAmount, 0.86f, 1e-5f);
  view->UpdateResumeCoolTime(0.2f, 5);
  EXPECT_EQ(TextOf("CountDownText"), "1");
  // Halfway through the song, the mark at 40 per cent is lit and the one at 60 is not.
  view->UpdateReviveProgressSlider(2, 0.5f);
  EXPECT_TRUE(Shown("ReviveProgressSlider/40perComplete"));
  EXPECT_FALSE(Shown("ReviveProgressSlider/60perComplete"));
  RunFor(0.5);
  driver->Tap("ReviveButton");
  EXPECT_EQ(revive.Count(), 1);
  EXPECT_TRUE(Shown("Revive"));
  // The notice that there is no ad is a child of the offer, so it can show only while the offer
  // itself stays up after the press.
  view->UpdateNoADPanelRevive(true);
  EXPECT_TRUE(Shown("Revive/Panel/NoAd"));
  view->UpdateNoADPanelRevive(false);
  EXPECT_FALSE(Shown("Revive/Panel/NoAd"));
}

// The text needs the engine's locale but no screen, so the larger fixture is left out.
class HitRateTextTest : public EngineTest {};

TEST_F(HitRateTextTest, ReadsAsAShareOfTheWholeInTheLanguageInUse) {
  // A total of zero gives the caller's own words instead of a share, which avoids dividing by
  // zero. Otherwise the share is in whole per cent: 190 of 200 is 95, and 1 of 3 is 33.
  const std::tuple<int, int, const char*> cases[] = {
      {190, 200, "95% (190/200)"}, {0, 0, "none"}, {3, 4, "75% (3/4)"}, {1, 3, "33% (1/3)"}};
  for (const auto& [count, total, text] : cases) EXPECT_EQ(HitRateText(count, total, "none"), text);
  Locale::Get().SetLanguage(Lang::German);
  // German puts a no-break space before the sign and groups with dots; Turkish, below, puts the
  // sign in front.
  EXPECT_EQ(HitRateText(1140, 1200, "none"), "95\u00a0% (1.140/1.200)");
  Locale::Get().SetLanguage(Lang::Turkish);
  EXPECT_EQ(HitRateText(3, 4, "none"), "%75 (3/4)");
}

TEST_F(GameViewTest, TheResultCountsOnceAndGoesToStepTwoOnce) {
  // Listening starts before the panel is switched on, since that call already sends the request.
  Heard countScore(view->requestCountScore);
  Heard stepTwo(view->StepTwoSignal);
  Heard entered(view->nxtStepComplete);
  view->UpdateGameCompletePanelActive(true);
  // Counting starts with the result, not after its animation.
  EXPECT_EQ(countScore.Count(), 1);
  view->UpdateGameCompleteData(Song(), 3, false, 900, true, 40, 120, 1000, 0, 50);
  // Three stars with a full combo light the combo stars up to the third, and the plain ones stay
  // hidden.
  EXPECT_TRUE(Shown("star_on3_combo"));
  EXPECT_FALSE(Shown("star_on4_combo"));
  EXPECT_FALSE(Shown("star_on1"));
  EXPECT_TRUE(Shown("StepOneFullComboText"));
  EXPECT_FALSE(Shown("StepOneEditionImg"));
  EXPECT_EQ(TextOf("StepOneSongNameText"), "Glass Comet");

  std::vector<int> shown;
  // The count starts from 0 and needs frames to climb, so the text is read once before a frame has
  // passed and then after each of forty.
  view->CountScore(1234, 56);
  const Ref<Text> score = Find("StepOneScoreText")->Get<Text>();
  EXPECT_EQ(score->GetText(), "0");
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    std::string digits = score->GetText();
    // Without this, stoi would stop at the separator and read "1,234" as 1, and the order check
    // would fail.
    std::erase(digits, ',');
    shown.push_back(std::stoi(digits));
  }
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  EXPECT_EQ(shown.back(), 1234);
  EXPECT_EQ(Find("StepOneComboText")->Get<Text>()->GetText(), "56");

  RunFor(2.5);
  EXPECT_EQ(countScore.Count(), 1);
  driver->Tap("NxtStepBtn");
  // A second tap while the page is still up must not ask for step two again.
  driver->Tap("NxtStepBtn");
  EXPECT_EQ(stepTwo.Count(), 1);
  view->NxtCompleteStep();
  // The first call has settled which page follows. The second neither announces a step again nor
  // brings up the story's page.
  view->NxtSToryCompleteStep();
  EXPECT_EQ(entered.Count(), 1);
  EXPECT_TRUE(Shown("CompleteStepTwoPanel"));
  EXPECT_FALSE(Shown("StoryCompleteStepTwoPanel"));

  Heard home(view->backToMenuSignal);
  RunFor(1);
  driver->Tap("CompleteStepTwoPanel/HomeBtn");
  driver->Tap("CompleteStepTwoPanel/HomeBtn");
  EXPECT_EQ(home.Count(), 1);
}

// Once step two is up the run's track and scenery are put away. They stand in the root of the run's scene beside
// the canvas group that holds the screen, named as the level's scene and its track name them.
TEST_F(GameViewTest, StepTwoPutsAwayTheTrackAndTheScenery) {
  const Ref<Object> scene = Node("Game", {Node("Background"), Node("CanvasGroup")}).Instantiate();
  const Ref<Object> track = Node("ParkourView").Instantiate(scene);
  // The view moves out of the fixture's scene into this one, so that the track and the background
  // stand where it looks for them.
  view->object.SetParent(scene->Find("CanvasGroup"));
  view->UpdateGameCompletePanelActive(true);
  ASSERT_TRUE(Shown("CompleteStepOnePanel"));
  view->DelaySetGameComponentInactive(0.75f);
  // Two waits of half a second lie on either side of the 0.75 delay: at 0.5 the track still
  // stands, at 1.0 it is gone.
  RunFor(0.5);
  EXPECT_TRUE(track->ActiveSelf());
  RunFor(0.5);
  EXPECT_FALSE(track->ActiveSelf());
  EXPECT_FALSE(scene->Find("Background")->ActiveSelf());
  EXPECT_FALSE(Shown("CompleteStepOnePanel"));
}

// The tip that the player's diamonds are enough for a song box stands over step two's page; its close button puts
// it away, and its open button goes home once, with the song box to open there.
TEST_F(GameViewTest, TheSongBoxTipShowsOverStepTwoAndItsButtonsAnswer) {
  view->UpdateGameCompletePanelActive(true);
  view->NxtCompleteStep();
  RunFor(1);
  const Ref<EnoughDiamondUI> tip = view->EnoughDiamond();
  ASSERT_TRUE(tip) << "the result reaches its song box tip";
  EXPECT_FALSE(driver->IsVisible("SongBoxEnoughDiamond"));
  tip->Show();
  RunFor(0.5);
  EXPECT_TRUE(driver->IsVisible("SongBoxEnoughDiamond/JumpToStoreYesBtn"));
  driver->Tap("SongBoxEnoughDiamond/JumpToStoreNoBtn");
  EXPECT_FALSE(driver->IsVisible("SongBoxEnoughDiamond"));

  Heard home(view->backToMenuSignal);
  // The tip can be shown again after it was closed; this time it is left by its other button.
  tip->Show();
  RunFor(0.5);
  driver->Tap("SongBoxEnoughDiamond/JumpToStoreYesBtn");
  driver->Tap("SongBoxEnoughDiamond/JumpToStoreYesBtn");
  // The choice is left in the run's model, while the signal says only that the player goes home.
  EXPECT_EQ(Get<IRunModel>().toPop, ToPop::SongBox);
  EXPECT_EQ(home.Count(), 1);
}

TEST_F(GameViewTest, StepTwoShowsItsSongsInTheCataloguesCellsForTheResult) {
  const auto cell = Resources::Load<Node>(PrefabsPaths::LevelItemImgForResult);
  ASSERT_TRUE(cell);
  view->UpdateGameCompletePanelActive(true);
  view->NxtCompleteStep();
  view->UpdateCompleteLevels({RowOf(std::make_shared<Level>(Song())), RowOf(std::make_shared<Level>(Song()))}, false,
                             *cell);
  RunFor(1);
  EXPECT_TRUE(Shown("MoreSongs"));
  EXPECT_EQ(TextOf("CompleteScrollView/TitleLabel"), "Glass Comet");
  // Each song as tall as the list's cells, with the same gap above it, below the heading or the song before.
  Object& songs = *Find("MoreSongs");
  // The heading and the two songs. Child 0 is the heading, so the loop below starts at 1 and
  // always has something above to measure from.
  ASSERT_EQ(songs.ChildCount(), 3);
  // How much one of the list's own units measures in the world. A list 500 wide that covers 250 in
  // the world gives 0.5, and the expected height and gap are scaled by it.
  const float unit = songs.Rectangle().WorldRect().size.x / songs.Rectangle().Size().x;
  for (int i = 1; i < 3; ++i) {
    const Rect above = songs.Child(i - 1).Rectangle().WorldRect(), song = songs.Child(i).Rectangle().WorldRect();
    EXPECT_NEAR(song.size.y, kSongCellHeight * unit, 0.5) << i;
    // With y running up, the gap runs from the top of this song to the bottom of what stands above
    // it.
    EXPECT_NEAR(above.min.y - song.Max().y, ResultStepTwo::kCellGap * unit, 0.5) << i;
  }
  const Ref<LevelItemView> song = Find("CompleteScrollView")->GetBelow<LevelItemView>();
  ASSERT_TRUE(song);
  EXPECT_EQ(song->ceilGenerateFrom, CeilGenerateFrom::GameComplete);  // which asks the menu for no tab
}

TEST(OfferCountSteps, AddTwentyStepsInSinglePrecisionThenLandOnTheTarget) {
  std::vector<int> fortyTo120;
  // (120 - 40) / 20 is a step of 4, so the twenty sums run from 44 to 120. The target is then
  // added once more, which makes 21 values.
  for (int value = 44; value <= 120; value += 4) fortyTo120.push_back(value);
  fortyTo120.push_back(120);
  EXPECT_EQ(OfferCountSteps(40, 120), fortyTo120);

  const std::vector<int> tenTo13 = OfferCountSteps(10, 13);
  EXPECT_EQ(std::ranges::count(tenTo13, 10), 6);
  EXPECT_EQ(std::ranges::count(tenTo13, 11), 7);
  // The step is 0.15, and the sums are cut to whole numbers. 10.15 to 10.90 give six tens and
  // 11.05 to 11.95 seven elevens. The twentieth sum should be 13 but falls just short in single
  // precision, so it counts as a seventh 12, and the target added at the end makes sure of 13.
  EXPECT_EQ(std::ranges::count(tenTo13, 12), 7);
  EXPECT_EQ(tenTo13.back(), 13);
}

TEST_F(GameViewTest, TheBattlePassBarFillsAndPlaysItsLevelUpOnce) {
  Heard levelUp(view->levelUpSignal);
  view->UpdateGameCompletePanelActive(true);
  view->NxtCompleteStep();
  // INT_MAX as the experience needed stands for the last level: the bar is full and reads MAX
  // instead of a fraction.
  BattlePassResult last{.seasonActive = true, .nxtLevelExpBefore = INT_MAX, .nxtLevelBefore = 30};
  view->UpdateStepTwoBattlePassData(last, 0);
  RunFor(0.5);
  EXPECT_EQ(TextOf("UsrExpPreviewText"), "MAX");
  // A full bar fills its track, which takes the room that its row leaves it.
  const Rect track = Find("Inner")->Rectangle().WorldRect();
  // Measured anew at each call, because the bar changes between the checks.
  const auto filled = [&] { return Find("UsrCurExpProgressImg")->Rectangle().WorldRect(); };
  EXPECT_NEAR(filled().size.x, track.size.x, 0.5);
  // Beside it stand only the level's badge and the gift, each no wider than the badge, with a gap between.
  const Rect row = Find("ExpBarArea")->Rectangle().WorldRect();
  const float badge = Find("ExpBarArea/Level")->Rectangle().WorldRect().size.x;
  // The badge and the gift take at most two badge widths, and the gaps must fit into less than a
  // third. With a row of 500 and a badge of 60, the track has to be wider than 320.
  EXPECT_GT(track.size.x, row.size.x - 3 * badge);

  // A gain that crosses a level: 80 and 30 make 110, of which 100 complete level 4 and 10 carry
  // over towards level 5. The bar therefore ends at 10/100, a tenth of its track.
  BattlePassResult cross{.seasonActive = true,
                         .rewardExp = 30,
                         .curExp = 10,
                         .nxtLevelExp = 100,
                         .nxtLevel = 5,
                         .gotExpFromBp = true,
                         .curExpBefore = 80,
                         .nxtLevelExpBefore = 100,
                         .nxtLevelBefore = 4,
                         .idxLeftExp = 50,
                         .idxLeftExpAfter = 20};
  view->UpdateStepTwoBattlePassData(cross, 0.1f);
  RunFor(2);
  EXPECT_EQ(levelUp.Count(), 1);
  EXPECT_EQ(TextOf("UsrExpPreviewText"), "10/100");
  EXPECT_NEAR(filled().size.x, track.size.x / 10, 0.5);
  EXPECT_NEAR(filled().min.x, track.min.x, 0.5);
  EXPECT_EQ(TextOf("NxtExpLevelText"), "5");
  EXPECT_EQ(TextOf("RewardExpText"), "20");
  // The level-up lights the disc from behind: its number, drawn after the glow, stays readable.
  const Ref<Object> glow = Find("LevelUpEffect"), number = Find("NxtExpLevelText");
  EXPECT_TRUE(glow->ActiveSelf());
  // Sibling order says which is drawn first only between children of one parent, so that is made
  // sure of before the two are compared.
  ASSERT_EQ(glow->Parent(), number->Parent());
  EXPECT_LT(glow->SiblingIndex(), number->SiblingIndex());

  // Once the season is over, a hint stands in place of the whole bar.
  BattlePassResult over{.seasonActive = false};
  view->UpdateStepTwoBattlePassData(over, 0);
  EXPECT_TRUE(Shown("SeasonEndHintText"));
  EXPECT_FALSE(Shown("ExpBarArea"));
}

TEST_F(GameViewTest, TakingAnOfferGreysItAndCountsUpOnBothResults) {
  view->UpdateGameCompletePanelActive(true);
  view->UpdateGameCompleteData(Song(), 2, false, 900, false, 40, 40, 1000, 0, 50);
  view->NxtCompleteStep();
  view->UpdateDoubleCoinButtonDisable(40, 120);
  // Half a second falls in the middle of the count from 40 to 120. The 0.7 below carries it past
  // the end.
  RunFor(0.5);
  const int midway = std::stoi(TextOf("RightCoinArea/CoinCount"));
  EXPECT_GT(midway, 40);
  EXPECT_LT(midway, 120);
  RunFor(0.7);
  EXPECT_EQ(TextOf("RightCoinArea/CoinCount"), "120");
  // The story's page is hidden here, so its text is read from the object itself. It must have
  // counted along with the page on show.
  EXPECT_EQ(view->object.FindBelow("StoryCompleteStepTwoPanel")->GetBelow<Text>("CoinCount")->GetText(), "120");
  Heard doubled(view->doubleCoinSignal);
  driver->Tap("DoubleCoinBtn");
  // A taken offer no longer answers a tap.
  EXPECT_EQ(doubled.Count(), 0);

  // A taken offer greys whole: its words, its currency and its ad's icon, on either offer.
  view->UpdateExtraDiamondButtonDisable(5, 20);
  RunFor(1.2);
  const Color grey{0.7f, 0.7f, 0.7f, 1};
  for (const char* button : {"DoubleCoinBtn", "ExtraDiamondBtn"}) {
    SCOPED_TRACE(button);
    const Ref<Object> offer = Find(button);
    // The names cover both offers, and a button has just some of them, so those it lacks are
    // passed over. The ad's icon is expected on both.
    for (const char* name : {"DoubleCoinText", "ExtraDiamondText", "CoinText", "DiamondText"}) {
      if (const Ref<Text> text = offer->GetBelow<Text>(name)) {
        EXPECT_EQ(text->color, grey) << name;
      }
    }
    EXPECT_EQ(offer->GetBelow<Image>("PlayImage")->color, grey);
  }
}

TEST_F(GameViewTest, ShareRewardsAreTheFirstSeasonalItemNotOwnedElseTheWeeklyDiamonds) {
  Config config;
  config.OpenShareReward = true;
  config.GameOverShareReward = 20;
  // A window from 0 to a far distant time keeps the season open whenever the test runs.
  config.ChristmasShareRangeTime = {0, INT64_MAX / 2};
  config.ChristmasWeaponShareLevel = {7};
  config.Christmas2023WeaponShareLevel = {7};
  config.ChristmasPowerShareLevel = {8};
  std::set<std::string> owned;
  // The set is held by reference, so an item inserted later counts as owned from the next call on.
  const OwnsItem owns = [&owned](PassRewardType, const std::string& id) { return owned.contains(id); };

  EXPECT_EQ(ChooseShareReward(config, 7, owns).id, "xueren");
  owned.insert("xueren");
  // Song 7 is in both weapon lists. Owning the first list's item moves the choice on to the
  // second's.
  EXPECT_EQ(ChooseShareReward(config, 7, owns).id, "turkeyFork");
  const ShareReward power = ChooseShareReward(config, 8, owns);
  EXPECT_EQ(power.type, PassRewardType::Power);
  EXPECT_EQ(power.amount, 50);
  owned.insert("christmas_2023_power");
  // Song 8 is in the power list alone. With that item owned nothing seasonal is left, and the
  // weekly diamonds take over.
  EXPECT_EQ(ChooseShareReward(config, 8, owns).kind, ShareReward::Kind::WeeklyDiamonds);
  config.ChristmasShareRangeTime = {};
  // The season is closed, so song 7 pays the 20 diamonds although its second item was never owned.
  EXPECT_EQ(ChooseShareReward(config, 7, owns).amount, 20);
  config.OpenShareReward = false;
  EXPECT_EQ(ChooseShareReward(config, 7, owns).kind, ShareReward::Kind::None);
}

TEST_F(GameViewTest, ASharedResultIsAPictureAndPaysTheWeeksDiamonds) {
  TempFolder pictures;
  // The picture is written to the user's pictures folder, so the variable has to point to the
  // temporary one before the share button is tapped.
  setenv("XDG_PICTURES_DIR", pictures.path.c_str(), 1);
  auto& config = Get<IConfigModel>();
  config.OpenShareReward = true;
  config.GameOverShareReward = 20;
  // Empty windows close the three seasonal offers, which leaves the weekly diamonds as the reward.
  config.ChristmasShareRangeTime = {};
  config.ValentineFlowerShareRangeTime = {};
  config.DevilDecorationShareRangeTime = {};
  const int diamonds = Get<IDataModel>().UsrDiamond();
  view->UpdateGameCompletePanelActive(true);
  view->UpdateGameCompleteData(Song(), 3, false, 900, false, 40, 40, 1000, 0, diamonds);
  RunFor(3);
  EXPECT_EQ(TextOf("ShareText/NumText"), "×20");
  EXPECT_TRUE(Shown("ShareTextBg"));
  driver->Tap("ShareBtn");
  RunFor(0.5);
  // The diamonds are revealed over the result.
  EXPECT_TRUE(driver->IsVisible("RewardCellPop"));
  // The checks between setting and unsetting the variable are EXPECTs, which go on after a
  // failure. An ASSERT there would leave the test early with the variable still set.
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_TRUE(std::filesystem::file_size(pictures.path / ResultShare::kFileName) > 0);
  // Compared with the balance read at the start, so the test doesn't depend on what a new player
  // owns.
  EXPECT_EQ(Get<IDataModel>().UsrDiamond(), diamonds + 20);
  EXPECT_FALSE(Shown("ShareTextBg"));
  // This week's are taken: the button promises nothing more.
  view->UpdateGameCompleteData(Song(), 3, false, 900, false, 40, 40, 1000, 0, diamonds);
  EXPECT_FALSE(Shown("ShareTextBg"));
}

// A share that pays an item names the item under the button, in the player's language, until the share has paid it.
TEST_F(GameViewTest, AnItemThatASharePaysIsNamedUnderTheButtonUntilItIsPaid) {
  TempFolder pictures;
  setenv("XDG_PICTURES_DIR", pictures.path.c_str(), 1);
  auto& config = Get<IConfigModel>();
  config.OpenShareReward = true;
  // This window alone is open, so the item chosen is the flower and not a Christmas one.
  config.ValentineFlowerShareRangeTime = {0, INT64_MAX / 2};
  config.DevilDecorationShareRangeTime = {};
  config.ChristmasShareRangeTime = {};
  view->UpdateGameCompletePanelActive(true);
  view->UpdateGameCompleteData(Song(), 3, false, 900, false, 40, 40, 1000, 0, 0);
  RunFor(3);
  EXPECT_TRUE(Shown("ShareDecTextBg"));
  EXPECT_FALSE(Shown("ShareTextBg"));
  EXPECT_EQ(TextOf("ShareDecTextBg/DecName"), "Rose");
  driver->Tap("ShareBtn");
  RunFor(0.5);
  unsetenv("XDG_PICTURES_DIR");
  // The button shows the item's name, Rose, while ownership goes by its id. Once it is owned the
  // label goes away.
  EXPECT_TRUE(Get<IDataModel>().CheckOwned(PassRewardType::Weapon, "ValentinesFlower"));
  EXPECT_FALSE(Shown("ShareDecTextBg"));
}

}  // namespace
}  // namespace marvolune
