/*
 * Checks how canvases size themselves, which objects a press reaches and what ends up in the draw
 * list. Each test builds a small tree of nodes under a canvas, changes the screen or a component,
 * then asks either for the names hit at a point or for the vertices and batches painted. Both
 * points and bounds are measured from the middle of the screen, where squares of 100 by 100 sit
 * unless they are moved, so a plain square spans -50 to 50.
 */
#include "engine/ui/canvas.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/scene/node.h"
#include "engine/ui/canvases.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public EngineTest {
 protected:
  CanvasTest() { Resize(750, 1334); }

  static void Resize(int width, int height) {
    // Written straight into the host without running a frame, so a test that resizes after showing
    // something runs a frame before it measures.
    Engine::Current().host.screenWidth = width;
    Engine::Current().host.screenHeight = height;
  }
  static Node Square(std::string name, std::vector<Node> children = {}) {
    return Node(std::move(name), std::move(children)).Size(100, 100).With<Image>();
  }
  static Ref<Object> Show(std::vector<Node> children) {
    return Node("Canvas", std::move(children)).With<Canvas>().Instantiate();
  }
  static std::vector<std::string> Hits(Vec2 fromCentre = {0, 0}) {
    std::vector<std::string> names;
    // Hits come front first, and the names keep that order.
    for (auto& hit : Engine::Get<Canvases>().Raycast(ScreenSize() / 2.0f + fromCentre))
      names.push_back(hit->object.name);
    return names;
  }
  const DrawList& Painted() {
    // Painting adds to the list, so it is emptied first. Every call hands out the same list: a
    // reference kept from one call shows what the next call painted.
    _list.Reset(ScreenSize());
    Engine::Get<Canvases>().Paint(_list);
    return _list;
  }
  // Around all that is painted, from the middle of the screen.
  Rect PaintedBounds() {
    // The corners start crossed, so the first vertex sets both. With nothing painted they stay
    // crossed and the bounds mean nothing, so a test for an empty picture looks at the vertices
    // instead.
    Vec2 low(kUnbounded), high(-kUnbounded);
    for (const DrawList::Vertex& vertex : Painted().Vertices()) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
    return {glm::round(low - ScreenSize() / 2.0f), glm::round(high - low)};
  }

 private:
  DrawList _list;
};

TEST_F(CanvasTest, CoversTheScreenAsItChangesShape) {
  const Ref<Object> root = Show({Square("Corner").Anchor(anchor::kTopRight)});
  // Twice as wide as before but only 1.5 times as high. The canvas goes by the height: its scale
  // is 1.5, its size 1500 / 1.5 = 1000 by 2001 / 1.5 = 1334, and the corner's 100 units cover 150
  // pixels, from 1350 to 1500.
  Resize(1500, 2001);
  Frames(1);
  EXPECT_EQ(root->Rectangle().Size(), Vec2(1000, 1334));
  EXPECT_EQ(root->Child(0).Rectangle().WorldRect(), (Rect{{1350, 1851}, {150, 150}}));
  // A match of 0 goes by the width: the scale is 2 and 1500 / 2 = 750. It takes effect at once,
  // without a frame.
  root->Get<Canvas>()->SetMatch(0);
  EXPECT_EQ(root->Rectangle().Size().x, 750);

  const Ref<Object> second = Show({});
  // A canvas put under another gives up its own fit to the screen and takes its parent's
  // rectangle.
  second->SetParent(root);
  EXPECT_EQ(second->Rectangle().WorldRect(), root->Rectangle().WorldRect());
}

TEST_F(CanvasTest, PressesHitWhatIsInFront) {
  const Ref<Object> root =
      Show({Square("Raised").With<Canvas>([](Canvas& canvas) { canvas.sortingOrder = 5; }),
            Square("Back", {Square("Child")}).With<CanvasGroup>(), Square("Nested").With<Canvas>(),
            Square("Off").Inactive(), Square("Flat").Scaled(0), Node("Words").Size(100, 100).With<Text>()});
  Show({Square("Later")});
  // The sorting order of 5 lifts Raised even over a canvas shown later. After it comes the later
  // canvas, then the first one from its last drawn to its first, a child before its parent. What
  // is inactive, scaled to nothing or an empty text isn't hit.
  EXPECT_THAT(Hits(), ElementsAre("Raised", "Later", "Nested", "Child", "Back"));
  EXPECT_THAT(Hits({51, 0}), IsEmpty());

  // Turning off a nested canvas takes its square out of reach though the image on it is still
  // enabled, and a group that doesn't block lets presses through its children too.
  root->Find<Canvas>("Nested")->SetEnabled(false);
  root->Find<CanvasGroup>("Back")->blocksRaycasts = false;
  EXPECT_THAT(Hits(), ElementsAre("Raised", "Later"));
}

TEST_F(CanvasTest, MasksCutPicturesAndPressesAlike) {
  // The window spans -50 to 50 and the square inside it 30 to 130. So 40 lies on both, while 60
  // lies on the square but past the mask's edge.
  const Ref<Object> root = Show({Node("Window", {Square("Inside").Offset(80, 0)}).Size(100, 100).With<Mask>()});
  EXPECT_THAT(Hits({40, 0}), ElementsAre("Inside"));
  EXPECT_THAT(Hits({60, 0}), IsEmpty());
  EXPECT_EQ(Painted().Batches()[0].clip, root->Child(0).Rectangle().WorldRect());
  root->Find<Mask>("Window")->SetEnabled(false);
  EXPECT_THAT(Hits({60, 0}), ElementsAre("Inside"));
}

