#include "story/pages/story_item.h"

#include "app/widgets/song_text_move.h"
#include "catalogue/records/level.h"
#include "engine/assets/package.h"
#include "engine/locale/locale.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace marvolune {
namespace {

// The card's icons come from the package.
class StoryItemTest : public UiTest {
 protected:
  StoryItemTest() { host.Provide<Package>(std::make_unique<Package>()); }
};

// A title too long for the card scrolls while its song plays, and stands where it stood once the song stops, also
// in a language read from the right, where it lines up at the right.
TEST_F(StoryItemTest, ALongTitleScrollsWhileItsSongPlaysAndStandsAsBeforeAfter) {
  for (const Lang lang : {Lang::English, Lang::Arabic}) {
    Locale::Get().SetLanguage(lang);
    Object& page = Show(Node("Page", {StoryItemTemplate().Stretch()}).Size(505, 176));
    StoryItemView& view = *page.GetBelow<StoryItemView>();
    view.Init();
    view.SetNormalUi(true, "1-1", true);
    const Level song{.level = 27, .title = "A title far too long for the card of a chapter", .artist = "Noa"};
    view.SetItemWithOutImg(song, false, true);
    Frames(2);
    Text& title = *page.GetBelow<Text>("NameText");
    const Rect atRest = title.Rectangle().WorldRect();
    const Rect singer = page.GetBelow<Text>("SingerText")->Rectangle().WorldRect();
    if (lang == Lang::Arabic) {
      EXPECT_NEAR(atRest.Max().x, singer.Max().x, 1) << "it ends where the singer's name does";
    } else {
      EXPECT_NEAR(atRest.min.x, singer.min.x, 1) << "it starts where the singer's name does";
    }

    view.PreViewClick();
    ASSERT_TRUE(title.object.Get<SongTextMove>());
    Frames(60);
    EXPECT_NE(title.Rectangle().WorldRect().min.x, atRest.min.x) << "it scrolls";
    view.PauseClick();
    Frames(2);
    EXPECT_FALSE(title.object.Get<SongTextMove>());
    EXPECT_EQ(title.GetText(), song.title);
    EXPECT_EQ(title.Rectangle().WorldRect(), atRest) << static_cast<int>(lang);
    page.Destroy();
    Frames(1);
  }
}

// The stars stand under the singer's name, from where the name starts: at the left, and at the right in a language read
// from the right.
TEST_F(StoryItemTest, TheStarsLineUpWithTheWordsAboveThem) {
  for (const Lang lang : {Lang::English, Lang::Arabic}) {
    Locale::Get().SetLanguage(lang);
    // As wide as the story page's list, where the stars have room to spare.
    Object& page = Show(Node("Page", {StoryItemTemplate().Stretch()}).Size(700, 176));
    StoryItemView& view = *page.GetBelow<StoryItemView>();
    view.Init();
    view.SetNormalUi(true, "1-1", false);
    view.SetItemWithOutImg({.level = 27, .title = "Letters", .artist = "Noa"}, false, false);
    view.SetStepArea(2, false);
    Frames(2);
    const Rect singer = page.GetBelow<Text>("SingerText")->Rectangle().WorldRect();
    const Rect first = RectOf("Star0"), last = RectOf("Star4");
    if (lang == Lang::Arabic) {
      EXPECT_NEAR(first.Max().x, singer.Max().x, 1) << "the first star ends where the name does";
      EXPECT_LT(last.min.x, first.min.x) << "and the others follow it leftwards";
    } else {
      EXPECT_NEAR(first.min.x, singer.min.x, 1) << "the first star starts where the name does";
      EXPECT_GT(last.min.x, first.min.x);
    }
    page.Destroy();
    Frames(1);
  }
}

// The cloud's refresh reaches a card that shows its song already: better stars take the places of the old ones, and
// a chapter that has only now got its song has a preview that plays.
TEST_F(StoryItemTest, ARefreshShowsBetterStarsInTheirPlacesAndAPreviewThatPlays) {
  Object& page = Show(Node("Page", {StoryItemTemplate().Stretch()}).Size(505, 176));
  StoryItemView& view = *page.GetBelow<StoryItemView>();
  view.Init();
  int previewed = -1;
  Owner listener;
  listener.Listen(view.previewAudioSignal, [&](int level) { previewed = level; });
  view.SetNormalUi(true, "1-2", true);  // registered before the chapter chose its song
  Frames(2);
  const Level song{.level = 28, .title = "Crossroads", .artist = "Noa"};
  view.SetNormalUi(true, "1-2", false);
  view.SetItemWithOutImg(song, false, false);
  view.SetStepArea(2, false);
  Frames(2);
  const Rect row = RectOf("LevelStepArea");
  const Rect place3 = RectOf("Gray3");

  view.SetStepArea(4, false);
  Frames(2);
  EXPECT_EQ(RectOf("LevelStepArea"), row) << "the stars keep their row";
  EXPECT_EQ(RectOf("Light3"), place3) << "a lit star covers the grey one in its place";
  view.SetStepArea(4, true);
  Frames(2);
  EXPECT_EQ(RectOf("LevelStepArea"), row);
  EXPECT_EQ(RectOf("Combo3"), place3);
  EXPECT_TRUE(page.FindBelow("FullComboBorderObj")->ActiveSelf());

  Tap("PreViewAudioBtn");
  EXPECT_EQ(previewed, song.level) << "the preview shown by the refresh plays";
  EXPECT_TRUE(page.FindBelow("PauseAudioBtn")->ActiveSelf());
}

}  // namespace
}  // namespace marvolune
