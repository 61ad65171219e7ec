/*
 * Drives scroll views and recycling lists with a simulated pointer and wheel, and checks where the
 * content comes to rest and which cells exist. ScrollTest builds the views and counts clicks on
 * the content; ListTest adds a list fed by Rows, whose cell sizes let the expected positions be
 * worked out by hand. Position grows as the content moves up, or left in a horizontal view, from 0
 * to the content's length less the view's. Gestures start at the middle of the screen, where the
 * view stands, and RunFor or Frames lets glides and springs finish before the final place is read.
 */
#include <gmock/gmock.h>

#include "engine/locale/locale.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "support/ui_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class ScrollTest : public UiTest {
 protected:
  // The content must be the first child, since the view's setup takes Child(0); anything else,
  // such as a scrollbar, has to be added after it.
  template <class View = ScrollView>
  static Node Scrolling(std::string name, Axis axis, const Node& content) {
    return Box(std::move(name), {content}).With<Mask>().With<View>([axis](View& view) {
      view.axis = axis;
      view.content = view.object.Child(0).Rectangle();
    });
  }

  // A view 400 high on a button 2400 high.
  ScrollView& ShowPage(std::vector<Node> children = {}) {
    // The button covers the whole content, so a press anywhere on the page can become a click, and
    // the tests can tell when scrolling has taken it away.
    const Node content = Box("Content", std::move(children)).AlongTop(2400).With<Button>();
    const Node bar = Box("Bar", {Box("Handle").Stretch()}).Anchor(anchor::kRight).Size(10, 400);
    Node page = Scrolling("Page", kVertical, content).Size(400, 400).Add(Node(bar).With<Scrollbar>());
    // Sets up the same component that Scrolling added, so the content stays set. The bar is found
    // from the view's own object, once the children exist.
    ScrollView& view = *Show(page.With<ScrollView>([](ScrollView& own) {
                          own.scrollbar = own.object.Find<Scrollbar>("Bar");
                          own.scrollbar->handle = own.object.Find<RectTransform>("Bar/Handle");
                        })).Get<ScrollView>();
    listener.Listen(view.content->object.Get<Button>()->onClick, [this] { ++clicks; });
    return view;
  }

  const Vec2 middle = ScreenSize() / 2.0f;
  Owner listener;
  int clicks = 0;
};

TEST_F(ScrollTest, ADragMovesTheContentAndIsNoClickButAWobbleIs) {
  ScrollView& view = ShowPage();
  // Dragging up by 150 scrolls down by 150, and a second later it is still there: a drag that
  // isn't thrown leaves no speed behind.
  Drag(middle, {0, 150});
  RunFor(1);
  EXPECT_NEAR(view.Position(), 150, 0.5);
  EXPECT_EQ(clicks, 0);
  // A move of 3 each way is too short to count as a drag, so the press remains a click.
  Drag(middle, {3, 3});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, AThrowGoesAsFarAtAnyFrameRateAndAPressOnlyCatchesIt) {
  ScrollView& view = ShowPage();
  std::vector<float> ends;
  for (const int rate : {20, 144}) {
    view.SetPosition(0);
    Throw(middle, {0, 150});
    // Four seconds at either rate, as 80 frames or 576. The 1.0 matters: with whole numbers the
    // step would be 0.
    Frames(4 * rate, 1.0 / rate);
    EXPECT_FALSE(view.IsScrolling());
    ends.push_back(view.Position());
  }
  // Far beyond the 150 that the pointer itself moved, so the rest is the throw's own run.
  EXPECT_GT(ends[0], 600);
  EXPECT_NEAR(ends[0], ends[1], 2);

  Throw(middle, {0, 150});
  Tap(middle);
  const float caught = view.Position();
  RunFor(1);
  // The press that stops a running view is used up by that: the content neither moves on nor gets
  // a click, though the tap lands on its button.
  EXPECT_EQ(view.Position(), caught);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, ItResistsBeyondAnEndAndSpringsBack) {
  ScrollView& view = ShowPage();
  Down(middle);
  MoveTo(middle - Vec2(0, 300), 5);
  // The pointer pulls 300 past the start, and the content follows by less than half of that.
  EXPECT_LT(view.Position(), -50);
  EXPECT_GT(view.Position(), -150);
  MoveTo(middle + Vec2(0, 20), 7);
  // The place is taken from the pointer's whole way since the press, here 20. Adding up the damped
  // steps instead would leave the content apart from the pointer.
  EXPECT_NEAR(view.Position(), 20, 0.1) << "the content comes back under the pointer";
  MoveTo(middle - Vec2(0, 300), 5);
  Up();
  RunFor(1);
  EXPECT_EQ(view.Position(), 0);

  // The content ends at 2400 - 400 = 2000. The throw's drag brings the view to about 1900, and its
  // speed carries it past the end before it springs back.
  view.SetPosition(1700);
  Throw(middle, {0, 200});
  RunFor(0.12);
  EXPECT_GT(view.Position(), 2005);
  RunFor(1);
  EXPECT_EQ(view.Position(), 2000);
  EXPECT_FALSE(view.IsScrolling());
}