TEST_F(CanvasTest, GroupsFadeTogether) {
  auto half = [](CanvasGroup& group) { group.alpha = 0.5f; };
  Show({Node("Outer", {Square("Inner").With<CanvasGroup>(half)}).With<CanvasGroup>(half)});
  // Alphas multiply down the tree: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(Painted().Vertices()[0].color.a, 0.25f);
}

TEST_F(CanvasTest, ImagesFitAndFill) {
  Image& image = *Show({Square("Image")})->GetBelow<Image>();
  // A picture twice as wide as it is high in a square of 100: contained, it is 100 by 50;
  // covering, it shows its middle half, so u starts at 0.25.
  image.SetTexture(std::make_shared<Texture>(Bitmap::Blank(40, 20)));
  image.fit = ImageFit::Contain;
  EXPECT_EQ(PaintedBounds(), (Rect{{-50, -25}, {100, 50}}));
  image.fit = ImageFit::Cover;
  EXPECT_EQ(Painted().Vertices()[0].uv, Vec2(0.25f, 0));

  image.fillAmount = 0.25f;
  // A quarter filled. Heights run upwards, so a fill from the top begins at 25 and ends at 50; the
  // radial one covers the upper right quarter.
  const std::pair<FillMethod, Rect> cases[] = {{FillMethod::FromLeft, {{-50, -50}, {25, 100}}},
                                               {FillMethod::FromTop, {{-50, 25}, {100, 25}}},
                                               {FillMethod::Radial, {{0, 0}, {50, 50}}}};
  for (auto [method, bounds] : cases) {
    image.fillMethod = method;
    EXPECT_EQ(PaintedBounds(), bounds);
  }
  // An amount that is not a number has to paint nothing, rather than pass broken positions on to
  // the draw list.
  image.fillAmount = NAN;
  EXPECT_THAT(Painted().Vertices(), IsEmpty());
}

// The corners of a sliced picture keep their size and its middle stretches; corners that don't fit shrink until they
// meet.
TEST_F(CanvasTest, ASlicedImageStretchesOnlyItsMiddle) {
  Image& image = *Show({Square("Frame")})->GetBelow<Image>();
  image.sprite = Sprite::Of(std::make_shared<Texture>(Bitmap::Blank(40, 20)), Vec4(8, 4, 8, 4));
  const auto stops = [&](int axis) {
    // Neighbouring slices share their edges, and a set folds those together, so what is left is
    // the sorted list of cuts along one axis. Rounding keeps float noise from splitting one cut
    // into two.
    std::set<float> places, uvs;
    for (const DrawList::Vertex& vertex : Painted().Vertices()) {
      places.insert(std::round(vertex.position[axis] - ScreenSize()[axis] / 2.0f));
      uvs.insert(std::round(vertex.uv[axis] * 100) / 100);
    }
    return std::pair(std::vector(places.begin(), places.end()), std::vector(uvs.begin(), uvs.end()));
  };
  EXPECT_EQ(Painted().Vertices().size(), 9u * 4);
  // Borders of 8 on a picture 40 wide: places at -50 + 8 and 50 - 8, uvs at 8 / 40 = 0.2 and 32 /
  // 40 = 0.8.
  EXPECT_THAT(stops(0).first, ElementsAre(-50, -42, 42, 50));
  EXPECT_THAT(stops(0).second, ElementsAre(0, 0.2f, 0.8f, 1));
  EXPECT_THAT(stops(1).first, ElementsAre(-50, -46, 46, 50));
  // A picture of the kit's is cut to a shape; sliced, it keeps its corners all the same, rather than stretch them.
  image.shape = BoxStyle{};
  EXPECT_EQ(Painted().Vertices().size(), 9u * 4);
  EXPECT_THAT(stops(0).first, ElementsAre(-50, -42, 42, 50));
  image.Rectangle().SetWidth(10);
  // Two corners of 8 don't fit in 10, so each shrinks to 5 and they meet at 0. The middle has no
  // width left, which is why four uvs fall on three places.
  EXPECT_THAT(stops(0).first, ElementsAre(-5, 0, 5));
  EXPECT_THAT(stops(0).second, ElementsAre(0, 0.2f, 0.8f, 1));
}

TEST_F(CanvasTest, TextFollowsItsWordsAndItsRectangleAndSharesABatchWithShapes) {
  const Ref<Object> root = Show({Square("Back"), Node("Words").Size(400, 200).With<Text>(), Square("Front")});
  Text& text = *root->GetBelow<Text>();
  text.SetText("one");
  const float narrow = text.PreferredWidth();
  text.SetText("one two");
  EXPECT_GT(text.PreferredWidth(), narrow);
  EXPECT_EQ(text.Layout().lineCount, 1);
  // Wide enough for the first word with a little to spare, but not for both, so the second wraps.
  text.Rectangle().SetWidth(narrow + 10);
  EXPECT_EQ(text.Layout().lineCount, 2);
  EXPECT_FLOAT_EQ(text.PreferredHeight(narrow + 10), 2 * text.PreferredHeight(400));
  EXPECT_EQ(Painted().Batches().size(), 1u);
  // Four vertices for each of the two squares and the six letters; the space draws nothing.
  EXPECT_EQ(Painted().Vertices().size(), 4u * (2 + 6));
  // A clone keeps the words and the narrowed width, and so wraps alike.
  EXPECT_EQ(text.object.Clone(root)->Get<Text>()->Layout().lineCount, 2);
}

}  // namespace
}  // namespace engine
