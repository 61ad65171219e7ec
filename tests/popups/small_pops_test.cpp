/*
 * Plays through the small popups as a player would: a test opens one by its path on the stage that
 * SetUp prepared, taps its buttons by name, and checks what is shown, signalled or gone.
 */
#include "popups/framework/extra_data.h"
#include "popups/framework/hint_pop.h"
#include "popups/small/loading_panel_pop.h"
#include "popups/small/message_pops.h"
#include "popups/small/rate_pop.h"
#include "support/popup_test.h"

namespace marvolune {
namespace {

struct SmallPopsTest : PopupTest {
  void SetUp() override {
    BootRoot();
    OpenStage();
  }
};

TEST_F(SmallPopsTest, TheReusedHintShowsEachRequestsOwnText) {
  Open(HintPopView::kPath, HintExtraDataModel{.Content = "Common/Free"}, PopCaching::Cache);
  const auto first = Object::FindInScene("HintPop");
  EXPECT_EQ(driver->TextOf("ContentText"), "Free");
  driver->Tap("SubmitBtn");
  driver->WaitGone("HintPop", 1);

  ShowNoAdHint(canvas);
  RunFor(0.5);
  Picture("hint");
  // The second request gets the very object that was cached, so its text must be written anew at
  // each opening.
  EXPECT_EQ(Object::FindInScene("HintPop"), first);
  EXPECT_TRUE(driver->TextOf("ContentText").starts_with("No ad is ready"));
}

TEST_F(SmallPopsTest, MessagesCloseByEachOfTheirButtons) {
  // The warning is listed twice because a tap closes it, so each button needs an opening of its
  // own.
  const std::pair<PopPath<>, const char*> cases[] = {
      {FaqPopView::kPath, "CloseBtn"}, {WarningPopView::kPath, "CloseButton"}, {WarningPopView::kPath, "SubmitBtn"}};
  for (const auto& [path, button] : cases) {
    Open(path);
    Picture(button);
    driver->Tap(button);
    driver->WaitGone(button, 1);
  }
}

TEST_F(SmallPopsTest, TheLoadingPanelClosesOnItsSignalOrAfterHalfAMinute) {
  Open(LoadingPanelPopView::kPath);
  // Still there after 29 seconds and gone within one more, which brackets the half minute.
  RunFor(29);
  EXPECT_TRUE(driver->IsVisible("Spinner"));
  driver->WaitGone("Spinner", 1);

  Open(LoadingPanelPopView::kPath);
  Context::Above(canvas->object)->Get<CloseLoadingPanelPopSignal>().Dispatch();
  driver->WaitGone("Spinner", 0.1);
}

TEST_F(SmallPopsTest, TheRatingIsTheLastStarTouched) {
  Open(RatePopView::kPath);
  Heard heard(Object::GetInScene<RatePopView>()->rateSignal);
  // Star names count from 0 and ratings from 1: StarImg02 submits 3, then StarImg00 lowers it to
  // 1.
  for (const char* name : {"StarImg02", "SubmitBtn", "StarImg00", "SubmitBtn"}) driver->Tap(name);
  Picture("rate");
  EXPECT_EQ(heard.Values(), (std::vector{3, 1}));
}

}  // namespace
}  // namespace marvolune
