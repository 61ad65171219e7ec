/*
 * Drives the notice board through its view and through simulated taps, then checks what is shown
 * against what the save and the notice model hold. The base fixture empties the model, so a test
 * puts in its own notices with Add before it opens the popup. Drags are handed straight to the
 * view, and half a second is run after one so that the slide has ended before the next check. The
 * picture fixture adds a local HTTP server, whose answers come in real time and have to be waited
 * for.
 */
#include "popups/notice/notice_pop.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "catalogue/level_config_model.h"
#include "catalogue/records/level_config.h"
#include "data/config/config_model.h"
#include "data/save/usr_data_model.h"
#include "engine/locale/locale.h"
#include "engine/render/bitmap.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"
#include "platform/window/desktop.h"
#include "popups/redeem/redeem_model.h"
#include "support/http_server.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

struct NoticePopTest : PopupTest {
  void SetUp() override {
    BootRoot();
    OpenStage();
    // GIFT pays 30 coins, the amount that the reward test below counts on.
    Get<IRedeemModel>().Init(R"({"redeem": [{"code": "GIFT", "available": true, "rewardType": 1, "giftId": "30"}]})");
    Get<IDataModel>().CurPage = ListPage::MainMenu;
    Get<IRunModel>().SetCurScene(GameScene::Menu);
    Get<IRunModel>().PopCanvas = canvas;  // where rewards are revealed
    // Both collections are emptied, so that page counts and lookups come from the test's own
    // notices alone.
    Model().NoticeList.clear();
    Model().NoticeDic.clear();
  }
  static INoticeConfigModel& Model() { return Get<INoticeConfigModel>(); }
  static IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }
  static NoticePopView& View() { return *Object::GetInScene<NoticePopView>(); }

  // Enters a notice in the three places the popup works with: the saved record of whether it may
  // still pop, the ordered list, and the lookup by id. The list and the lookup share one object,
  // so a change made through one is seen through the other. The argument is a copy, so the title
  // and close terms filled in here don't reach the caller's notice.
  void Add(NoticeData notice) {
    if (notice.titleTerm.empty()) notice.titleTerm = "Notice/WelcomeTitle";
    notice.closeTerm = "Notice/Close";
    Usr().NoticePopDic.Add(notice.id, {.id = notice.id, .type = static_cast<int>(notice.popTimesType)});
    const auto shared = std::make_shared<NoticeData>(notice);
    Model().NoticeList.push_back(shared);
    Model().NoticeDic.Add(notice.id, shared);
  }
  static NoticeData Text(int id, PopTimesType times = PopTimesType::once, ListPage page = ListPage::MainMenu) {
    NoticeData notice;
    notice.id = id;
    notice.popTimesType = times;
    notice.showPage = page;
    notice.contentList = {"Notice/WelcomeText1", "Notice/WelcomeText2"};
    return notice;
  }
  int CurrentId() { return View().CurrentPage()->noticeData->id; }
  // Asks the lookup by id, not the ordered list: a notice put away for good is gone from it, one
  // that may return is still there.
  bool Listed(int id) { return Model().NoticeDic.Find(id) != nullptr; }
  // Sleeps a real millisecond before each frame, because the server answers by the real clock and
  // not by the game's; with up to 20,000 rounds it waits at least 20 seconds for a slow answer.
  // The id is checked afterwards to show that the page that loaded is the expected one.
  void AwaitLoaded(int id) {
    for (int waited = 0; waited < 20'000 && !View().CurrentPage()->loaded; ++waited) {
      usleep(1000);
      Frames(1);
    }
    ASSERT_EQ(CurrentId(), id);
  }
};

