/*
 * Drives the text reveal frame by frame over monospace layouts, whose round sizes let the expected
 * indexes, positions and clip rectangles be worked out by hand. A test hands a layout to the
 * behaviour, starts the routine from `RevealNextChars` on an owner, lets frames or seconds pass,
 * and reads back how far the reveal has come. The layout has to be in place before a reveal moves,
 * so most tests begin with `Set`. The rest checks the geometry's lookups and the last code point
 * that a text reports.
 */
#include "engine/script/text_reveal_behaviour.h"
#include "monospace_text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Notes each line that the reveal reaches.
struct SlidingReveal : TextRevealBehaviour {
  using TextRevealBehaviour::TextRevealBehaviour;
  // Called by the base class while it reveals, so it must pass the call on, or the test would
  // watch a reveal whose slide is never reset.
  void ResetSlide(int nextLineIndex) override {
    slides.push_back(nextLineIndex);
    TextRevealBehaviour::ResetSlide(nextLineIndex);
  }
  // In order of arrival and with repeats kept, so a return to an earlier line shows up as a second
  // entry.
  std::vector<int> slides;
};

struct TextRevealTest : EngineTest {
  // Lays the text out at once, as a rebuild would.
  void Set(TextRevealBehaviour& reveal, std::string_view text) {
    // `Rebuild` ends the wait that this call begins, so the new geometry has to be assigned
    // between the two.
    reveal.WaitForRebuild();
    reveal.geometry = MonospaceText::LayOut(text);
    reveal.Rebuild();
  }

  // Belongs to the fixture and so outlives the reveals, which are locals of the tests.
  Owner owner;
};

TEST_F(TextRevealTest, CountsTheCodePointsThatTheLayoutGeneratesWithoutTags) {
  const RevealGeometry geometry = MonospaceText::LayOut("<b>Zoë</b>\n世界 🎵");
  // Eight characters but seven visible ones: the line break has an absolute index and no visible
  // one, while the blank has both. From 世 on, the absolute index is therefore one ahead of the
  // visible.
  ASSERT_EQ(geometry.characters.size(), 8u);  // Z o ë \n 世 界 blank 🎵
  EXPECT_EQ(geometry.LastVisibleIndex(), 6);
  EXPECT_EQ(geometry.AbsoluteIndexOf(3), 4);
  EXPECT_EQ(geometry.AbsoluteIndexOf(7), -1);
  EXPECT_EQ(geometry.VisibleIndexOf(3), 3);  // the line break: the next visible one
  EXPECT_EQ(geometry.VisibleIndexOf(9), 6);
  EXPECT_EQ(geometry.LineOf(2), 0);
  EXPECT_EQ(geometry.LineOf(4), 1);
  EXPECT_EQ(geometry.CodeAt(2), U'ë');
  EXPECT_EQ(geometry.CodeAt(6), U'🎵');
  EXPECT_EQ(geometry.CodeAt(7), 0);
  EXPECT_EQ(geometry.CodeAt(-1), 0);

  const RevealableChar world = geometry.CharacterAt(4);
  // 界 is the second on its line, so it spans 10 to 20: `advanceX` is where the character ends, not
  // its width.
  EXPECT_EQ((std::tuple{world.visibleIndex, world.lineIndex, world.originX, world.advanceX}),
            (std::tuple{4, 1, 10.0f, 20.0f}));
  EXPECT_FALSE(geometry.CharacterAt(7).IsValid());
  const RevealableLine first = geometry.LineAt(0), second = geometry.LineAt(1);
  EXPECT_EQ((std::tuple{first.ascender, first.height, first.firstVisibleIndex, first.lastVisibleIndex}),
            (std::tuple{0.0f, 50.0f, 0, 2}));
  EXPECT_EQ((std::tuple{second.ascender, second.firstVisibleIndex, second.lastVisibleIndex}),
            (std::tuple{-50.0f, 3, 6}));
  EXPECT_FALSE(geometry.LineAt(2).IsValid());
}

