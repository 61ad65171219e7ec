#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/signals/app_signals.h"
#include "app/sound/audio_inject.h"
#include "app/state/bp_model.h"
#include "app/state/gift_model.h"
#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "app/widgets/toast_pop.h"
#include "catalogue/level_ftr_model.h"
#include "catalogue/list_signals.h"
#include "catalogue/play_signal.h"
#include "catalogue/preview/preview_signals.h"
#include "catalogue/records/level.h"
#include "data/cloud/remote_usr_data.h"
#include "data/cloud/sync_model.h"
#include "data/config/config_model.h"
#include "data/config/data_assets.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/date_time.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/type_registry.h"
#include "engine/locale/locale.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menu/language/language_string.h"
#include "menu/menu_mediator.h"
#include "menu/menu_signals.h"
#include "menu/start_up_popups.h"
#include "menu/tabs/tab_config_model.h"
#include "menu/view/menu_scroll_view.h"
#include "menu/view/menu_view.h"
#include "menu/view/snowfall.h"
#include "menu/view/tab_scroll_view.h"
#include "platform/storage/files.h"
#include "popups/feedback/feedback_panel.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/hint_pop.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "popups/framework/pop_view.h"
#include "services/analytics/analytics.h"
#include "services/purchases/iap_model.h"
#include "services/purchases/product_config.h"
#include "store/power_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

// The menu of a player who has passed the beginner's song.
class MenuTest : public GameTest {
 protected:
  // Song 4 is the last one played, and the preview test below counts on it starting by itself. The
  // further second lets the new menu settle before a test looks at it.
  MenuTest() {
    StoreSave(
        R"({"showGiftPop":true,"showGiftPower":1,"passBeginnerGuide":true,"passMusicStyleChoose":true,"lastPlayLevel":4})");
    Boot();
    RunUntil([] { return Scenes::ActiveName() == "MenuScene" && MenuView::Instance(); }, 60);
    RunFor(1);
  }

  // As the configuration of the holiday season has it: the menu comes up again in its dress.
  void ComeBackInTheHolidays() {
    Get<IConfigModel>().OpenChristmas = true;
    // Lists cached before the flag changed have no holiday rows, and would be shown again if they
    // weren't dropped before the scene loads.
    Get<ILevelFtrModel>().Invalidate();  // as a new configuration's mapping does
    const MenuView* before = MenuView::Instance().Get();
    Get<LoadSceneSignal>().Dispatch("MenuScene");
    RunUntil([before] { return MenuView::Instance() && MenuView::Instance().Get() != before; }, 60);
    RunFor(1);
  }

  // The menu has a context of its own, and signals such as the swipe and the tab tap are asked of
  // it here rather than through the fixture's Get. It is looked up at each call because a new
  // scene brings a new one.
  static Context& Menu() { return *Object::FindInScene("Menu")->Get<ContextView>()->GetContext(); }
  static MenuView& View() { return *MenuView::Instance(); }
  // Gives the list's song ids in order, with 0 for a row that holds no song, such as the feedback
  // row.
  static std::vector<int> Shown() {
    std::vector<int> ids;
    for (const LevelRow& row : MenuScrollView::Instance()->items) ids.push_back(row->Content ? row->Content->level : 0);
    return ids;
  }
};

TEST_F(MenuTest, APlayPressWithEnergyStartsTheRunAfterItsSound) {
  ASSERT_FALSE(Shown().empty());
  // The listener is made before the press, so a load sent at once would be counted and fail the
  // check two lines on.
  const Heard loads(Get<LoadSceneSignal>());
  Get<DynamicLevelPlaySignal>().Dispatch(2);
  EXPECT_EQ(Get<IRunModel>().level, 2);
  EXPECT_EQ(loads.Count(), 0) << "the start sound plays first";
  RunFor(0.5);
  EXPECT_EQ(loads.Values(), std::vector<std::string>{"GameScene"});
  EXPECT_EQ(Get<IUsrDataModel>().LastPlayLevel, 2);
}

TEST_F(MenuTest, TheLastSongPlaysAtOnceAndAnotherTakesItsPlace) {
  const Heard states(Get<InjectPreviewStateSignal>());
  // Asks for a song's state and takes the last answer heard. This works because the answer is sent
  // while the request is still being dispatched; an answer that came later would leave an older
  // song's state at the end of the list.
  const auto stateOf = [&](int level) {
    Get<RequestPreviewStateSignal>().Dispatch(level);
    return std::get<0>(states.all.back()).previewState;
  };
  // The preview needs some time to begin, so the state is polled until it changes.
  RunUntil([&] { return stateOf(4) == PreviewState::Previewing; });
  EXPECT_EQ(PlayerPrefsTool::GetIntKeyNum(kAudioIsPlayingKey), 1);

  // Choosing song 2 puts song 4 back to its resting state and records the choice at once, while
  // song 2 itself takes a while to start.
  Get<PreviewAudioSignal>().Dispatch(2);
  EXPECT_EQ(stateOf(4), PreviewState::Preview);
  EXPECT_EQ(Get<IUsrDataModel>().LastPlayLevel, 2);
  RunUntil([&] { return stateOf(2) == PreviewState::Previewing; });

  // A preview that its cell stopped doesn't come back when a popup closes.
  Get<PausePreviewAudioSignal>().Dispatch(2);
  EXPECT_EQ(stateOf(2), PreviewState::Preview);
  EXPECT_EQ(PlayerPrefsTool::GetIntKeyNum(kAudioIsPlayingKey), 0);
  // The pair of calls that a popup's opening and closing make. The key must stay at 0, since there
  // was no running preview to bring back.
  MenuView::Instance()->mediator->PreviewPauseOnly();
  MenuView::Instance()->mediator->PreviewPlayOnly();
  EXPECT_EQ(PlayerPrefsTool::GetIntKeyNum(kAudioIsPlayingKey), 0);
}

