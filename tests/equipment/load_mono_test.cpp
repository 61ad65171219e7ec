#include "equipment/preview/load_mono.h"

#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "store/item_data.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

struct LoadMonoTest : GameTest {
  void SetUp() override {
    BootRoot();
    for (const char* id : {"Blade", "Fork", "Crown"})
      Resources::AddTemplate(std::string("test/Model/") + id, [id] { return Node(std::string(id) + "Model"); });
    Frames(1);
    previews = LoadMono::Instance();
    ASSERT_TRUE(previews);
  }
  static CameraData Item(const char* id) {
    CameraData data;
    data.id = id;
    data.path = std::string("test/Model/") + id;
    return data;
  }
  Ref<LoadMono> previews;
};

TEST_F(LoadMonoTest, TheSharedViewShowsTheLastRequestAndKeepsItsTexture) {
  EXPECT_FALSE(previews->commonShowCamera->ActiveSelf());  // It would draw an empty picture in every frame.
  const auto texture = previews->ShowItemTexture(Item("Blade"));
  EXPECT_TRUE(previews->commonShowCamera->ActiveSelf());
  previews->ShowItemTexture(Item("Fork"));
  Frames(3);
  ASSERT_TRUE(previews->CurrentShowObject());
  EXPECT_EQ(previews->CurrentShowObject()->name, "Fork");
  EXPECT_EQ(previews->commonShowCamera->ChildCount(), 1);
  EXPECT_EQ(texture->Size(), Vec2(800, 800));

  previews->AllCameraActiveFalse();
  EXPECT_EQ(previews->ShowItemTexture(Item("Fork")), previews->commonShowTexture);
  EXPECT_FALSE(previews->commonShowCamera->ActiveSelf());
  previews->ShowCommonCamrea();
  EXPECT_TRUE(previews->commonShowCamera->ActiveSelf());
}

TEST_F(LoadMonoTest, AnItemsOwnPreviewHasItsTextureAtOnceAndDropsALateModel) {
  const auto first = previews->GetGoAndTexture(Item("Crown"), {500, 540});
  const auto again = previews->GetGoAndTexture(Item("Crown"), {400, 400});
  EXPECT_EQ(first, again);
  ASSERT_TRUE(again->Item3());
  EXPECT_EQ(again->Item3()->Size(), Vec2(500, 540));
  EXPECT_FALSE(again->IsLoadFinished);
  Frames(3);
  EXPECT_TRUE(first->IsLoadFinished);
  EXPECT_EQ(first->model->name, "Crown");

  const auto removed = previews->GetGoAndTexture(Item("Blade"));
  LoadMono::RemoveOne("Blade", LoadMono::CameraLoadType::GridView);
  Frames(3);
  EXPECT_FALSE(removed->IsLoadFinished);
  EXPECT_FALSE(removed->Item1());
  EXPECT_FALSE(previews->GridTupleDic.contains("Blade"));
  LoadMono::RemoveOne("Nobody", LoadMono::CameraLoadType::GridView);

  LoadMono::DestotyAll();
  EXPECT_TRUE(previews->GridTupleDic.empty());
  EXPECT_FALSE(first->Item1());
  EXPECT_TRUE(previews->commonShowCamera);
}

// A preview tied to the pictures of a page draws only while one of them is on show, and goes with the last of them.
TEST_F(LoadMonoTest, ATiedPreviewDrawsOnlyWhileItsPictureShowsAndGoesWithIt) {
  const Ref<Object> page = Object::Create("Page");
  const Ref<Object> card = Object::Create("Card", page), other = Object::Create("Other", page);
  const auto record = previews->GetForPicture(Item("Fork"));
  EXPECT_FALSE(record->Item1()->ActiveSelf());  // dark until a picture shows it
  previews->DrawFor("Fork", card);
  EXPECT_TRUE(record->Item1()->ActiveSelf());
  previews->DrawFor("Fork", other);

  page->SetActive(false);  // the page hidden, as the store's under the song list
  Frames(1);
  EXPECT_FALSE(record->Item1()->ActiveSelf());
  page->SetActive(true);
  card->SetActive(false);  // one picture hidden, as in review: the other still shows it
  Frames(1);
  EXPECT_TRUE(record->Item1()->ActiveSelf());
  previews->OnlyShownPreviewDraws(true);
  Frames(1);
  EXPECT_FALSE(record->Item1()->ActiveSelf());
  previews->OnlyShownPreviewDraws(false);

  card->DestroyNow();
  other->DestroyNow();  // the last picture gone, as a bought card's
  Frames(2);
  EXPECT_FALSE(previews->GridTupleDic.contains("Fork"));
  EXPECT_FALSE(record->Item1());

  // Asked for again after its last picture went and before a frame let it go, as a store page rebuilding its cards
  // does: the one asking gets a preview that stands.
  const Ref<Object> card2 = Object::Create("Card", page);
  previews->DrawFor("Spoon", card2);
  const auto again = previews->GetForPicture(Item("Spoon"));
  previews->DrawFor("Spoon", card2);
  card2->DestroyNow();
  const auto remade = previews->GetForPicture(Item("Spoon"));
  EXPECT_TRUE(previews->GridTupleDic.contains("Spoon"));
  ASSERT_TRUE(remade->Item1());
  EXPECT_NE(remade, again);

  // A screen that ties no picture keeps the camera as it asked.
  const auto untied = previews->GetGoAndTexture(Item("Crown"));
  Frames(1);
  EXPECT_TRUE(untied->Item1()->ActiveSelf());
}

// A card in a scroll view draws while any of it lies in the viewport, and goes dark once scrolled out of sight; the
// cameras follow the scrolling, with nothing to check in the frames between.
TEST_F(LoadMonoTest, ATiedPreviewInAScrollViewDrawsOnlyWhileItsCardIsInTheViewport) {
  const Node content = Node("Content", {Node("Near").With<Image>().Anchor(anchor::kTop, {0, -20}).Size(200, 200),
                                        Node("Far").With<Image>().Anchor(anchor::kTop, {0, -1400}).Size(200, 200)})
                           .AlongTop(2000);
  const Node page = Node("Page", {content}).Size(400, 600).With<Mask>().With<ScrollView>([](ScrollView& view) {
    view.content = view.object.Child(0).Rectangle();
  });
  const Ref<Object> canvas = Node("Canvas", {page}).With<Canvas>().Instantiate();
  Frames(1);
  const auto near = previews->GetForPicture(Item("Blade")), far = previews->GetForPicture(Item("Fork"));
  previews->DrawFor("Blade", canvas->Find("Page/Content/Near"));
  previews->DrawFor("Fork", canvas->Find("Page/Content/Far"));
  Frames(1);
  EXPECT_TRUE(near->Item1()->ActiveSelf());
  EXPECT_FALSE(far->Item1()->ActiveSelf()) << "1,400 below the top of a viewport 600 high";

  ScrollView& scroll = *canvas->Find<ScrollView>("Page");
  scroll.SetPosition(1000);  // the far card in, the near one out
  Frames(2);
  EXPECT_FALSE(near->Item1()->ActiveSelf());
  EXPECT_TRUE(far->Item1()->ActiveSelf());
  scroll.SetPosition(0);
  Frames(2);
  EXPECT_TRUE(near->Item1()->ActiveSelf());
  EXPECT_FALSE(far->Item1()->ActiveSelf());
  canvas->DestroyNow();
}

}  // namespace
}  // namespace marvolune