TEST_F(TextRevealTest, RevealsEvenlyAndReportsEachNewLineWhenTheClipSlides) {
  for (const bool slide : {true, false}) {
    SlidingReveal reveal(slide, false, 30);
    Set(reveal, std::string(45, 'a'));  // lines of 20, 20 and 5
    const RoutineHandle running = owner.StartRoutine(reveal.RevealNextChars(45, 1.5f, {}));
    EXPECT_TRUE(reveal.Revealing());
    RunFor(0.75);
    // 45 characters in 1.5 seconds are 30 a second, so about 22 are out after 0.75; the tolerance
    // allows for whole frames.
    EXPECT_NEAR(reveal.LastRevealedCharIndex(), 21, 1);
    EXPECT_NEAR(reveal.GetRevealProgress(), 0.5, 0.03);
    RunFor(1);
    EXPECT_EQ(reveal.LastRevealedCharIndex(), 44);
    EXPECT_EQ(reveal.GetRevealProgress(), 1);
    EXPECT_FALSE(reveal.Revealing());
    EXPECT_FALSE(running.Running());
    EXPECT_EQ(reveal.slides, (slide ? std::vector{1, 2} : std::vector<int>{})) << slide;
    // Setting the progress reports the line it lands on only when that line is another.
    reveal.SetRevealProgress(0.5f);
    // Both 0.5 and 0.6 of 45 characters fall within indexes 20 to 39, the second line, so the two
    // calls add a single 1.
    reveal.SetRevealProgress(0.6f);
    EXPECT_EQ(reveal.LastRevealedCharIndex(), 26);
    EXPECT_EQ(reveal.slides, (slide ? std::vector{1, 2, 1} : std::vector<int>{})) << slide;
  }
}

TEST_F(TextRevealTest, RevealingAllEndsTheRevealAndAProgressSetsWhereItStands) {
  TextRevealBehaviour reveal(true, false, 30);
  Set(reveal, "Hello there");
  EXPECT_EQ(reveal.GetLastRevealedCharPosition(), Vec2(0));
  const RoutineHandle running = owner.StartRoutine(reveal.RevealNextChars(11, 10, {}));
  Frames(3);
  reveal.SetRevealProgress(1);
  EXPECT_EQ(reveal.LastRevealedCharIndex(), 10);
  EXPECT_FALSE(reveal.Revealing());
  // The reveal counts as over at once, but its routine needs another frame to finish.
  Frames(1);
  EXPECT_FALSE(running.Running());

  reveal.SetRevealProgress(0.5f);
  EXPECT_EQ(reveal.LastRevealedCharIndex(), 5);
  reveal.SetRevealProgress(0);
  EXPECT_EQ(reveal.LastRevealedCharIndex(), -1);

  // A reveal that takes no time shows its characters at once, and none past the text's end.
  owner.StartRoutine(reveal.RevealNextChars(6, 0, {}));
  // Counts on from the last revealed index: -1 + 6 gives 5, and the next 100 stop at 10.
  EXPECT_EQ(reveal.LastRevealedCharIndex(), 5);
  owner.StartRoutine(reveal.RevealNextChars(100, 0, {}));
  EXPECT_EQ(reveal.LastRevealedCharIndex(), 10);
  EXPECT_EQ(reveal.GetLastRevealedCharPosition(), Vec2(110, -50));
}