TEST_F(MenuTest, NoEnergyOrAnUnknownSongStartsNoRunAndFreesTheButtons) {
  const Heard loads(Get<LoadSceneSignal>());
  IRunModel& run = Get<IRunModel>();
  // Set by hand, as if a play button had just been pressed. A refusal has to clear it, or the
  // buttons would go on waiting for a run that never starts.
  run.IsPressPlayed = true;
  Get<DynamicLevelPlaySignal>().Dispatch(9999);
  EXPECT_FALSE(run.IsPressPlayed);

  Get<IPowerModel>().SetCurPower(0);
  run.IsPressPlayed = true;
  Get<DynamicLevelPlaySignal>().Dispatch(2);
  EXPECT_FALSE(run.IsPressPlayed);
  EXPECT_EQ(run.level, 2) << "the choice stays recorded";
  // Longer than the half second within which a granted run loads its scene, so a load that was
  // only late would still be heard.
  RunFor(1);
  EXPECT_EQ(loads.Count(), 0);
}

TEST_F(MenuTest, ChoosingATabFillsTheListAndPutsItsBadgeOutForGood) {
  IUsrDataModel& save = Get<IUsrDataModel>();
  const auto& tabs = Get<ITabConfigModel>().Tabs();
  ASSERT_GE(tabs.size(), 2u);
  const std::vector<int> first = Shown();
  // Points at the current language's badges inside the save, so the last loop reads what the
  // switch wrote there, not a copy.
  TabShowRedDot* dots = save.TabShowRedDotDictionary.Find(save.EnableUpdateLang);
  ASSERT_TRUE(dots);
  for (Tab4ShowRed& dot : dots->tab4ShowReds) dot.isShowRedDot = true;

  View().SwitchTab(tabs[1]->id);
  EXPECT_EQ(Get<IRunModel>().BeforeGameTab, tabs[1]);
  EXPECT_NE(Shown(), first);
  // Looks at both sides: the chosen tab's badge is out and the others are still lit.
  for (const Tab4ShowRed& dot : dots->tab4ShowReds) EXPECT_EQ(dot.isShowRedDot, dot.tabId != tabs[1]->id);
}

TEST_F(MenuTest, InTheHolidaysTheListHoldsTheSongBoxTheSaleAndTheFeedbackWhosePanelIsMadeOnce) {
  // Gathers the kinds of row into a set, as the test asks only whether a kind is there, not where
  // or how often.
  const auto types = [] {
    std::set<DynamicItemType> shown;
    for (const LevelRow& row : MenuScrollView::Instance()->items) shown.insert(row->dynamicItemType);
    return shown;
  };
  ComeBackInTheHolidays();
  ASSERT_TRUE(Get<IConfigModel>().OpenFeedback);
  View().SwitchTab(0);
  EXPECT_TRUE(types().contains(DynamicItemType::SongBox)) << "the song box exists";
  EXPECT_TRUE(types().contains(DynamicItemType::Christmas)) << "its sale opens the store";
  EXPECT_TRUE(types().contains(DynamicItemType::Feedback)) << "the feedback form is made";
  // Its panel is made once, on the top canvas.
  Get<FeedbackSignal>().Dispatch();
  Get<FeedbackSignal>().Dispatch();
  int panels = 0;
  // The comparison adds 1 for each child of that name, so a second panel would show up as 2.
  for (const Ref<Object>& child : View().MenuTopCanvas->object.Children()) panels += child->name == "FeedBackPanel";
  EXPECT_EQ(panels, 1);

  // Each opening brings it to the front, on its input page, the message cleared.
  Object& canvas = View().MenuTopCanvas->object;
  const Ref<Object> form = canvas.Find("FeedBackPanel");
  form->FindBelow("MsgField")->Get<InputField>()->SetText("half a thought");
  form->Get<FeedBackPanel>()->ShowPage(false);
  // Put on the canvas after the form, it takes the last place, which is the front. The next signal
  // has to move the form behind it in the order of children, to the end.
  Object::Create("LaterPanel", &canvas);
  Get<FeedbackSignal>().Dispatch();
  EXPECT_EQ(canvas.Child(canvas.ChildCount() - 1).name, "FeedBackPanel");
  EXPECT_EQ(form->FindBelow("MsgField")->Get<InputField>()->GetText(), "");
  EXPECT_TRUE(form->FindBelow("InputPage")->ActiveSelf());
  // A toast of the form speaks about it, and goes when it closes.
  form->FindBelow("MsgField")->Get<InputField>()->SetText("hi");
  // Two letters are too few for the form, so sending it raises the toast about the least input.
  form->FindBelow("SendBtn")->Get<Button>()->onClick.Dispatch();
  ASSERT_EQ(ToastPop::Instance()->Shown(), Translate("LevelItem/FeedBack_LeastInput"));
  form->FindBelow("CloseBtn")->Get<Button>()->onClick.Dispatch();
  RunFor(1);
  EXPECT_EQ(ToastPop::Instance()->Shown(), "");
}

TEST_F(MenuTest, SwipesMoveToTheNeighbouringTabsAndStopAtTheEnds) {
  const auto& tabs = Get<ITabConfigModel>().Tabs();
  TabHorizontalDragSignal& swipe = Menu().Get<TabHorizontalDragSignal>();
  // The first tab is shown at the start. One swipe goes to the second, the next two go back over
  // the first to the search, and the fourth finds nothing beyond it.
  swipe.Dispatch(-1);
  EXPECT_EQ(View().CurTab(), tabs[1]->id) << "a swipe to the left shows the next tab";
  swipe.Dispatch(1);
  swipe.Dispatch(1);
  EXPECT_EQ(View().CurTab(), -1) << "right of the first tab lies the search";
  swipe.Dispatch(1);
  EXPECT_EQ(View().CurTab(), -1);
}