TEST_F(NoticePopTest, ClosingPagesKeepsTheRightOnesAwayAndClosesTheBoardWithTheLast) {
  Add(Text(1, PopTimesType::once));
  Add(Text(2, PopTimesType::intoPage));
  Add(Text(3, PopTimesType::dayOnce));
  Add(Text(4, PopTimesType::once, ListPage::Story));  // for another page of the menu
  Open(NoticePopView::kPath);
  // Four notices were added, but the fourth belongs to the Story page and the menu stands at
  // MainMenu, so three pages are made.
  ASSERT_EQ(View().PageCount(), 3);
  // A page of words has nothing to wait for.
  EXPECT_TRUE(View().CurrentPage()->loaded);
  EXPECT_EQ(driver->TextOf("NoticePop/CloseBtn"), "Got it");
  Picture("notice_first");

  View().OnDragPage(-400);  // beyond half way to the second page
  View().OnDragEnd();
  RunFor(0.5);
  ASSERT_EQ(CurrentId(), 2);
  EXPECT_TRUE(driver->IsVisible("NoticePop/Toggle"));  // only a page that comes back on every visit offers it
  driver->Tap("NoticePop/CloseBtn");                   // the middle page, closed unticked: the third slides in
  RunFor(0.5);
  EXPECT_EQ(CurrentId(), 3);
  EXPECT_FALSE(Usr().NoticePopDic.at(2).notPop);
  EXPECT_TRUE(Listed(2));

  driver->Tap("NoticePop/CloseBtn");  // the last page: its left neighbour becomes current
  RunFor(0.5);
  EXPECT_EQ(CurrentId(), 1);
  // No toggle was ticked here: a notice of the dayOnce or once kind is marked as put away by
  // closing it, while the intoPage one above stayed listed.
  EXPECT_TRUE(Usr().NoticePopDic.at(3).notPop);
  EXPECT_FALSE(Listed(3));
  driver->Tap("NoticePop/CloseBtn");
  driver->WaitGone("NoticePop");
  EXPECT_TRUE(Usr().NoticePopDic.at(1).notPop);
  EXPECT_FALSE(Listed(1));
  // The Story notice was never shown, so closing the whole board must leave it for its own page.
  EXPECT_TRUE(Listed(4));
}

TEST_F(NoticePopTest, ACardIsAsTallAsItsWordsNeedAndALongOneScrollsWithinAPage) {
  Add(Text(1));
  NoticeData longer = Text(2);
  // With the two texts it starts with, the second notice has 42 entries, more than one screen
  // holds, so its card must stop at the screen's height and scroll within it.
  for (int i = 0; i < 40; ++i) longer.contentList.push_back("Notice/WelcomeText3");
  Add(longer);
  Open(NoticePopView::kPath);
  // Pages are children of PageParent in the order they were added, so slot 0 is the short card and
  // slot 1 the long one.
  const auto height = [](int slot) {
    return Object::FindInScene("PageParent")->Children().at(slot)->Rectangle().Size().y;
  };
  EXPECT_LT(height(0), kit::kReferenceSize.y / 2);
  EXPECT_EQ(height(1), kit::kReferenceSize.y);
}

// A short card with its button at the screen's foot reads as two things; the button follows the card in the middle.
TEST_F(NoticePopTest, TheButtonStandsCloseUnderTheCardInTheMiddle) {
  Add(Text(1));
  NoticeData longer = Text(2);
  for (int i = 0; i < 6; ++i) longer.contentList.push_back("Notice/WelcomeText3");
  Add(longer);
  Open(NoticePopView::kPath);
  float gaps[2];
  // The ids are also the order of the pages, and id - 1 is the place in gaps. The drag that ends
  // the first round brings the second card to the middle; in the last round there is no further
  // page to go to.
  for (const int id : {1, 2}) {
    ASSERT_EQ(CurrentId(), id);
    RunFor(0.5);
    const Rect card = View().CurrentPage()->object->Rectangle().WorldRect();
    const Rect button = Object::FindInScene("CloseBtn")->Rectangle().WorldRect();
    // The card's lower edge less the button's upper edge: a positive gap means that the button
    // stands wholly below the card.
    gaps[id - 1] = card.min.y - button.Max().y;  // y points up
    EXPECT_GT(gaps[id - 1], 0) << id;
    EXPECT_LT(gaps[id - 1], card.size.y / 2) << id;
    View().OnDragPage(-400);
    View().OnDragEnd();
    RunFor(0.5);
  }
  EXPECT_NEAR(gaps[0], gaps[1], 1) << "the same gap under a short card as under a tall one";
}

