/*
 * Checks the layer whose controls are drawn by calls made anew each frame: layout, clicks,
 * windows, scrolling, typing, mirroring and drawing over scenes. A test sets a draw function,
 * which runs whenever the layer raises its drawing signal; a control's call returns whether it was
 * clicked or its new value, and the test keeps that and passes it back in the next frame.
 * Positions are given in units, 1080 to the width of the screen and counted down from its top, and
 * are turned into pixels for the pointer and back from the objects that show the controls.
 */
#include "engine/ui/gui.h"

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/core/owner.h"
#include "engine/locale/locale.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/drawing_test.h"
#include "support/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

void ExpectNear(Rect actual, Rect expected, std::string_view what) {
  // Units come from dividing pixels by the scale, so they are compared with a little slack.
  constexpr float kTolerance = 0.05f;
  EXPECT_NEAR(actual.min.x, expected.min.x, kTolerance) << what;
  EXPECT_NEAR(actual.min.y, expected.min.y, kTolerance) << what;
  EXPECT_NEAR(actual.size.x, expected.size.x, kTolerance) << what;
  EXPECT_NEAR(actual.size.y, expected.size.y, kTolerance) << what;
}

class GuiTest : public UiTest {
 protected:
  GuiTest() {
    listener.Listen(Gui::Get().drawing, [this] {
      // Looked up on each signal, so a test can set or replace the function after the fixture is
      // built, and frames before that draw nothing.
      if (draw) draw(Gui::Get());
    });
  }

  // The pixel of the pointer that lies at a point given in units.
  Vec2 At(Vec2 units) const {
    // Units count down from the top and the pointer's pixels up from the bottom. On a screen of
    // 540 by 960 the scale is 0.5, and the point {100, 50} becomes the pixel {50, 935}.
    const float scale = Gui::Get().Scale();
    return {units.x * scale, static_cast<float>(host.screenHeight) - units.y * scale};
  }
  Vec2 CentreOf(Rect units) const { return At(units.Centre()); }
  // Where the object that shows a control lies, in units.
  Rect UnitsOf(std::string_view path) const {
    const Ref<Object> shown = Object::FindInScene(path);
    if (!shown) {
      // Noted as a failure with an empty rectangle to go on with, so the test runs on and reports
      // what else is wrong.
      ADD_FAILURE() << path << " isn't shown";
      return {};
    }
    return UnitsOf(*shown);
  }
  Rect UnitsOf(const Object& shown) const {
    const Rect pixels = shown.FindRectangle()->WorldRect();
    const float scale = Gui::Get().Scale();
    // The upper edge in pixels becomes the smaller y in units, hence Max() here and not min.
    return {{pixels.min.x / scale, (static_cast<float>(host.screenHeight) - pixels.Max().y) / scale},
            pixels.size / scale};
  }

  Rect UnitsShowing(std::string_view words) const {
    for (const Text* text : Engine::Get<World>().All<Text>()) {
      // Hidden objects may hold the same words, so only active ones count; the first found is
      // taken.
      if (text->GetText() == words && text->object.ActiveInHierarchy()) return UnitsOf(text->object);
    }
    ADD_FAILURE() << "nothing shows " << words;
    return {};
  }

  // Tests bind it to their own locals by reference, so it may only be called while the test's body
  // runs.
  std::function<void(Gui&)> draw;
  Owner listener;
};