TEST_F(MenuTest, EachTabIsAsWideAsItsWordsAndTheBarAsWideAsTheChosenTab) {
  for (const Lang lang : {Lang::English, Lang::German, Lang::Japanese}) {
    Locale::Get().SetLanguage(lang);
    RunFor(0.5);
    Object& content = View().object.FindBelow("TabScrollView")->Get<ScrollView>()->content->object;
    ASSERT_GT(content.ChildCount(), TabStrip::kFixedChildren + 1);
    // The strip's first kFixedChildren children aren't tabs. The loop ends one before the last,
    // because each tab is also measured against the one after it.
    for (int i = TabStrip::kFixedChildren; i + 1 < content.ChildCount(); ++i) {
      const RectTransform& tab = content.Child(i).Rectangle();
      const Text& words = *content.Child(i).GetBelow<Text>("Text");
      EXPECT_NEAR(tab.Size().x, words.PreferredWidth(), 0.5) << words.GetText();
      // From one tab to the next is the tab's own width and the gap: a tab 80 wide has its
      // neighbour 80 + kTabGap further on.
      EXPECT_NEAR(content.Child(i + 1).Rectangle().AnchoredPosition().x - tab.AnchoredPosition().x,
                  tab.Size().x + TabStrip::kTabGap, 0.5)
          << words.GetText();
    }
    // No tab has been chosen in this test, so the first one is still the chosen one.
    const Rect chosen = content.Child(TabStrip::kFixedChildren).Rectangle().WorldRect();
    const Rect bar = View().object.FindBelow("TabIndicatorImg")->Rectangle().WorldRect();
    EXPECT_NEAR(bar.size.x, chosen.size.x, 0.5);
    EXPECT_NEAR(bar.Centre().x, chosen.Centre().x, 0.5);
  }
  Locale::Get().SetLanguage(Lang::English);
}