TEST_F(NoticePopTest, ASwipeSwitchesAtMostOnePageAndAShortOneSpringsBack) {
  for (int id = 1; id <= 3; ++id) Add(Text(id));
  Open(NoticePopView::kPath);
  // The cases run on from one another, starting at page 1. A drag of -200 is too short and stays;
  // -1500 is long, yet moves one page only, to 2; -400 leads to 3, and a second -400 finds no page
  // after it. Going back, 250 springs back to 3, 350 reaches 2, and 200 stays there.
  const std::tuple<float, int> cases[] = {{-200, 1}, {-1500, 2}, {-400, 3}, {-400, 3}, {250, 3}, {350, 2}, {200, 2}};
  for (const auto& [delta, expected] : cases) {
    View().OnDragPage(delta);
    View().OnDragEnd();
    RunFor(0.5);
    EXPECT_EQ(CurrentId(), expected) << delta;
  }
}

TEST_F(NoticePopTest, TheTickedToggleKeepsAnEveryVisitNoticeAway) {
  Add(Text(1, PopTimesType::intoPage));
  Open(NoticePopView::kPath);
  driver->Tap("NoticePop/Toggle");
  driver->Tap("NoticePop/CloseBtn");
  driver->WaitGone("NoticePop");
  // The same kind of notice closed unticked keeps notPop false, as the first test shows; the tick
  // alone makes the difference.
  EXPECT_TRUE(Usr().NoticePopDic.at(1).notPop);
  EXPECT_FALSE(Listed(1));
}

TEST_F(NoticePopTest, ARewardCodePaysOnceWhenItsPageCloses) {
  // An intoPage notice closed without the tick stays listed, so the board can be opened a second
  // time with the same code. One of the once kind would be gone after the first closing.
  NoticeData gift = Text(1, PopTimesType::intoPage);
  gift.rewardCode = "GIFT";
  Add(gift);
  const int coins = Usr().Coin;
  Open(NoticePopView::kPath);
  driver->Tap("NoticePop/CloseBtn");
  driver->WaitReady("RewardCellPop/Close");
  EXPECT_EQ(Usr().Coin, coins + 30);
  driver->Tap("RewardCellPop/Close");
  driver->WaitGone("RewardCellPop");

  Open(NoticePopView::kPath);  // it comes back, but pays no more
  driver->Tap("NoticePop/CloseBtn");
  // A second is run so that a reward popup, had one been asked for, would have had time to appear.
  RunFor(1);
  EXPECT_FALSE(driver->IsVisible("RewardCellPop"));
  EXPECT_EQ(Usr().Coin, coins + 30);
}

TEST_F(NoticePopTest, AWeekOfSongsListsTheNewTheReturnedAndTheChangedAndAChosenOneClosesTheBoard) {
  LevelConfig songs;
  // Each song goes into exactly one of the three lists: 1 is new, 2 has returned, 3 has changed
  // its difficulty. A row that showed the wrong list would show the wrong title.
  for (const int id : {1, 2, 3}) {
    songs.entities.push_back(std::make_shared<Level>(Level{.level = id, .title = "Song " + std::to_string(id)}));
    songs.lists.push_back({.level = id});
  }
  Get<ILevelConfigModel>().Init(songs, {});
  Get<ILevelConfigModel>().NewLevelList = {1};
  Get<IConfigModel>().ResumeSongList = {2};
  Get<IConfigModel>().DiffChangeSongList = {{.oldDiff = 1, .level = 3}};
  NoticeData week = Text(1);
  week.type = NoticeType::weekSong;
  Add(week);
  Open(NoticePopView::kPath);
  EXPECT_EQ(driver->TextOf("NewSong/LevelText"), "Song 1");
  EXPECT_EQ(driver->TextOf("ResumeSong/LevelText"), "Song 2");
  EXPECT_EQ(driver->TextOf("DiffChangeSong/LevelText"), "Song 3");
  EXPECT_TRUE(driver->IsVisible("DiffChangeSong/OldDiffText"));
  EXPECT_FALSE(driver->IsVisible("NewSong/OldDiffText"));
  // Listens from before the tap, so that the page switch it causes is recorded.
  const Heard<ListPage> pages(Get<SwitchToListPageSignal>());
  driver->Tap("ResumeSong/PlayBtn");
  driver->WaitGone("NoticePop");
  EXPECT_THAT(pages.Values(), testing::ElementsAre(ListPage::MainMenu));  // the menu's main page, under the song
}