TEST_F(GuiTest, LaysOutRowsAndColumnsInUnitsOfAScreen1080Wide) {
  bool collapse = true;
  std::string search = "key";
  draw = [&](Gui& gui) {
    gui.Space(20);
    gui.BeginHorizontal();
    gui.Space(15);
    gui.Button("Log", {100, 50});
    gui.Space(15);
    gui.Button("PassLv", {100, 50});
    gui.EndHorizontal();
    gui.BeginHorizontal({.height = 35});
    gui.Button("Clear", {60, 35});
    gui.Space(20);
    collapse = gui.Toggle(collapse, "Collapse", {.width = 80});
    search = gui.TextField(search);
    gui.EndHorizontal();
    gui.BeginVertical({.width = 120});
    gui.Label("A line long enough to wrap in a narrow column");
    gui.Label("After");
    gui.EndVertical();
  };
  // Scales of 0.5, 1 and 0.75. The rectangles in units must come out the same for all three.
  for (const int width : {540, 1080, 810}) {
    SCOPED_TRACE(width);
    host.screenWidth = width;
    host.screenHeight = width * 16 / 9;
    Frames(2);
    ExpectNear(UnitsOf("Gui/Screen/Log"), {{15, 20}, {100, 50}}, "Log");
    // A Space takes the place of the usual gap: 15 + 100 + 15 = 130, with nothing added.
    ExpectNear(UnitsOf("PassLv"), {{130, 20}, {100, 50}}, "PassLv");
    // The first row ends at 20 + 50 = 70, and a gap of 4 follows.
    ExpectNear(UnitsOf("Clear"), {{0, 74}, {60, 35}}, "Clear");
    ExpectNear(UnitsOf("Collapse"), {{80, 74}, {80, 35}}, "Collapse");
    // The toggle ends at 60 + 20 + 80 = 160 and the gap of 4 puts the field at 164. It has no
    // width of its own, so it gets what is left, 916.
    ExpectNear(UnitsOf("TextField"), {{164, 74}, {1080 - 164, 35}}, "the field takes the rest of the row");
    const Rect wrapped = UnitsShowing("A line long enough to wrap in a narrow column");
    const Rect after = UnitsShowing("After");
    // The second row ends at 74 + 35 = 109, and 4 more make 113. The height depends on the font,
    // so it is taken from what is shown.
    ExpectNear(wrapped, {{0, 113}, {120, wrapped.size.y}}, "the wrapped label");
    EXPECT_GT(wrapped.size.y, 2 * after.size.y) << "it wraps";
    ExpectNear(after, {{0, wrapped.Max().y + 4}, {120, after.size.y}}, "the label after it");
  }
}