// A long word at the strip's end ("Новинки") would push its badge past what the strip shows; kept inside, the badge
// still stands at its own word's end in reading order ("Neu" at the strip's end), never in the gap before the word,
// where it reads as the tab before's, and clear of the word wherever the strip leaves room ("ใหม่").
TEST_F(MenuTest, ATabsBadgeStaysInsideWhatTheStripShowsAtItsWordsEnd) {
  for (const Lang lang : {Lang::Russian, Lang::Arabic, Lang::German, Lang::Thai}) {
    Locale::Get().SetLanguage(lang);
    RunFor(0.5);
    const bool rightToLeft = lang == Lang::Arabic;
    Object& strip = *View().object.FindBelow("TabScrollView");
    Object& content = strip.Get<ScrollView>()->content->object;
    // Each tab gets a badge, so whichever of them ends up at the strip's edge in a language has
    // one to be checked.
    for (const auto& tab : Get<ITabConfigModel>().Tabs()) View().SetTabRedPoint(tab->id, 3);
    RunFor(0.5);
    const Rect view = strip.Rectangle().WorldRect();
    Object& viewport = *content.Parent();
    // The fade is given in the viewport's own units and the badges are measured in world units. If
    // 600 units come out 300 wide in the world, the scale is 0.5 and a fade of 40 covers 20.
    const float scale = viewport.Rectangle().WorldRect().size.x / viewport.Rectangle().Size().x;
    const Insets fade = viewport.Get<Mask>()->fade;
    int seen = 0;
    for (int i = TabStrip::kFixedChildren; i < content.ChildCount(); ++i) {
      const Rect tab = content.Child(i).Rectangle().WorldRect();
      const Ref<Object> badge = content.Child(i).FindBelow("RedPoint");
      // Tabs scrolled wholly out of view are passed over, and one that only touches the edge
      // counts as out.
      if (!badge || !badge->ActiveInHierarchy() || tab.min.x >= view.Max().x || tab.Max().x <= view.min.x) continue;
      const std::string word = content.Child(i).GetBelow<Text>("Text")->GetText();
      const Rect dot = badge->Rectangle().WorldRect();
      EXPECT_GE(dot.min.x, view.min.x) << word;
      EXPECT_LE(dot.Max().x, view.Max().x) << word;
      const Rect words = content.Child(i).GetBelow<Text>("Text")->object.Rectangle().WorldRect();
      // At the word's end in reading order, or as near to it as the strip's unfaded part lets it stand.
      const Rect shown = viewport.Rectangle().WorldRect();
      const float shownMin = shown.min.x + fade.left * scale, shownMax = shown.Max().x - fade.right * scale;
      if (rightToLeft) {
        // In Arabic a word ends at its left. With the word's left edge at 100, the unfaded part
        // starting at 95 and a badge 20 wide, the badge's right edge stands at max(100, 115) =
        // 115, so it covers 95 to 115.
        EXPECT_NEAR(dot.Max().x, std::max(words.min.x, shownMin + dot.size.x), 0.5f) << word;
      } else {
        // The mirrored case: a word that ends at 290, with the unfaded part ending at 300, has its
        // 20 wide badge start at min(290, 280) = 280.
        EXPECT_NEAR(dot.min.x, std::min(words.Max().x, shownMax - dot.size.x), 0.5f) << word;
      }
      ++seen;
    }
    // Without this, a language in which no badge was in view would pass unchecked.
    EXPECT_GE(seen, 3);
  }
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(MenuTest, InArabicTheStripRunsFromTheRightAndSwipesFollowIt) {
  const auto& tabs = Get<ITabConfigModel>().Tabs();
  Locale::Get().SetLanguage(Lang::Arabic);
  Get<IUsrDataModel>().ChooseLanguage("Arabic");
  // The signal goes last, so whatever answers it finds the locale and the save already in Arabic.
  Get<SwitchLangSignal>().Dispatch("Arabic");
  RunFor(0.5);
  const auto middle = [](Object& button) { return button.Rectangle().WorldRect().Centre().x; };
  Object& strip = *View().object.FindBelow("TabScrollView");
  Object& content = strip.Get<ScrollView>()->content->object;
  ASSERT_GT(content.ChildCount(), TabStrip::kFixedChildren + 1);
  Object& first = content.Child(TabStrip::kFixedChildren);
  Object& second = content.Child(TabStrip::kFixedChildren + 1);
  EXPECT_GT(middle(*View().object.FindBelow("LevelSearchBtn")), middle(first));
  EXPECT_GT(middle(first), middle(second));
  // The tab's right edge has to lie within a third of the strip's width from the strip's own right
  // edge.
  EXPECT_LT(strip.Rectangle().WorldRect().Max().x - first.Rectangle().WorldRect().Max().x,
            strip.Rectangle().WorldRect().size.x / 3)
      << "the first tab stands at the right";

  // A swipe brings in the tab on the side it comes from: from the right, the search.
  TabHorizontalDragSignal& swipe = Menu().Get<TabHorizontalDragSignal>();
  ASSERT_EQ(View().CurTab(), 0);
  // From right to left stand the search, the first tab and the second. The same swipe that shows
  // the second tab in English therefore shows the search here, and two swipes the other way lead
  // over the first tab to the second.
  swipe.Dispatch(-1);
  EXPECT_EQ(View().CurTab(), -1);
  swipe.Dispatch(1);
  swipe.Dispatch(1);
  EXPECT_EQ(View().CurTab(), tabs[1]->id);
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(MenuTest, TheHolidayTunePlaysWithTheStoreAndGivesWayToAPopupsOwnSong) {
  ComeBackInTheHolidays();
  const Ref<AudioSource> tune = View().mediator->Holiday().Source();
  ASSERT_TRUE(tune);
  EXPECT_FALSE(tune->IsPlaying()) << "only with the store";
  Get<StorePopOpenSignal>().Dispatch();
  RunFor(0.2);
  EXPECT_TRUE(tune->IsPlaying());
  // Pause and play come from a popup with a song of its own as it opens and closes. While the
  // store is open, play brings the tune back.
  Menu().Get<ChristmasAudioPauseSignal>().Dispatch();
  EXPECT_FALSE(tune->IsPlaying());
  Menu().Get<ChristmasAudioPlaySignal>().Dispatch();
  EXPECT_TRUE(tune->IsPlaying());
  Get<StorePopCloseSignal>().Dispatch();
  EXPECT_FALSE(tune->IsPlaying());
  // A popup that closes after the store has gone starts no tune.
  Menu().Get<ChristmasAudioPlaySignal>().Dispatch();
  EXPECT_FALSE(tune->IsPlaying());
}

TEST_F(MenuTest, InTheHolidaysTheOfferButtonsWearHatsSnowDriftsDownAndTheHatMachineShows) {
  // These look the objects up at each call, since the holiday menu is a new scene and what was
  // found before it belongs to the old one.
  const auto snow = [] { return Object::GetInScene<Snowfall>(); };
  const auto hat = [] { return View().object.FindBelow("SongBoxBtn")->Find("christmasHead"); };
  ASSERT_TRUE(hat());
  EXPECT_FALSE(hat()->ActiveSelf()) << "the shipped configuration is out of season";
  EXPECT_FALSE(snow());
  const auto machine = [] { return View().object.FindBelow("ChristmasSlotMachineBtn"); };
  ASSERT_TRUE(machine());
  EXPECT_FALSE(machine()->ActiveInHierarchy());
  EXPECT_FALSE(View().object.FindBelow("ChristmasSlotMachineBanner")->ActiveInHierarchy());
  ComeBackInTheHolidays();
  ASSERT_TRUE(snow() && hat());
  EXPECT_TRUE(hat()->ActiveSelf());
  // The hat machine's button stands in the pass's row, even before the pass shows, so that the offer row keeps its
  // room for its words in every language. Alone there, before the pass shows, it runs across the row and names its
  // machine; round beside the pass's button once that shows, and alone again once the season ends.
  const auto banner = [] { return View().object.FindBelow("ChristmasSlotMachineBanner"); };
  ASSERT_TRUE(banner());
  EXPECT_EQ(banner()->Parent()->name, "PassRow");
  EXPECT_EQ(machine()->Parent()->name, "PassRow");
  // The cases run in order and build on each other: the last one takes away the pass that the
  // second has shown. After each, exactly one of the round button and the wide banner is showing.
  struct Case {
    const char* when;
    std::function<void()> make;
    bool round;
  };
  const Case cases[] = {
      {"before the pass", [] {}, false},
      {"beside the pass", [] { View().ShowBattlePassBtn({.show = true, .seasonTerm = "Season/Title2"}); }, true},
      {"after the season", [] { View().BattlePassFillAmountUpdate(0, false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    c.make();
    RunFor(0.1);
    EXPECT_EQ(machine()->ActiveInHierarchy(), c.round);
    EXPECT_EQ(banner()->ActiveInHierarchy(), !c.round);
    EXPECT_TRUE(View().object.FindBelow("PassRow")->ActiveInHierarchy());
  }
  EXPECT_EQ(banner()->GetBelow<Text>("Text")->GetText(), Translate("Rolling/Title"));
  const Ref<Object> flake = snow()->object.Child(0);
  const Vec2 before = flake->Rectangle().AnchoredPosition();
  RunFor(1);
  EXPECT_LT(flake->Rectangle().AnchoredPosition().y, before.y) << "it falls";

  View().SetChristmasActive(false);
  RunFor(0.1);
  // The snow is no longer found in the scene, while the hat is still there and only switched off.
  EXPECT_FALSE(snow());
  EXPECT_FALSE(hat()->ActiveSelf());
}

TEST_F(MenuTest, TwoTapsOnTheShownTabJumpByTurnsToTheTopAndToTheSongOnPreview) {
  const Heard jumps(Menu().Get<ExecuteMenuViewJumpSignal>());
  TabButtonClickSignal& tap = Menu().Get<TabButtonClickSignal>();
  tap.Dispatch();
  RunFor(1.5);
  tap.Dispatch();
  EXPECT_EQ(jumps.Count(), 0) << "too far apart";
  // A jump uses up its two taps. If each tap also paired with the one before it, four quick taps
  // would give at least three jumps instead of two.
  for (int i = 0; i < 4; ++i) tap.Dispatch();
  EXPECT_EQ(jumps.Values(), (std::vector<TabJumpType>{TabJumpType::Top, TabJumpType::CurrentPlayed}));
}

TEST_F(MenuTest, ARestoredTabScrollsToTheLastSongAfterItsJumpToTheTop) {
  // The longest tab other than the first, which alone skips the jump to its top.
  std::shared_ptr<Tab> tab;
  LevelRows rows;
  for (const std::shared_ptr<Tab>& each : Get<ITabConfigModel>().Tabs()) {
    // A tab's rows are in the list only once it is chosen, so each tab is opened in turn and
    // measured. On equal length the earlier tab is kept.
    View().SwitchTab(each->id);
    if (each->id == 0 || MenuScrollView::Instance()->items.size() <= rows.size()) continue;
    tab = each;
    rows = MenuScrollView::Instance()->items;
  }
  ASSERT_GT(rows.size(), 10u);
  // The search above ended on the last tab, so the longest is chosen again to be the one
  // remembered when the scene loads.
  View().SwitchTab(tab->id);
  ASSERT_TRUE(rows[10]->Content);
  // The eleventh row lies far enough down that the list has to scroll to it.
  Get<IUsrDataModel>().LastPlayLevel = rows[10]->Content->level;

  const Ref<MenuView> before = MenuView::Instance();
  Get<LoadSceneSignal>().Dispatch("MenuScene");
  RunUntil([&] { return MenuView::Instance() && MenuView::Instance() != before; });
  RunFor(1.5);
  EXPECT_EQ(View().CurTab(), tab->id);
  // Position 0 is the top, so a jump that ran after the scroll to the song would leave 0 here.
  EXPECT_GT(MenuScrollView::Instance()->masterScroller->Position(), 0) << "the jump to the top came last";
}

TEST_F(MenuTest, RefreshingFavouritesLeavesTheSearchTabAlone) {
  View().SwitchTab(-1);
  View().SwitchTab(-1);
  EXPECT_EQ(View().CurTab(), 0) << "the search tab chosen again gives way to the first tab";
  View().SwitchTab(-1);
  ASSERT_EQ(View().CurTab(), -1);
  // A refresh that simply chose the current tab again would leave the search for the first tab, as
  // the second call above did.
  Get<MenuRefreshCurListSignal>().Dispatch();
  EXPECT_EQ(View().CurTab(), -1);
}

TEST_F(MenuTest, ALanguageWithoutTheRememberedTabShowsTheFirstOne) {
  // A copy, because tabs[2] is read again after the save's language has changed, when the model
  // may give another list.
  const auto tabs = Get<ITabConfigModel>().Tabs();
  View().SwitchTab(tabs[2]->id);
  IUsrDataModel& save = Get<IUsrDataModel>();
  save.ChooseLanguage("Chinese");
  ITabConfigModel& tabModel = Get<ITabConfigModel>();
  TabList& chinese = tabModel.ActiveTabDic[Lang::Chinese];
  // The tab has to be gone from the language's list before the signal, so that the menu looks for
  // the remembered id there and doesn't find it.
  std::erase_if(chinese, [&](const std::shared_ptr<Tab>& tab) { return tab->id == tabs[2]->id; });
  Get<SwitchLangSignal>().Dispatch("Chinese");
  EXPECT_EQ(View().CurTab(), 0);
  EXPECT_TRUE(save.TabShowRedDotDictionary.Find(save.EnableUpdateLang)) << "the language's badges are recorded";
}

// A popup over the menu puts the bottom bar away, so that no page switches under it. One opened from another keeps it
// away until the last has gone; a list page over the songs keeps it away after, and coming back under a popup waits
// for that popup.
TEST_F(MenuTest, APopupPutsTheBottomBarAwayUntilTheLastOneOpenHasGone) {
  const Object& bar = View().MenuBottomCanvas->object;
  ASSERT_TRUE(bar.ActiveSelf());
  // Opens a hint without caching, so the second opening makes a popup of its own. The newest popup
  // is the canvas's last child, which is how it is found.
  const auto open = [this] {
    Get<PopSignal>().Open(HintPopView::kPath, View().MenuTopCanvas,
                          HintExtraDataModel{.Content = "HintPOp/HintPop_text1"}, PopCaching::DontCache);
    RunFor(0.5);
    return View().MenuTopCanvas->object.Children().back()->Get<PopView>();
  };
  const auto close = [this](const Ref<PopView>& popup) {
    popup->Close();
    RunFor(0.5);
  };

  const Ref<PopView> first = open();
  EXPECT_FALSE(bar.ActiveSelf());
  const Ref<PopView> second = open();
  ASSERT_NE(first, second);
  // The popup opened first closes first, so the bar can't simply follow the topmost one; it has to
  // know whether one is still open.
  close(first);
  EXPECT_FALSE(bar.ActiveSelf()) << "the second is still open";
  close(second);
  EXPECT_TRUE(bar.ActiveSelf());

  const Ref<PopView> overStory = open();
  // The page changes while the popup is open, so its closing must go by the page shown now and not
  // by the one it was opened over.
  View().ShowListPage(ListPage::Story);
  close(overStory);
  EXPECT_FALSE(bar.ActiveSelf()) << "the story's page has no bar";
  const Ref<PopView> overSongs = open();
  View().ShowListPage(ListPage::MainMenu);
  EXPECT_FALSE(bar.ActiveSelf()) << "back on the songs, under a popup";
  close(overSongs);
  EXPECT_TRUE(bar.ActiveSelf());
}

// The Gear page is made at its first opening, long after the menu's first frame; what its making used to give the
// player comes with the menu all the same.
TEST_F(MenuTest, TheDefaultEmotesAreOwnedBeforeTheGearPageIsMadeWhichComesOnceAtItsFirstOpening) {
  // The panel is an empty holder that comes with the menu; the page is put into it as a child, so
  // the number of children tells whether it has been made.
  Object& gearPanel = *View().object.FindBelow("EquipmentPanel");
  EXPECT_EQ(gearPanel.ChildCount(), 0) << "not made with the menu";
  const IUsrDataModel& usr = Get<IUsrDataModel>();
  for (const char* emote : MemeNameStr::DefaultMemeList) EXPECT_TRUE(usr.UsrMemeOwned.Get(emote)) << emote;
  EXPECT_EQ(usr.CurrentMeme.StartMeme, MemeNameStr::DefaultMemeList[0]);
  // Read from the stored save and not from memory: the emotes have to be written out, in this
  // order, before the page is opened.
  EXPECT_THAT(
      StoredSave(),
      testing::HasSubstr(R"("usrMemeOwnedDictionary":{"_keys":["meme_default_1","meme_default_2","meme_default_3"])"));
  // The first visit makes the page and the second must find it, which is why the count stays at 1.
  for (int visit = 0; visit < 2; ++visit) {
    View().SwitchMenuTabPage(MenuTabPage::Equipment, false);
    RunFor(1);
    EXPECT_EQ(gearPanel.ChildCount(), 1) << "made once, at the first visit";
    EXPECT_TRUE(gearPanel.FindBelow("EquipmentPop")->ActiveInHierarchy());
    View().SwitchMenuTabPage(MenuTabPage::MainMenu, false);
    RunFor(1);
  }
}

// The hat page puts the day's free coins on an item drawn from the game's chance as the menu came up: the game's
// draws before the page is first opened move nothing.
TEST_F(MenuTest, TheGearPageDrawsTheSameItemForTheDaysCoinsHoweverLateItIsFirstOpened) {
  // Opens the Gear page and returns the items that show a free coin button. From each button that
  // is switched on it climbs to the nearest parent with a tag, and that tag stands for the item.
  const auto coinsOn = [this] {
    View().SwitchMenuTabPage(MenuTabPage::Equipment, false);
    RunFor(1);
    std::vector<std::string> items;
    // A std::function, so that the walk can call itself for the children.
    std::function<void(const Object&)> walk = [&](const Object& object) {
      if (object.name == "FreeCoinBtn" && object.ActiveSelf()) {
        for (Ref<Object> cell = object.Parent(); cell; cell = cell->Parent()) {
          if (!cell->tag.empty()) {
            items.push_back(cell->tag);
            break;
          }
        }
      }
      for (const Ref<Object>& child : object.Children()) walk(*child);
    };
    walk(*View().object.FindBelow("DecorationPage"));
    return items;
  };
  // The first start has its own draws; from the second on, each launch draws the same up to the menu.
  Restart();
  RunUntil([] { return Scenes::ActiveName() == "MenuScene" && MenuView::Instance(); }, 60);
  RunFor(1);
  const std::vector<std::string> atOnce = coinsOn();
  ASSERT_EQ(atOnce.size(), 1u) << "the coins show on one hat";
  Restart();
  RunUntil([] { return Scenes::ActiveName() == "MenuScene" && MenuView::Instance(); }, 60);
  RunFor(1);
  // These move the game's random sequence on, as play before the first visit would. An item drawn
  // only when the page opens would come from a later place in the sequence.
  for (int draw = 0; draw < 7; ++draw) Engine::Get<Random>().Next();
  EXPECT_EQ(coinsOn(), atOnce);
}

TEST_F(MenuTest, OnlyTheMainListPageExistsAndAnUnknownPageIsRefused) {
  const Heard switched(Menu().Get<ListPageSwitchedSignal>());
  SwitchListPageSignal& page = Menu().Get<SwitchListPageSignal>();
  page.Dispatch(ListPage::MainMenu);
  EXPECT_EQ(switched.Values(), std::vector<ListPage>{ListPage::MainMenu});
  EXPECT_THROW(page.Dispatch(ListPage::OtherPage), std::invalid_argument);
  // The refused page must not be announced either, so the count is still that of the main list.
  EXPECT_EQ(switched.Count(), 1);
}

TEST_F(MenuTest, UnclaimedRewardsComeFromKnownPastSeasonsAndThePaidRowOnlyIfBought) {
  const IBpModel& battlePass = Get<IBpModel>();
  // Takes the id of a configured season other than the current one; 0 means that none was found,
  // and the test stops.
  int past = 0;
  for (const auto& [id, season] : battlePass.SeasonsDic) {
    if (id != battlePass.CurSeason.id) past = id;
  }
  ASSERT_NE(past, 0);
  UsrData save;
  // Writes a season at level 2 into the save. A second call with the same id replaces the first
  // record, which is how the past season turns into a bought one below.
  const auto entered = [&](int id, bool bought) {
    save.UsrSeasonDataDic[id] = std::make_shared<UsrSeasonData>(
        UsrSeasonData{.seasonId = id, .level = 2, .bpPurchased = bought, .loged = true});
  };
  entered(999, true);  // gone from the configuration
  entered(past, false);
  const StartUpPopups::PassRewards free = StartUpPopups::UnclaimedRewards(save, battlePass);
  ASSERT_FALSE(free.empty());
  // Season 999 is marked as bought, so if it weren't left out for lack of a configuration, its
  // paid rewards could turn up here.
  for (const auto& [paid, reward] : free) EXPECT_FALSE(paid);

  entered(past, true);
  const StartUpPopups::PassRewards both = StartUpPopups::UnclaimedRewards(save, battlePass);
  // Buying adds the paid row to the free one, and up to level 2 this season has as many rewards in
  // each.
  EXPECT_EQ(both.size(), 2 * free.size());
}

TEST_F(MenuTest, EveryVisitOfASyncedPlayerUploadsTheSaveAndATakenCloudSaveShowsAtOnce) {
  IUsrDataModel& usr = Get<IUsrDataModel>();
  ISyncModel& sync = Get<ISyncModel>();
  usr.DiscordUserId = "123";
  usr.LoginSdk = static_cast<int>(SyncSDK::Discord);
  // The login goes out under the id and the service set just before it, and takes a moment to be
  // answered, hence the short run before it is checked.
  sync.PFLoginWithCustomID("discord_123");
  RunFor(0.1);
  ASSERT_TRUE(sync.IsLogin(SyncSDK::PlayFab));
  const std::filesystem::path file = profile / "cloud" / "files" / usr.SyncUsrId / ISyncModel::UploadJsonFilename;
  // Loads the menu anew, which is what counts as a visit here, and leaves a little time for the
  // upload.
  const auto comeBack = [&] {
    const Ref<MenuView> before = MenuView::Instance();
    Get<LoadSceneSignal>().Dispatch("MenuScene");
    RunUntil([&] { return MenuView::Instance() && MenuView::Instance() != before; });
    RunFor(0.2);
  };
  comeBack();
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing goes up before the player has granted it";

  usr.GrantAutoAsync = true;
  usr.Coin = 4321;
  comeBack();
  const auto uploaded = RemoteFromJson(platform::ReadFile(file).value_or(""));
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(uploaded->coin, 4321);
  // The save keeps the same time stamp that went up, so the two can be matched later.
  EXPECT_EQ(usr.SyncDateTimeStr, uploaded->syncDateTimeStr);

  usr.Coin = 77;
  // The coins were changed on the model alone, so it is this signal that has to bring the label up
  // to date.
  Get<InjectSyncDataSignal>().Dispatch();
  EXPECT_EQ(View().object.FindBelow("CoinText")->Get<Text>()->GetText(), "77");
}

// Of the popups due at the menu's start only the first opens; a request for a popup nobody made stays pending.
class MenuStartUpTest : public GameTest {
 protected:
  // Stands in for a popup whose request the test counts: no context serves it, on purpose, so it never shows.
  struct StandInPopView : PopView {
    bool NeedsMediator() const override { return false; }
  };
  static void Made(const PopPath<>& path) {
    // Registers a template under the popup's path, so that a request for it finds something to
    // make. The name is copied into the lambda, which runs later than this call.
    Resources::AddTemplate(path, [name = std::string(path.Name())] { return Node(name).With<StandInPopView>(); });
  }
  void ComeBack() {
    const Ref<MenuView> before = MenuView::Instance();
    Get<LoadSceneSignal>().Dispatch("MenuScene");
    RunUntil([&] { return MenuView::Instance() && MenuView::Instance() != before; });
  }

  MenuStartUpTest() {
    StoreSave(R"({"passBeginnerGuide":true,"passMusicStyleChoose":true})");
    Boot();
    RunUntil([] { return Scenes::ActiveName() == "MenuScene" && MenuView::Instance(); }, 60);
  }
};

TEST_F(MenuStartUpTest, TheRollingMachineGoesBeforeTheSongBoxWhichWaitsForItsPopup) {
  Get<IUsrDataModel>().DeepLinkOpenRolling = true;
  // Both popups are due at once: the saved deep link asks for the rolling machine and the run
  // model for the song box.
  Get<IRunModel>().toPop = ToPop::SongBox;
  const Heard pops(Get<PopSignal>());
  Made(PrefabsPaths::RollingMachinePop);
  ComeBack();
  ASSERT_EQ(pops.Count(), 1);
  EXPECT_EQ(std::get<0>(pops.all[0]).Name, PrefabsPaths::RollingMachinePop.Name());
  // The song box wasn't reached on this visit, so its request is kept. The deep link is used up by
  // its popup, which leaves the song box as the one due on the next visit.
  EXPECT_EQ(Get<IRunModel>().toPop, ToPop::SongBox);
  ComeBack();
  ASSERT_EQ(pops.Count(), 2);
  EXPECT_EQ(std::get<0>(pops.all[1]).Name, PrefabsPaths::SongBoxPop.Name());
  EXPECT_EQ(Get<IRunModel>().toPop, ToPop::Null);
}

// The featured gift pack opens once for each raise of its configured version.
TEST_F(MenuStartUpTest, TheFeaturedGiftPackOpensOnceForEachRaiseOfItsVersion) {
  IGiftModel& gifts = Get<IGiftModel>();
  const int featured = gifts.FindMaxGifts();
  ASSERT_GE(featured, 0) << "the packaged configuration offers a gift pack";
  const std::string path(GiftPaths::GetPopPath(gifts.Gifts[featured]->theme).Name());
  IUsrDataModel& save = Get<IUsrDataModel>();
  save.HasShowNewGift = true;
  // One above the version in the save, which makes the pack due although the flag above says that
  // it has been shown.
  Get<IConfigModel>().ShowGiftPower = save.ShowGiftPower + 1;
  const Heard pops(Get<PopSignal>());
  // Counted by name, as the signal carries requests for other popups too.
  auto giftPops = [&] {
    int count = 0;
    for (const auto& pop : pops.all) count += std::get<0>(pop).Name == path;
    return count;
  };

  ComeBack();
  EXPECT_EQ(giftPops(), 1);
  EXPECT_TRUE(save.HasShowNewGift);
  ComeBack();
  EXPECT_EQ(giftPops(), 1) << "the same version shows it no more";

  Get<IConfigModel>().ShowGiftPower += 1;
  ComeBack();
  EXPECT_EQ(giftPops(), 2);
}

// On an edition that sells VIP, with the offer's button on, the menu offers VIP by itself once two runs of the launch
// have started, and only once; its report says whether the save holds a subscription, here one that has lapsed.
TEST_F(MenuStartUpTest, TheVipOfferOpensAfterTheSecondRunOnceAndReportsALapsedSubscription) {
  Kill();
  // The edition's file is written between Kill and Boot, so the game reads it as it starts.
  ASSERT_TRUE(platform::WriteFile(profile / "flavor.json", R"({"hideVip": false})"));
  Boot();
  ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MenuScene" && MenuView::Instance(); }, 60));
  Analytics::InitReportLevel(ReportLevel::Verbose, "verbose");
  Get<IConfigModel>().IsShowVipBtn = true;
  IUsrDataModel& save = Get<IUsrDataModel>();
  // The subscription's time is the start of 1970, so the save holds a record of it while IsVip
  // says no. The report must go by the record.
  save.usrIapSubscription.Add(ProductConfig::Vip, {ProductConfig::Vip, DateTime::FromUnixSeconds(0)});
  ASSERT_FALSE(Get<IIAPModel>().IsVip());
  const Heard pops(Get<PopSignal>());
  const auto vipPops = [&] {
    int count = 0;
    for (const auto& pop : pops.all) count += std::get<0>(pop).Name == PrefabsPaths::VipPop.Name();
    return count;
  };
  // The number of runs started in this launch, set by hand: 1 is too few for the offer and 2 is
  // enough.
  Get<IRunModel>().PlayLevelTime = 1;
  ComeBack();
  EXPECT_EQ(vipPops(), 0) << "not after the first run";
  Get<IRunModel>().PlayLevelTime = 2;
  ComeBack();
  EXPECT_EQ(vipPops(), 1);
  ComeBack();
  EXPECT_EQ(vipPops(), 1) << "once";
  // Gives the event time to reach the file. The popup was asked for once, so the file must hold
  // one VIP_show line.
  RunFor(0.5);
  int reported = 0;
  for (const std::string& line : platform::ReadLines(profile / "events.jsonl")) {
    if (!engine::Contains(line, R"("VIP_show")")) continue;
    ++reported;
    EXPECT_TRUE(engine::Contains(line, R"("whether_bought_VIP":true)")) << line;
  }
  EXPECT_EQ(reported, 1);
}

// The debug inspector reaches the menu's own state and the song lists it has cached, and clears a list in place.
TEST_F(MenuTest, TheInspectorReadsTheMenusStateAndItsCachedLists) {
  const Ref<MenuMediator> menu = Object::GetInScene<MenuMediator>();
  ASSERT_TRUE(menu);
  const engine::InspectedType* mediator = engine::TypeRegistry::Get().Find("MenuMediator");
  ASSERT_TRUE(mediator);
  // The type is found by name and the object is passed by its address, so the two have to match
  // and the menu must outlive the fields.
  const std::vector<Field> state = mediator->FieldsOf(&*menu);
  for (const char* member : {"_audioPopCount", "isPopSeasonEnd", "_atBottom", "_bottomTab"}) {
    EXPECT_TRUE(engine::FindField(state, member)) << member;
  }
  EXPECT_EQ(engine::FindField(state, "_audioPopCount")->Text(), "0");

  ILevelFtrModel& filter = menu->Tabs().FilterModel();
  // A condition that asks for nothing, so it takes in the whole cached list.
  const LevelFtrCondition every{.withCondition = WithCondition::None};
  const engine::InspectedType* lists = engine::TypeRegistry::Get().Find("LevelFtrModel");
  ASSERT_TRUE(lists);
  const std::vector<Field> cached = lists->FieldsOf(&filter);
  const Field* full = engine::FindField(cached, "_levelListData");
  ASSERT_TRUE(full);
  ASSERT_FALSE(filter.FtrLevel(every).empty());
  ASSERT_FALSE(full->Absent()) << "the menu has listed its songs";
  EXPECT_THAT(full->Text(), testing::HasSubstr("\"Offset\"")) << "rows read as JSON";
  // The field works on the model's own list and not on a copy, and the model doesn't fill the list
  // again by itself, so the same query now comes back empty.
  full->Reset();
  EXPECT_TRUE(filter.FtrLevel(every).empty()) << "emptied where it lies, as the inspector clears";
}

}  // namespace
}  // namespace marvolune