struct NoticePictureTest : NoticePopTest {
  void SetUp() override {
    NoticePopTest::SetUp();
    Bitmap red = Bitmap::Blank(8, 4);
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 4; ++y) red.Set(x, y, Color{1, 0, 0, 1});
    picture = red.EncodePng();
  }
  HttpServer server;
  std::string picture;
};

TEST_F(NoticePictureTest, PicturesLandBesideTheirOwnEntryAndFallBackToEnglish) {
  // Only the English picture exists; the unknown entry adds nothing, and must not shift the picture.
  server.Serve("/n/Pic1Image/English.jpg", {.body = picture});
  NoticeData notice = Text(1);
  // The picture's address is put together from this path, the entry's name and the language: /n,
  // then Pic1Image, then English.jpg.
  notice.loadPath = server.Url() + "/n";
  notice.contentList = {"Notice/WelcomeText1", "Unknown", "Pic1Image"};
  Add(notice);
  // Set before the popup opens, so that the Chinese picture is wanted first; the server has none,
  // and the English one must take its place.
  Locale::Get().SetLanguage(Lang::Chinese);
  Open(NoticePopView::kPath);
  AwaitLoaded(1);
  const auto& slots = View().CurrentPage()->entrySlots;
  // There is a slot for each entry of contentList, and the unknown one's is empty. This is what
  // keeps the picture at index 2 rather than moving it up to 1.
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_FALSE(slots[1]);
  EXPECT_TRUE(slots[2]->GetBelow<Image>("Picture")->sprite);
  EXPECT_FALSE(driver->IsVisible("NoticePop/Loading"));
  Picture("notice_picture");
}

TEST_F(NoticePictureTest, AnImagePageOpensOnlyAWebLinkAndNotAfterASwipe) {
  server.Serve("", {.body = picture});
  // The cast holds because the tests run with a desktop that notes the addresses it is asked to
  // open.
  auto& desktop = static_cast<platform::RecordingDesktop&>(GetService<platform::Desktop>());
  const std::pair<int, const char*> pages[] = {{1, "https://marvolune.example/news"}, {2, "file:///etc/passwd"}};
  for (const auto& [id, url] : pages) {
    NoticeData image;
    image.id = id;
    image.type = NoticeType::image;
    image.coverImagePath = server.Url() + "/cover";
    image.jumpUrl = url;
    Add(image);
  }
  Open(NoticePopView::kPath);
  AwaitLoaded(1);
  // The first tap is taken as the end of a swipe and uses the flag up: it opens nothing, while the
  // same tap repeated opens the link.
  NoticePopView::isDraging = true;  // a finger that moved first
  driver->Tap("NoticePop/Content");
  EXPECT_TRUE(desktop.openedUrls.empty());
  driver->Tap("NoticePop/Content");
  EXPECT_EQ(desktop.openedUrls, std::vector<std::string>{"https://marvolune.example/news"});
  driver->Tap("NoticePop/CloseBtn");
  RunFor(0.5);
  AwaitLoaded(2);
  driver->Tap("NoticePop/Content");
  // Still the one address from the first page: a file address isn't passed to the desktop.
  EXPECT_EQ(desktop.openedUrls.size(), 1u);
}

}  // namespace
}  // namespace marvolune