TEST_F(GuiTest, ClicksWhatAPressBothStartedAndEndedOn) {
  const Rect log{{20, 20}, {200, 80}}, under{{20, 400}, {300, 80}};
  Rect window{{100, 350}, {600, 400}};
  std::vector<std::string> clicked;
  draw = [&](Gui& gui) {
    if (gui.Button(log, "Log")) clicked.push_back("Log");
    if (gui.Button(under, "Under")) clicked.push_back("Under");
    window = gui.Window(1, window, "Console", [&] {
      if (gui.Button({{10, 30}, {150, 60}}, "Inside")) clicked.push_back("Inside");
    });
  };
  int gameClicks = 0;
  Button& game = *Show(Box("Game").Stretch().With<Button>()).Get<Button>();
  listener.Listen(game.onClick, [&] { ++gameClicks; });
  Frames(1);

  Tap(CentreOf(log));
  // Pressed on the button and let go beside it, then the other way round: neither is a click, for
  // the button or for the game. The tap after them is the one the game hears.
  Down(CentreOf(log));
  MoveTo(At({700, 60}));
  Up();
  Down(At({700, 60}));
  MoveTo(CentreOf(log));
  Up();
  Tap(At({700, 60}));
  EXPECT_THAT(clicked, ElementsAre("Log"));
  EXPECT_EQ(gameClicks, 1) << "what the tools don't cover is the game's";

  // Inside reaches down to 350 + 30 + 60 = 440, so this press falls on its edge, which no longer
  // counts, and on the window's bare panel. The window keeps it from the button underneath.
  Tap(At({200, 440}));  // where the window covers the button
  Tap(At({60, 440}));   // where it doesn't
  // All three lie here, Under, the window and Inside, and the one in front gets it.
  Tap(At({185, 410}));  // on the window's own button
  EXPECT_THAT(clicked, ElementsAre("Log", "Under", "Inside"));
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(GuiTest, APressBringsAWindowToTheFront) {
  std::vector<std::string> clicked;
  Rect back{{0, 100}, {500, 300}}, front{{300, 200}, {500, 300}};
  const auto content = [&](std::string name) {
    // The name is copied, since the parameter is gone by the time the window calls this.
    return [&, name] {
      if (Gui::Get().Button({{0, 0}, {500, 300}}, name)) clicked.push_back(name);
    };
  };
  draw = [&](Gui& gui) {
    // The calls keep their order in every frame, so which window is in front is remembered by the
    // layer and not taken from the order of drawing.
    back = gui.Window(1, back, "Back", content("B"));
    front = gui.Window(2, front, "Front", content("F"));
  };
  Frames(1);
  const Vec2 overlap = At({400, 300});
  Tap(overlap);
  // On the back window alone. The press clicks its button and raises it, so the next one on the
  // overlap goes to B where the first went to F.
  Tap(At({100, 150}));
  Tap(overlap);
  EXPECT_THAT(clicked, ElementsAre("F", "B", "B"));
  const Object& root = *Object::FindInScene("Gui");
  EXPECT_EQ(root.Child(1).name, "Front");
  EXPECT_EQ(root.Child(2).name, "Back") << "drawn last, as it is hit first";
}

TEST_F(GuiTest, TheStripDragsTheWindowAndNothingElseDoes) {
  Rect window{{100, 300}, {500, 400}};
  draw = [&](Gui& gui) {
    window = gui.Window(7, window, "Console", [&] {
      gui.Label("body");
      // The strip is far wider than the window and 20 high, so it takes in the top edge whatever
      // the window's width.
      gui.DragWindow({{0, 0}, {10000, 20}});
    });
  };
  Frames(1);
  // Moves by 120 and 200, from {100, 300} to {220, 500}. The window's rectangle changes only
  // through the value returned to the caller.
  Drag(At({300, 310}), At({420, 510}) - At({300, 310}));
  Frames(1);
  ExpectNear(window, {{220, 500}, {500, 400}}, "dragged by the strip");
  ExpectNear(UnitsOf("Gui/Console"), window, "and shown there");

  // 100 below the window's top, well past the strip.
  Drag(At({300, 600}), At({300, 900}) - At({300, 600}));
  ExpectNear(window, {{220, 500}, {500, 400}}, "the body holds still");

  // 509 up from a top of 500 would put it at -9; it stops at 0.
  Drag(At({300, 510}), At({300, 1}) - At({300, 510}));
  ExpectNear(window, {{220, 0}, {500, 400}}, "the strip stays on the screen to take hold of");
}

TEST_F(GuiTest, ContentScrollsByADragTheWheelAndTheBar) {
  Vec2 scroll{0};
  std::vector<int> clicked;
  draw = [&](Gui& gui) {
    gui.Space(100);
    scroll = gui.BeginScrollView(scroll, {.width = 400, .height = 300});
    for (int i = 0; i < 20; ++i) {
      if (gui.Button(fmt::format("Row {}", i), {.height = 50})) clicked.push_back(i);
    }
    gui.EndScrollView();
  };
  Frames(2);
  // Twenty rows and the nineteen gaps between them, less the height of the view: 776 is as far as
  // it scrolls.
  constexpr float kExtent = 20 * 50 + 19 * 4 - 300;
  // Rows lie 54 apart, 50 and a gap of 4, below the space of 100. The scroll is read at each call,
  // so this is where the row lies now: row 1 at 179 before any scrolling.
  const auto rowCentre = [&](int row) { return At({150, 100 + 25 + 54.0f * row - scroll.y}); };
  Tap(rowCentre(1));
  EXPECT_THAT(clicked, ElementsAre(1));

  // The content follows the pointer: 200 up scrolls 200 down.
  Drag(rowCentre(4), At({150, 0}) - At({150, 200}));
  EXPECT_FLOAT_EQ(scroll.y, 200);
  EXPECT_THAT(clicked, ElementsAre(1)) << "a drag is no click";

  // One notch scrolls by 60. The ten notches back up would go to -340 and stop at 0.
  Wheel(At({200, 200}), -1);
  Frames(1);
  EXPECT_FLOAT_EQ(scroll.y, 260);
  Wheel(At({200, 200}), 10);
  Frames(1);
  EXPECT_FLOAT_EQ(scroll.y, 0);
  Wheel(At({600, 200}), -1);  // beside the view
  Frames(1);
  EXPECT_FLOAT_EQ(scroll.y, 0);

  const Rect thumb = UnitsOf("ScrollView/Scrollbar/Thumb");
  // The bar is 16 wide, along the right edge of the view.
  EXPECT_EQ(thumb.min.x, 400 - 16);
  // 300 is the whole height of the view, more than the thumb has to travel, so the content ends up
  // at its very end.
  Drag(CentreOf(thumb), At({0, 400}) - At({0, 100}));
  EXPECT_FLOAT_EQ(scroll.y, kExtent);

  EXPECT_FALSE(Object::FindInScene("Row 0")) << "what is scrolled away isn't shown";
  // The view starts at 100, so a press at 90 must not reach a row scrolled out above it.
  Tap(At({150, 90}));  // where the first row would lie, above the view
  Tap(rowCentre(19));
  EXPECT_THAT(clicked, ElementsAre(1, 19));
}

TEST_F(GuiTest, AFieldTakesTypingFromAPressOnItUntilEnterOrAPressElsewhere) {
  std::string text = "ab";
  const Rect field{{10, 10}, {300, 40}};
  draw = [&](Gui& gui) { text = gui.TextField(field, text); };
  Frames(1);
  Type("x");
  Tap(CentreOf(field));
  // The line break is dropped and doesn't end the typing, as the Backspace after it still takes
  // the "d".
  Type("cd\n");
  Press(Key::Backspace);
  Type("夜");
  // One press removes the whole character and not its last byte.
  Press(Key::Backspace);
  EXPECT_EQ(text, "abc");
  EXPECT_TRUE(Object::FindInScene("TextField/Caret"));
  Press(Key::Enter);
  Type("z");
  // Selects the field once more, this time to let go of it by a press elsewhere.
  Tap(CentreOf(field));
  Tap(At({500, 500}));
  Type("q");
  EXPECT_EQ(text, "abc");
  EXPECT_FALSE(Object::FindInScene("TextField/Caret"));
}

TEST_F(GuiTest, TheDriverFindsAndPressesControlsByTheirCaptions) {
  drive::Driver driver(host);
  int clicks = 0;
  bool collapse = false;
  Rect window{{10, 200}, {700, 500}};
  draw = [&](Gui& gui) {
    if (gui.Button({{10, 70}, {100, 50}}, "Log")) ++clicks;
    window = gui.Window(123456, window, "Console", [&] {
      gui.Label("<b>not bold</b>");
      collapse = gui.Toggle(collapse, "Collapse  ", {.width = 120});
    });
  };
  driver.Frames(1);
  // "@" looks for a caption, the rest are paths of object names; both ways reach the same button,
  // hence two clicks. Blanks at a caption's end are part of the name too.
  driver.Tap("@Log");
  driver.Tap("Gui/Screen/Log");
  driver.Tap("Console/Collapse  ");
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(collapse);
  driver.ExpectText("Console", "<b>not bold</b>");
  driver.Tap("@Collapse  ");
  EXPECT_FALSE(collapse);
}

// Read from the right, the layer is the mirror of itself: rows start at the right, a window stands where its mirror
// would, a toggle's box is at the start of its caption, and each press reaches what it shows on.
TEST_F(GuiTest, MirrorsInALanguageReadFromTheRight) {
  std::vector<std::string> clicked;
  bool collapse = false;
  Rect window{{100, 300}, {600, 400}};
  draw = [&](Gui& gui) {
    gui.Space(20);
    gui.BeginHorizontal();
    gui.Space(15);
    if (gui.Button("Log", {100, 50})) clicked.push_back("Log");
    gui.Space(15);
    if (gui.Button("PassLv", {100, 50})) clicked.push_back("PassLv");
    gui.EndHorizontal();
    window = gui.Window(1, window, "Console", [&] {
      if (gui.Button({{10, 30}, {150, 60}}, "Inside")) clicked.push_back("Inside");
      collapse = gui.Toggle({{10, 100}, {200, 40}}, collapse, "Collapse");
      gui.DragWindow({{0, 0}, {10000, 20}});
    });
  };
  Locale::Get().SetLanguage(Lang::Arabic);
  Frames(2);
  // What lies 15 to 115 from the left now lies as far from the right: 1080 - 115 = 965.
  ExpectNear(UnitsOf("Gui/Screen/Log"), {{1080 - 115, 20}, {100, 50}}, "Log, first, at the right");
  ExpectNear(UnitsOf("PassLv"), {{1080 - 230, 20}, {100, 50}}, "PassLv to its left");
  ExpectNear(UnitsOf("Gui/Console"), {{1080 - 700, 300}, {600, 400}}, "the window");
  // The window's right edge is at 1080 - 100 = 980, and the button starts 10 in from it and is 150
  // wide: 980 - 160 = 820.
  ExpectNear(UnitsOf("Console/Inside"), {{1080 - 100 - 160, 330}, {150, 60}}, "its button, from its right edge");
  const Rect toggle = UnitsOf("Console/Collapse"), box = UnitsOf("Console/Collapse/Box");
  EXPECT_NEAR(box.Max().x, toggle.Max().x, 0.05f) << "the box at the toggle's right";

  Tap(CentreOf(UnitsOf("Gui/Screen/Log")));
  Tap(CentreOf(UnitsOf("PassLv")));
  Tap(CentreOf(UnitsOf("Console/Inside")));
  Tap(CentreOf(toggle));
  EXPECT_THAT(clicked, ElementsAre("Log", "PassLv", "Inside"));
  EXPECT_TRUE(collapse);
  // A drag of the strip to the left moves the window to the left on the screen.
  const Rect before = UnitsOf("Gui/Console");
  Down(At({before.Centre().x, before.min.y + 10}));
  MoveTo(At({before.Centre().x - 100, before.min.y + 10}));
  Up();
  Frames(1);
  EXPECT_NEAR(UnitsOf("Gui/Console").min.x, before.min.x - 100, 0.5f);

  // The language stays Arabic here, so the direction alone turns the mirroring off.
  Gui::Get().direction = RowDirection::Fixed;
  Frames(2);
  ExpectNear(UnitsOf("Gui/Screen/Log"), {{15, 20}, {100, 50}}, "a layer kept from the left");
  Gui::Get().direction = RowDirection::Reading;
  Locale::Get().SetLanguage(Lang::English);
}

// A layer of developers' tools says that its words are shown as written in every language.
TEST_F(GuiTest, MarksItsWordsAsNamesWhenAsked) {
  draw = [&](Gui& gui) {
    gui.Button({{10, 10}, {100, 50}}, "Plain");
    // Holds for the controls drawn after it in the same frame, the window's title and content
    // among them, and not for the one before.
    gui.style.showsNames = true;
    gui.Button({{10, 100}, {100, 50}}, "添加刺球");
    gui.Window(1, {{10, 200}, {600, 400}}, "Console", [&] { gui.Label("qwv a line of the log"); });
  };
  Frames(2);
  EXPECT_FALSE(Object::FindInScene("Plain")->Get<Text>()->showsName);
  EXPECT_TRUE(Object::FindInScene("添加刺球")->Get<Text>()->showsName);
  EXPECT_TRUE(Object::FindInScene("Console/Title")->Get<Text>()->showsName);
  EXPECT_TRUE(Object::FindInScene("Console/Label")->Get<Text>()->showsName);
  Frames(1);
  EXPECT_FALSE(Object::FindInScene("Plain")->Get<Text>()->showsName) << "each frame starts from the plain style";
}

class GuiDrawingTest : public DrawingTest {
 protected:
  GuiDrawingTest() {
    listener.Listen(Gui::Get().drawing, [] {
      Gui& gui = Gui::Get();
      // On the screen the button spans 140 to 660 across and 300 to 420 down, which the points
      // read below rely on.
      gui.Window(1, {{100, 100}, {600, 400}}, "Console", [&] { gui.Button({{40, 200}, {520, 120}}, "Clear"); });
    });
  }
  // A scene of the game's, as high up as a canvas of the game goes.
  void ShowScene() {
    Node("Scene", {Node("Red").Stretch().With<Image>([](Image& image) {
           image.color = {1, 0, 0, 1};
         })})
        .With<Canvas>([](Canvas& canvas) { canvas.sortingOrder = 30000; })
        .Instantiate();
    Frames(1);
  }
  // The colour at a point given in units.
  Color ColourAt(const Bitmap& shot, Vec2 units) {
    // Rows of a picture count down from its top as units do, so y isn't turned over as it is for
    // the pointer.
    const float scale = Gui::Get().Scale();
    return shot.At(RoundToInt(units.x * scale), RoundToInt(units.y * scale));
  }

  Owner listener;
};

TEST_F(GuiDrawingTest, IsDrawnOverEveryScene) {
  // The second scene comes up after the layer has already been drawn, so the layer can't be in
  // front merely by being newer.
  for (int scene = 0; scene < 2; ++scene) {
    SCOPED_TRACE(scene);
    ShowScene();
    const Bitmap shot = Shot(fmt::format("gui_over_scene_{}", scene));
    EXPECT_EQ(ColourAt(shot, {50, 50}), (Color{1, 0, 0, 1})) << "the scene, beside the window";
    // Inside the window and above its button, where the full red of the scene would show through
    // if the window were behind it.
    const Color panel = ColourAt(shot, {150, 200});
    EXPECT_LT(panel.r, 0.3f) << "the window's panel";
    int lit = 0;
    // Runs along the middle of the button. The scene's red has no green in it, so a bright green
    // part can only come from the caption's light letters.
    for (float x = 200; x < 500; x += 1) lit += ColourAt(shot, {x, 360}).g > 0.6f;
    EXPECT_GT(lit, 10) << "the caption's letters";
    // Clears the way for the next round, which needs a scene of its own.
    Engine::Get<World>().UnloadScene();
  }
}
}  // namespace
}  // namespace engine