TEST_F(ScrollTest, TheWheelGlidesAddsUpAndStopsAtTheEnd) {
  ScrollView& view = ShowPage();
  Wheel(middle, -1);
  // Right after a notch the view has moved just part of its way.
  EXPECT_GT(view.Position(), 10);
  EXPECT_LT(view.Position(), 80);
  Wheel(middle, -1);
  RunFor(1);
  // Each notch is worth 160. The second adds to the first one's goal, not to the place reached by
  // then, which was below 80 and would end short of 240.
  EXPECT_NEAR(view.Position(), 320, 0.1);
  Wheel(middle, 50);
  RunFor(1);
  EXPECT_EQ(view.Position(), 0);
}

TEST_F(ScrollTest, TheScrollbarLeadsFollowsAndHidesWhenAllFits) {
  ScrollView& view = ShowPage();
  // The bar's value runs against the position: 1 at the start of the content and less further
  // down.
  EXPECT_EQ(view.scrollbar->Value(), 1);
  Throw(middle, {0, 150});
  EXPECT_LT(view.scrollbar->Value(), 1);
  // The press on the handle takes over from the throw still running, and a pull longer than the
  // handle's way stops at the end.
  Drag(CentreOf("Handle"), {0, -400});
  EXPECT_EQ(view.Position(), 2000);

  // Content of 300 in a view of 400 leaves nothing to scroll, so the position falls from 2000 to 0
  // and the bar switches itself off.
  view.content->SetHeight(300);
  Frames(1);
  EXPECT_EQ(view.Position(), 0);
  EXPECT_FALSE(view.scrollbar->object.ActiveSelf());
}

// A scrollbar stands at the end of the lines, where the eye leaves them: at the left in a language read from the right.
TEST_F(ScrollTest, TheScrollbarChangesSidesWithTheReadingDirection) {
  ScrollView& view = ShowPage();
  const auto sides = [](const char* page, const char* bar) { return std::pair(RectOf(page), RectOf(bar)); };
  auto [page, bar] = sides("Page", "Page/Bar");
  EXPECT_EQ(bar.Max().x, page.Max().x);
  Locale::Get().SetLanguage(Lang::Arabic);
  Frames(1);
  // The names are bound to the pair's members, so std::tie can assign the new rectangles to them.
  std::tie(page, bar) = sides("Page", "Page/Bar");
  EXPECT_EQ(bar.min.x, page.min.x);
  EXPECT_EQ(bar.size.x, 10);

  // Copied while its bar stands at the left; turning the copy once more would bring its bar back
  // to the right.
  view.object.Clone(view.object.Parent())->name = "Copy";
  Frames(1);
  std::tie(page, bar) = sides("Copy", "Copy/Bar");
  EXPECT_EQ(bar.min.x, page.min.x) << "a copy of a turned view is not turned again";

  Locale::Get().SetLanguage(Lang::English);
  Frames(1);
  std::tie(page, bar) = sides("Page", "Page/Bar");
  EXPECT_EQ(bar.Max().x, page.Max().x);
}

TEST_F(ScrollTest, AStripFadesOutAtAnEndThatItsContentRunsPast) {
  // A square of paint in each of the strip's ends, and one in the middle.
  const auto square = [](std::string name, float x) {
    return Box(std::move(name)).Anchor(anchor::kLeft, {x, 0}).Size(10, 10).With<Image>([](Image& image) {
      image.color = kWhite;
    });
  };
  const Node items = Node("Items", {square("Start", 5), square("Middle", 195), square("End", 385)})
                         .Anchor(anchor::kLeft)
                         .Size(400, 100);
  ScrollView& view = *Show(Scrolling("Strip", kHorizontal, items).Size(400, 100).With<ScrollView>([](ScrollView& own) {
                        own.fadeEdges = 50;
                      })).Get<ScrollView>();
  const Mask& mask = *view.object.Get<Mask>();
  DrawList list;
  // How much of its colour the strip and each square that shows keep, at their lower left corners.
  auto shares = [&] {
    Frames(1);
    list.Reset(ScreenSize());
    Engine::Get<Canvases>().Paint(list);
    std::vector<float> alphas;
    // A square has four vertices, the first at its lower left corner, so a step of 4 reads one
    // value per square.
    for (size_t i = 0; i < list.Vertices().size(); i += 4)
      alphas.push_back(std::round(list.Vertices()[i].color.a * 10) / 10);
    return alphas;
  };
  EXPECT_EQ(mask.fade, Insets{}) << "all of it shows";
  // The first value is the strip's own paint, the others its three squares.
  EXPECT_EQ(shares(), (std::vector<float>{1, 1, 1, 1}));

  view.content->SetWidth(800);
  Frames(1);
  EXPECT_EQ(mask.fade, (Insets{0, 0, 50, 0}));
  // Only the right end has more to show. End's corner at 385 is 15 from the edge in a fade of 50,
  // and keeps 15 / 50 = 0.3.
  EXPECT_EQ(shares(), (std::vector<float>{1, 1, 1, 0.3f}));

  view.SetPosition(200);
  Frames(1);
  EXPECT_EQ(mask.fade, (Insets{50, 0, 50, 0}));
  // Start has left the view and is not painted, so three values remain. Middle is cut by the left
  // edge, where the share is 0, and End now stands at 185, clear of both fades. The strip's own
  // corner keeps its 1, as the fade works on what is inside.
  EXPECT_EQ(shares(), (std::vector<float>{1, 0, 1}));
}