TEST_F(TextRevealTest, WaitsForTheLayoutAndEndsWhenCancelledOrDestroyed) {
  // On the heap, so that the test can destroy it in the middle of a reveal.
  auto reveal = std::make_unique<TextRevealBehaviour>(true, false, 30);
  reveal->WaitForRebuild();
  owner.StartRoutine(reveal->RevealNextChars(3, 0, {}));
  Frames(3);
  EXPECT_EQ(reveal->LastRevealedCharIndex(), -1);
  reveal->geometry = MonospaceText::LayOut("abcdef");
  reveal->Rebuild();
  Frames(1);
  EXPECT_EQ(reveal->LastRevealedCharIndex(), 2);

  // Revealing all before the layout is known waits for it too.
  reveal->WaitForRebuild();
  reveal->SetRevealProgress(1);
  reveal->Rebuild();
  // No frame has run since the rebuild, so `Rebuild` itself must have applied the progress.
  EXPECT_EQ(reveal->LastRevealedCharIndex(), 5);

  CancellationSource cancel;
  // Hides the text again; otherwise the next reveal would have nothing left to show.
  reveal->SetRevealProgress(0);
  const RoutineHandle cancelled = owner.StartRoutine(reveal->RevealNextChars(6, 1, cancel.Token()));
  Frames(3);
  cancel.Cancel(false);
  Frames(1);
  EXPECT_FALSE(cancelled.Running());
  EXPECT_FALSE(reveal->Revealing());

  const RoutineHandle orphaned = owner.StartRoutine(reveal->RevealNextChars(6, 1, {}));
  // The owner still holds the routine, which must end without touching the destroyed reveal.
  reveal.reset();
  Frames(2);
  EXPECT_FALSE(orphaned.Running());
}

TEST_F(TextRevealTest, TheEdgeFadesAndClipsInTheDirectionOfTheLine) {
  for (const bool rightToLeft : {false, true}) {
    TextRevealBehaviour reveal(true, rightToLeft, 30);
    Set(reveal, std::string(25, 'a'));
    if (rightToLeft) {
      for (RevealGeometry::Character& character : reveal.geometry.characters) character.x = 190 - character.x;
    }
    owner.StartRoutine(reveal.RevealNextChars(25, 2.5f, {}));
    while (reveal.LastRevealedCharIndex() < 5) Frames(1);
    const int last = reveal.LastRevealedCharIndex();
    // Keeps the edge, and the character after it, on the first line, as the single clip below
    // expects.
    ASSERT_LT(last, 19);
    // The fade is 30 wide, three characters of 10, so opacity climbs by a third with each
    // character back from the edge.
    EXPECT_NEAR(reveal.Opacity(last), 1 / 3.0f, 1e-5) << rightToLeft;
    EXPECT_NEAR(reveal.Opacity(last - 1), 2 / 3.0f, 1e-5) << rightToLeft;
    EXPECT_EQ(reveal.Opacity(last - 3), 1);
    EXPECT_EQ(reveal.Opacity(last + 1), 0);
    // With `last` at 5 the edge is 60: the clip covers 0 to 60, or 140 to 200 from the right.
    const float edge = 10.0f * (last + 1);
    const Rect clip = rightToLeft ? Rect{{200 - edge, -50}, {edge, 50}} : Rect{{0, -50}, {edge, 50}};
    EXPECT_EQ(reveal.ClipRects(), std::vector{clip}) << rightToLeft;

    RunFor(3);
    EXPECT_EQ(reveal.Opacity(24), 1);
    // Once finished, each line is clipped at the full 200, even the second with its five
    // characters.
    EXPECT_EQ(reveal.ClipRects(), (std::vector{Rect{{0, -50}, {200, 50}}, Rect{{0, -100}, {200, 50}}}));
  }
}

TEST_F(TextRevealTest, ARevealableTextGivesItsLastRevealedCodePoint) {
  Transcript transcript;
  MonospaceText text(transcript);
  text.SetText("<i>Ça</i> 🎵!");
  Frames(1);
  EXPECT_EQ(text.GetLastRevealedChar(), 0);
  // Of the five visible characters, Ç, a, blank, 🎵 and !, 0.4 reaches the second; the tags don't
  // count.
  text.SetRevealProgress(0.4f);
  EXPECT_EQ(text.GetLastRevealedChar(), U'a');
  text.SetRevealProgress(1);
  EXPECT_EQ(text.GetLastRevealedChar(), U'!');
}

}  // namespace
}  // namespace engine
