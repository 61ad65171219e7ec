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

}  // namespace
}  // namespace marvolune