TEST_F(ScrollTest, NestedViewsShareThePointerByDirection) {
  const Node strip = Scrolling("Strip", kHorizontal, Node("Items").Anchor(anchor::kLeft).Size(1000, 400));
  ScrollView& page = ShowPage({Node(strip).AlongTop(400)});
  ScrollView& inner = *page.content->object.Find<ScrollView>("Strip");
  // Mostly sideways, so the strip takes it and the page ignores the 20 upwards.
  Drag(middle, {-100, 20});
  // Mostly upwards, so the page takes 60 and the strip stays. The wheel's 160 also goes to the
  // page, through the strip under the pointer: 60 + 160 = 220.
  Drag(middle, {-20, 60});
  Wheel(middle, -1);
  RunFor(1);
  EXPECT_NEAR(inner.Position(), 100, 0.5);
  EXPECT_NEAR(page.Position(), 220, 0.5);
}

// Every tenth row is a heading, half as high as the others.
struct Rows : Owner, IListSource {
  int CellCount() override { return count; }
  // Questions about size and requests to fill go into one counter, so a test can see that neither
  // is repeated.
  float CellSize(int index) override {
    ++questions;
    return index % 10 == 0 ? 50 : 100;
  }
  void FillCell(RecyclingList& list, int index) override {
    ++questions;
    // The tag is set at each filling, because a cell taken again may still carry that of its
    // former row.
    list.TakeCell(index % 10 == 0 ? "Heading" : "Song").tag = std::to_string(index);
  }

  int count = 10000, questions = 0;
};

class ListTest : public ScrollTest {
 protected:
  // The templates come first, since giving the list its source makes it take cells by these names;
  // the padding and spacing are set before that as well, so the first layout already has them.
  void SetUp() override {
    for (const char* kind : {"Heading", "Song"}) {
      Resources::AddTemplate(kind, [kind] { return Box(kind).With<Button>(); });
    }
    list.padding = Insets::All(20);
    list.spacing = 10;
    list.SetSource(rows);
  }

  // Writes each visible cell as its template's first letter and its row, so heading 0 and song 1
  // give "H0 S1 ". Cells that are switched off are spares waiting for reuse and are left out.
  std::string Showing() const {
    std::string tags;
    for (const Ref<Object>& cell : list.content->object.Children()) {
      if (cell->ActiveSelf()) tags += cell->name.substr(0, 1) + cell->tag + " ";
    }
    return tags;
  }

  Rows rows;
  RecyclingList& list =
      *Show(Scrolling<RecyclingList>("List", kVertical, Node("Container")).Size(400, 400)).Get<RecyclingList>();
};

TEST_F(ListTest, OnlyRowsInViewHaveCellsAndOnlyNewOnesAreAskedFor) {
  // With the padding of 20 and gaps of 10, the heading covers 20 to 70 and the songs start at 80,
  // 190 and 300. The third ends at 400, the view's end, and the next would start at 410.
  EXPECT_EQ(Showing(), "H0 S1 S2 S3 ");
  EXPECT_EQ(list.CellAt(1)->Rectangle().WorldRect(), (Rect{middle + Vec2(-180, 20), {360, 100}}));

  rows.questions = 0;
  Drag(middle, {0, 100});
  EXPECT_EQ(Showing(), "S1 S2 S3 S4 ");
  // The view now covers 100 to 500, so row 4 comes in and is filled. That is the one question: no
  // size is asked for again.
  EXPECT_EQ(rows.questions, 1);

  list.JumpTo(9999, 0.5f, 1);
  RunFor(1.1);
  EXPECT_EQ(Showing(), "S9996 S9997 S9998 S9999 ");
  list.JumpTo(5000, 0.5f);
  // Centred, the heading covers 175 to 225 of the view, and two songs on either side reach into
  // the 400, the outer ones in part.
  EXPECT_EQ(Showing(), "S4998 S4999 H5000 S5001 S5002 ");
  EXPECT_NEAR(list.CellAt(5000)->Position().y, middle.y, 0.1);
  // After jumps across thousands of rows the cells are still about as many as fit, since they are
  // reused.
  EXPECT_LE(list.content->object.ChildCount(), 6);
}

