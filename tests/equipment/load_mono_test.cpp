#include "equipment/preview/load_mono.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "equipment/preview/stage_fit.h"
#include "equipment/shop/shop_core.h"
#include "store/assembly_model.h"
#include "store/item_data.h"
#include "store/store_model.h"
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

// The large view is drawn at twice the pixels that its picture covers on the screen, each way: a texture larger than
// that would be thinned out on its way there, and would hold far more samples. The same item asked for by a picture of
// another size is drawn again at that size; a picture that swells for a moment counts at its largest, and none is
// drawn larger than before.
TEST_F(LoadMonoTest, TheLargeViewIsDrawnForThePixelsOfItsPicture) {
  const Ref<Object> canvas =
      Node("Canvas", {Node("Gear").With<Image>().Size(240, 240), Node("Shop").With<Image>().Size(420, 420)})
          .With<Canvas>()
          .Instantiate();
  struct Screen {
    int width, height;
    Vec2 gear, shop, leaping;
  };
  // A unit of the interface is 0.72 px on the phone and 1024/1334 px on the tablet; a part of a pixel is drawn whole.
  for (const Screen screen :
       {Screen{540, 960, {346, 346}, {605, 605}, {432, 432}}, Screen{768, 1024, {369, 369}, {645, 645}, {461, 461}}}) {
    host->screenWidth = screen.width;
    host->screenHeight = screen.height;
    Frames(1);
    EXPECT_EQ(previews->ShowItemTexture(Item("Blade"), canvas->Child(0))->Size(), screen.gear);
    const auto shop = previews->ShowItemTexture(Item("Blade"), canvas->Child(1));
    EXPECT_EQ(shop->Size(), screen.shop);
    EXPECT_EQ(previews->commonShowCamera->Get<Camera>()->target, shop);
    EXPECT_EQ(LoadMono::TextureSizeFor(canvas->Child(0), 1.25f), screen.leaping);
    EXPECT_EQ(LoadMono::TextureSizeFor(canvas->Child(1), 1.5f), LoadMono::kShowSize);
  }
  EXPECT_EQ(LoadMono::TextureSizeFor(*Object::Create("Unplaced"), 1.25f), LoadMono::kShowSize);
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

// An item's own preview is drawn at twice the pixels of the largest picture that shows it, as the large view is, in
// the shape that was asked for and never larger. A larger picture of the same item has it drawn again at its size,
// and every picture that showed the old texture is handed the new one; a picture that shows something else keeps it.
TEST_F(LoadMonoTest, AnItemsOwnPreviewIsDrawnForThePixelsOfItsLargestPicture) {
  const Ref<Object> canvas =
      Node("Canvas", {Node("Slot").With<Image>().Size(96, 96), Node("Reward").With<Image>().Size(360, 360),
                      Node("Other").With<Image>().Size(96, 96), Node("Reel").With<Image>().Size(312, 348),
                      Node("Card").With<Image>().Size(120, 120)})
          .With<Canvas>()
          .Instantiate();
  const auto image = [&](int child) { return canvas->Child(child).Get<Image>(); };
  struct Screen {
    int width, height;
    Vec2 slot, reel, card;
  };
  // A unit of the interface is 960/1334 px on the phone and 1024/1334 px on the tablet; a part of a pixel is drawn
  // whole.
  for (const Screen screen :
       {Screen{540, 960, {139, 139}, {464, 501}, {173, 173}}, Screen{768, 1024, {148, 148}, {495, 535}, {185, 185}}}) {
    host->screenWidth = screen.width;
    host->screenHeight = screen.height;
    Frames(1);
    LoadMono::DestotyAll();
    const auto hat = previews->GetGoAndTexture(Item("Crown"), {300, 300});
    image(0)->SetTexture(hat->Item3());
    previews->FitTo("Crown", canvas->Child(0));
    EXPECT_EQ(hat->Item3()->Size(), screen.slot);
    EXPECT_EQ(image(0)->GetTexture(), hat->Item3());
    const auto elsewhere = std::make_shared<RenderTexture>(8, 8);
    image(2)->SetTexture(elsewhere);
    previews->FitTo("Crown", canvas->Child(2));

    // Its reward, on a larger picture: drawn at the size asked for first, in all the pictures that showed it.
    previews->GetGoAndTexture(Item("Crown"));
    image(1)->SetTexture(hat->Item3());
    previews->FitTo("Crown", canvas->Child(1));
    EXPECT_EQ(hat->Item3()->Size(), Vec2(300, 300));
    EXPECT_EQ(hat->camera->target, hat->Item3());
    EXPECT_EQ(image(0)->GetTexture(), hat->Item3());
    EXPECT_EQ(image(1)->GetTexture(), hat->Item3());
    EXPECT_EQ(image(2)->GetTexture(), elsewhere);

    // A tall picture keeps the tall shape asked for; a tied one is fitted as it is tied.
    const auto reel = previews->GetGoAndTexture(Item("Blade"), {500, 540});
    previews->FitTo("Blade", canvas->Child(3));
    EXPECT_EQ(reel->Item3()->Size(), screen.reel);
    const auto card = previews->GetForPicture(Item("Fork"));
    previews->DrawFor("Fork", canvas->Child(4));
    EXPECT_EQ(card->Item3()->Size(), screen.card);
  }
  // A picture with no size yet leaves the size asked for.
  LoadMono::DestotyAll();
  const auto unplaced = previews->GetGoAndTexture(Item("Fork"));
  previews->FitTo("Fork", Object::Create("Unplaced"));
  EXPECT_EQ(unplaced->Item3()->Size(), LoadMono::kGridSize);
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

// A card in a scroll view draws while any of it lies in the viewport, and goes dark once scrolled or moved out of
// sight; the cameras follow the scrolling and the layout's moves.
TEST_F(LoadMonoTest, ATiedPreviewInAScrollViewDrawsOnlyWhileItsCardIsInTheViewport) {
  const Node content =
      Node("Content",
           {Node("Near").With<Image>().Anchor(anchor::kTop, {0, -20}).Size(200, 200),
            Node("Row", {Node("Far").With<Image>().Stretch()}).Anchor(anchor::kTop, {0, -1400}).Size(200, 200)})
          .AlongTop(2000);
  const Node page = Node("Page", {content}).Size(400, 600).With<Mask>().With<ScrollView>([](ScrollView& view) {
    view.content = view.object.Child(0).Rectangle();
  });
  const Ref<Object> canvas = Node("Canvas", {page}).With<Canvas>().Instantiate();
  Frames(1);
  const auto near = previews->GetForPicture(Item("Blade")), far = previews->GetForPicture(Item("Fork"));
  previews->DrawFor("Blade", canvas->Find("Page/Content/Near"));
  previews->DrawFor("Fork", canvas->Find("Page/Content/Row/Far"));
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

  // The far card's row brought up into sight with no scroll, as a layout does when a row above it goes: the picture
  // itself neither moved in its row nor was switched on, and its camera follows all the same; and back down.
  Object& row = *canvas->Find("Page/Content/Row");
  row.Rectangle().SetAnchoredPosition({0, -300});
  Frames(2);
  EXPECT_TRUE(far->Item1()->ActiveSelf());
  row.Rectangle().SetAnchoredPosition({0, -1400});
  Frames(2);
  EXPECT_FALSE(far->Item1()->ActiveSelf());
  canvas->DestroyNow();
}

// The game's weapons and head decorations at the placements of their catalogues, before the shared camera and in a
// small picture's.
struct ItemPreviewTest : GameTest {
  void SetUp() override {
    Boot();
    RunUntil([] { return LoadMono::Instance() && !Get<IStoreModel>().WeaponDic.empty(); }, 60);
    previews = LoadMono::Instance();
  }
  const WeaponData& Weapon(const std::string& id) { return **Get<IStoreModel>().WeaponDic.Find(id); }
  // What the shared camera sees of the item: the box about it, as shares of the stage's side.
  Bounds Shown(const CameraData& item) {
    previews->ShowItemTexture(item);
    RunUntil([&] { return previews->CurrentShowObject() && previews->CurrentShowObject()->name == item.id; });
    const Camera& camera = *previews->commonShowCamera->Get<Camera>();
    const Bounds seen = SeenBounds(*previews->CurrentShowObject(), camera);
    const float side = 2 * camera.orthographicSize;
    return {.min = seen.min / side, .max = seen.max / side};
  }
  Bounds Shown(const std::string& id) { return Shown(Weapon(id)); }
  // What a small picture's camera sees of its item, as shares of the stage's width and height.
  static Bounds Pictured(const ModelCamera& record) {
    const Camera& camera = *record.camera;
    const Vec3 stage(2 * camera.orthographicSize * camera.Aspect(), 2 * camera.orthographicSize, 1);
    const Bounds seen = SeenBounds(*record.model, camera);
    return {.min = seen.min / stage, .max = seen.max / stage};
  }
  // The longest side spans `fill` of the stage, and the middle stands at the stage's middle.
  static void ExpectFilledFromTheMiddle(const Bounds& seen, float fill) {
    EXPECT_NEAR(std::max(seen.Size().x, seen.Size().y), fill, 0.005f);
    EXPECT_NEAR(seen.Centre().x, 0, 0.005f);
    EXPECT_NEAR(seen.Centre().y, 0, 0.005f);
  }
  Ref<LoadMono> previews;
};

// A long, narrow blade and a broad scythe reach as far across the large preview, from its middle; the model keeps
// the placement of its catalogue, which the drags turn and the take-out sets again.
TEST_F(ItemPreviewTest, ThinAndBroadWeaponsFillTheLargePreviewAlike) {
  for (const char* id : {"Moonblade", "Dawn", "Wispdagger", "Pencil", "Eclipse", "Jackpot", "rainbowflag"}) {
    SCOPED_TRACE(id);
    ExpectFilledFromTheMiddle(Shown(id), WeaponData::kPreviewFill);
    const Object& model = *previews->CurrentShowObject();
    EXPECT_EQ(model.Parent(), previews->commonShowCamera);
    EXPECT_EQ(model.LocalPosition(), Weapon(id).showViewPosition);
    EXPECT_EQ(model.LocalScale(), Weapon(id).showViewScale);
  }
}

// A small picture fits its weapon to its own stage, at its own placement.
TEST_F(ItemPreviewTest, ASmallPictureFitsItsWeaponToItsOwnStage) {
  for (const Vec2 size : {Vec2(400, 400), Vec2(500, 540)}) {
    const auto record = previews->GetGoAndTexture(Weapon("Dawn"), size);
    RunUntil([&] { return record->IsLoadFinished; });
    ExpectFilledFromTheMiddle(Pictured(*record), WeaponData::kPreviewFill);
    EXPECT_EQ(record->model->LocalPosition(), Weapon("Dawn").gridViewPosition);
    LoadMono::RemoveOne("Dawn", LoadMono::CameraLoadType::GridView);
  }
}

// A weapon stands up from its grip: nothing of it hangs below the pommel, in the hand or in a preview. A blade made
// about its own middle would run through the grip, its broad half below the pommel and only its point above.
TEST_F(ItemPreviewTest, EveryWeaponRisesFromItsGrip) {
  constexpr float kPommelBottom = -0.12f;  // of the grip, the lowest: its pommel's ball
  for (const auto& [id, weapon] : Get<IStoreModel>().WeaponDic) {
    const Ref<Object> model = Resources::Load<Node>(weapon->path)->Instantiate();
    float lowest = 0;
    model->ForEachBelow<MeshRenderer>([&](const MeshRenderer& renderer) {
      for (const MeshVertex& vertex : renderer.mesh->vertices) lowest = std::min(lowest, vertex.position.y);
    });
    EXPECT_GE(lowest, kPommelBottom) << id;
    model->DestroyNow();
  }
}

// A weapon that its catalogue places flat, at a scale of 0, draws nothing and is left as it is, not moved to nowhere.
TEST_F(ItemPreviewTest, AWeaponPlacedFlatIsLeftAsItIs) {
  WeaponData flat = Weapon("Moonblade");
  flat.id = "Flat";
  flat.showViewScale = Vec3(0);
  previews->ShowItemTexture(flat);
  RunUntil([&] { return previews->CurrentShowObject() && previews->CurrentShowObject()->name == "Flat"; });
  const Object& mesh = previews->CurrentShowObject()->Child(0);
  EXPECT_EQ(mesh.LocalPosition(), Vec3(0));
  EXPECT_EQ(mesh.LocalScale(), Vec3(1));
}

// Small or broad, flat or tall, every head decoration fills the large preview and a small picture alike, from their
// middles: bat wings no longer reach past the picture's edges, nor a visor sink to its foot or a halo rise to its
// top. The model keeps the placement of its catalogue, which the drags turn, and the parts of one, as the devil's
// horns and wings, are fitted as one: they keep their places to each other.
TEST_F(ItemPreviewTest, EveryDecorationFillsItsPreviewsFromTheirMiddles) {
  for (const DecorationPtr& decoration : Get<IAssemblyModel>().DecorationList) {
    if (decoration->id == DecorationData::kNone) continue;  // the bare head shows nothing
    SCOPED_TRACE(decoration->id);
    ExpectFilledFromTheMiddle(Shown(*decoration), DecorationData::kPreviewFill);
    const Object& model = *previews->CurrentShowObject();
    EXPECT_EQ(model.LocalPosition(), decoration->showViewPosition);
    EXPECT_EQ(model.LocalScale(), decoration->showViewScale);
    for (const Ref<Object>& part : model.Children()) {
      EXPECT_EQ(part->LocalPosition(), model.Child(0).LocalPosition()) << part->name;
      EXPECT_EQ(part->LocalScale(), model.Child(0).LocalScale()) << part->name;
    }

    const auto record = previews->GetGoAndTexture(*decoration, {400, 400});
    RunUntil([&] { return record->IsLoadFinished; });
    ExpectFilledFromTheMiddle(Pictured(*record), DecorationData::kPreviewFill);
    EXPECT_EQ(record->model->LocalPosition(), decoration->gridViewPosition);
    LoadMono::RemoveOne(decoration->id, LoadMono::CameraLoadType::GridView);
  }
}

// However the drags turn a weapon, no part of it comes nearer than the camera draws.
TEST_F(ItemPreviewTest, EveryWeaponStaysWhollyBeforeTheCameraAsItTurns) {
  for (const auto& [id, weapon] : Get<IStoreModel>().WeaponDic) {
    SCOPED_TRACE(id);
    Shown(*weapon);
    Object& model = *previews->CurrentShowObject();
    const Camera& camera = *previews->commonShowCamera->Get<Camera>();
    for (int quarter = 0; quarter < 4; ++quarter) {
      EXPECT_GE(SeenBounds(model, camera).min.z, camera.nearClip) << "turned " << 90 * quarter;
      TurnAboutCentre(model, 90);
    }
  }
}

// A flat decoration, a halo or a visor's band, starts tilted towards the camera, so that the first look shows a ring
// and not a thin line; and however the drags turn it, no part comes nearer than the camera draws, which would cut it.
TEST_F(ItemPreviewTest, EveryDecorationShowsItsFaceAndStaysWhollyBeforeTheCamera) {
  constexpr float kLeastAspect = 0.3f;  // the picture's shorter side of the model, for its longer
  for (const DecorationPtr& decoration : Get<IAssemblyModel>().DecorationList) {
    if (decoration->id == DecorationData::kNone) continue;
    SCOPED_TRACE(decoration->id);
    const Bounds shown = Shown(*decoration);
    EXPECT_GE(std::min(shown.Size().x, shown.Size().y) / std::max(shown.Size().x, shown.Size().y), kLeastAspect);
    Object& model = *previews->CurrentShowObject();
    const Camera& camera = *previews->commonShowCamera->Get<Camera>();
    for (int quarter = 0; quarter < 4; ++quarter) {
      EXPECT_GE(SeenBounds(model, camera).min.z, camera.nearClip) << "turned " << 90 * quarter;
      TurnAboutCentre(model, 90);
    }

    const auto record = previews->GetGoAndTexture(*decoration, {400, 400});
    RunUntil([&] { return record->IsLoadFinished; });
    const Bounds pictured = Pictured(*record);
    EXPECT_GE(std::min(pictured.Size().x, pictured.Size().y) / std::max(pictured.Size().x, pictured.Size().y),
              kLeastAspect);
    EXPECT_GE(SeenBounds(*record->model, *record->camera).min.z, record->camera->nearClip);
    LoadMono::RemoveOne(decoration->id, LoadMono::CameraLoadType::GridView);
  }
}

// The scale decides by the side that reaches furthest across the stage; the middle moves to the stage's middle,
// whatever the origin it was scaled about. A stage wider than high, as the rolling machine's pictures.
TEST(StageFit, TheLongestSideSpansTheShareAndTheMiddleComesToTheCentre) {
  struct Case {
    const char* what;
    Bounds seen;
    Vec3 origin;
    Vec2 stage;
    float scale;
    Vec3 shift;
  };
  const Case cases[] = {
      {"an upright rod", {{-0.05f, 0, 2}, {0.05f, 1, 2}}, {0, 0, 2}, {2, 2}, 1, {0, -0.5f, 0}},
      {"a lying rod, off to the left", {{-1, -0.1f, 2}, {0, 0.1f, 2}}, {-1, 0, 2}, {2, 2}, 1, {0.5f, 0, 0}},
      {"a small square", {{0, 0, 0}, {0.5f, 0.5f, 0}}, {0, 0, 0}, {2, 2}, 2, {-0.5f, -0.5f, 0}},
      {"a small square, about its far corner", {{0, 0, 0}, {0.5f, 0.5f, 0}}, {0.5f, 0.5f, 0}, {2, 2}, 2, {0, 0, 0}},
      {"a wide stage", {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}, {0, 0, 0}, {4, 2}, 1, {0, 0, 0}},
      {"no size", {}, {0.3f, 0.3f, 0}, {2, 2}, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StageFit fit = FitToStage(c.seen, c.origin, c.stage, 0.5f);
    EXPECT_NEAR(fit.scale, c.scale, 1e-5f);
    EXPECT_NEAR(fit.shift.x, c.shift.x, 1e-5f);
    EXPECT_NEAR(fit.shift.y, c.shift.y, 1e-5f);
    EXPECT_EQ(fit.shift.z, 0);
  }
}

}  // namespace
}  // namespace marvolune