TEST_F(ListTest, AListGivenItsSourceAtARowFillsOnlyTheRowsThere) {
  struct Noted : Rows {
    // Notes the row before filling it as usual, so the list holds each request in order.
    void FillCell(RecyclingList& list, int index) override {
      filled.push_back(index);
      Rows::FillCell(list, index);
    }
    std::vector<int> filled;
  } noted;
  list.SetSourceAt(noted, 5000, 0.5f);
  // Rows filled at the start before going to 5000 would appear here too.
  EXPECT_THAT(noted.filled, ElementsAre(4998, 4999, 5000, 5001, 5002));
  EXPECT_EQ(Showing(), "S4998 S4999 H5000 S5001 S5002 ");
  EXPECT_NEAR(list.CellAt(5000)->Position().y, middle.y, 0.1);

  // Past the end, it stands at the last row.
  noted.filled.clear();
  list.SetSourceAt(noted, 20000, 1);
  EXPECT_THAT(noted.filled, ElementsAre(9996, 9997, 9998, 9999));
}

TEST_F(ListTest, AReloadKeepsThePlaceAPressAndADrag) {
  list.SetNormalizedPosition(0.5f);
  // The content shrinks from about a million to 20 + 1900 + 190 + 20 = 2130, so a place kept as a
  // distance would lie far past the end; kept as a fraction, it stays halfway.
  rows.count = 20;
  list.Reload();
  EXPECT_NEAR(list.NormalizedPosition(), 0.5f, 1e-4);

  list.JumpTo(5, 0.5f);
  listener.Listen(list.CellAt(5)->Get<Button>()->onClick, [this] { ++clicks; });
  Down(middle);
  // The reload comes between press and release. The click arrives only if row 5 keeps the very
  // cell whose button was pressed.
  list.Reload();
  Up();
  EXPECT_EQ(clicks, 1);

  Down(middle);
  MoveTo(middle + Vec2(0, 50));
  list.padding.top = 200;
  list.Reload();
  const float reloaded = list.Position();
  MoveTo(middle + Vec2(0, 60));
  // Whatever the new padding did to the position, the drag goes on from there: 10 more for the
  // pointer's last 10.
  EXPECT_NEAR(list.Position(), reloaded + 10, 0.1);
  Up();

  rows.count = 0;
  list.Reload();
  // An empty list has no row to jump to, and the call must do nothing.
  list.JumpTo(3);
  EXPECT_EQ(Showing(), "");
}

TEST_F(ListTest, ACellMayHoldAListOfItsOwn) {
  struct Shelves : Rows {
    // Each row of the outer list is a list itself, and all of them read the same songs.
    void FillCell(RecyclingList& outer, int) override { outer.TakeCell<RecyclingList>("Shelf").SetSource(songs); }
    Rows songs;
  } shelves;
  Resources::AddTemplate("Shelf", [] { return Scrolling<RecyclingList>("Shelf", kHorizontal, Node("Container")); });
  list.SetSource(shelves);
  list.JumpTo(55, 0.5f);
  RecyclingList& shelf = *list.CellAt(55)->Get<RecyclingList>();
  // The shelf is 400 - 2 * 20 = 360 wide and has no gaps: row 4 covers 350 to 450 and just shows,
  // while row 5 starts at 450. The drag of 100 moves the window's end to 460 and brings it in.
  EXPECT_TRUE(shelf.CellAt(4));
  EXPECT_FALSE(shelf.CellAt(5));
  Drag(middle, {-100, 0});
  EXPECT_TRUE(shelf.CellAt(5));
  // The sideways drag was the shelf's, so the outer list still has the same cell for its row.
  EXPECT_EQ(list.CellAt(55).Get(), &shelf.object);
}

TEST_F(ListTest, APressInterruptsAJump) {
  int arrivals = 0;
  list.JumpTo(10, 0, 0.2f, Ease::Linear, [&] { ++arrivals; });
  RunFor(0.3);
  // The tap comes 0.3 s into a jump of 1 s, about 30 of the 90 rows along. The jump ends there
  // without reporting an arrival, so the count stays at the first jump's 1 and row 100 never gets
  // a cell.
  list.JumpTo(100, 0, 1, Ease::Linear, [&] { ++arrivals; });
  RunFor(0.3);
  Tap(middle);
  RunFor(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(list.CellAt(100));
}

}  // namespace
}  // namespace engine
