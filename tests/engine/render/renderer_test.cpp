#include <gmock/gmock.h>
#include <malloc.h>

#include <array>
#include <chrono>
#include <fstream>
#include <thread>

#include "bake/files.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/package.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/effects_pass.h"
#include "engine/render/gl/gpu_resources.h"
#include "engine/render/gl/objects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mip_chain.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "platform/window/offscreen_display.h"
#include "support/drawing_test.h"
#include "support/neon_backdrop.h"
#include "support/temp_folder.h"

namespace engine {

void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(Shows, color, "") {
  return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

// A square picture, each pixel painted as `paint(x, y)` says.
Bitmap Painted(int side, const std::function<Color(int, int)>& paint) {
  Bitmap pixels = Bitmap::Blank(side, side);
  for (int x = 0; x < side; ++x) {
    for (int y = 0; y < side; ++y) pixels.Set(x, y, paint(x, y));
  }
  return pixels;
}
// Shades that differ from pixel to pixel, so that every level of a picture of 64 pixels differs from the next.
Color Shaded(int x, int y) { return Color(x / 63.0f, y / 63.0f, (x + y) % 3 / 2.0f, 1); }
Color ShadedSeeThrough(int x, int y) { return Shaded(x, y).WithAlpha((x ^ y) % 5 / 4.0f); }

// The screen is 100 pixels square. The camera is orthographic, and sees 10 units square around the origin.
class RendererTest : public DrawingTest {
 protected:
  RendererTest() : DrawingTest(100, 100) {}

  static Ref<Camera> AddCamera() {
    const Ref<Camera> camera = Node("Camera").At({0, 0, -10}).With<Camera>().Instantiate()->Get<Camera>();
    camera->orthographic = true;
    camera->effects = kLowEffects;
    return camera;
  }
  Ref<Object> AddSquare(Vec3 at, const MaterialPtr& material, Color tint = kWhite) {
    return MeshNode("Square", _square, material, tint).At(at).Instantiate();
  }
  static void Overlay(std::function<void(DrawList&)> paint) {
    Engine::Get<std::function<void(DrawList&)>>() = std::move(paint);
    Engine::Get<Renderer>().overlay = [](DrawList& list) { Engine::Get<std::function<void(DrawList&)>>()(list); };
  }
  void Draw() { _picture = CaptureScreen(); }
  static int DrawCalls() { return Engine::Get<Renderer>().DrawCalls(); }
  // What the pictures sent for drawing take.
  static size_t PictureBytes() { return Engine::Get<Renderer>().PictureBytes(); }
  // What they take in a frame that draws without the ones that `more` adds, and in one with them; it stays true.
  std::pair<size_t, size_t> BytesWithoutAndWith(bool& more) {
    more = false;
    Draw();
    const size_t without = PictureBytes();
    more = true;
    Draw();
    return {without, PictureBytes()};
  }
  // From the lower left.
  Color Pixel(int x, int y) const { return _picture.At(x, _picture.height - 1 - y); }
  Color At(float x, float y) const { return Pixel(50 + x * 10, 50 + y * 10); }
  const Bitmap& Picture() const { return _picture; }

  const Ref<Camera> camera = AddCamera();

 private:
  MeshPtr _square = shapes::Quad({2, 2}).Build();
  Bitmap _picture;
};

TEST_F(RendererTest, DrawsThingsWhereTheCameraProjectsThem) {
  const Vec3 place{2, 1, 3};
  AddSquare(place, Material::Unlit(kRed))->SetLocalScale(Vec3(0.3f));
  camera->object.SetLocalRotation(Euler({5, -6, 0}));
  camera->projectionShift = {0.1f, -0.2f};
  for (bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    Draw();
    const Vec3 screen = camera->WorldToScreen(place);
    EXPECT_GT(screen.x, 60);
    EXPECT_THAT(Pixel(screen.x, screen.y), Shows(kRed));
    EXPECT_THAT(Pixel(screen.x - 8, screen.y), Shows(kBlack));
    EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), place), 1e-3f);
  }
}

TEST_F(RendererTest, OrdersSolidSeeThroughAndAdditiveThings) {
  const MaterialPtr glass = Material::Unlit(kWhite, Blend::Transparent);
  AddSquare({0, 0, 0}, Material::Unlit(kBlue.WithAlpha(0.5f), Blend::Additive));
  AddSquare({0, 0, 1}, glass, kGreen.WithAlpha(0.5f));
  AddSquare({0, 0, 2}, glass, kRed);
  AddSquare({0, 0, 3}, Material::Unlit(kWhite));
  AddSquare({0, 0, 4}, glass, kBlue);
  Draw();
  EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(RendererTest, ASolidThingOfALaterOrderIsHiddenWhereItIsLevelWithAnotherAndShowsInFront) {
  const MaterialPtr ground = Material::Unlit(kBlue);
  ground->order = 1;
  AddSquare({-3, 0, 1}, ground);
  AddSquare({-3, 0, 1}, Material::Unlit(kRed));
  AddSquare({3, 0, 0}, ground);
  AddSquare({3, 0, 1}, Material::Unlit(kGreen));
  Draw();
  EXPECT_THAT(At(-3, 0), Shows(kRed));
  EXPECT_THAT(At(3, 0), Shows(kBlue));
}

TEST_F(RendererTest, SharesCallsAndSkipsWhatIsUnseen) {
  const MaterialPtr shared = Material::Unlit();
  AddSquare({-3, 0, 0}, shared, kRed)->Clone()->SetLocalPosition({-3, 3, 0});
  const Ref<Object> doomed = AddSquare({0, -3, 0}, shared);
  AddSquare({3, 0, 0}, shared, kGreen);
  AddSquare({30, 0, 0}, Material::Unlit());
  AddSquare({0, 0, 0}, Material::Unlit())->layer = 4;
  AddSquare({0, 0, 0}, Material::Unlit())->SetActive(false);
  AddSquare({0, 3, 0}, shared, kBlue)->SetLocalScale({-1, 1, 1});
  doomed->DestroyNow();
  camera->cullingMask = ~LayerBit(4);
  Draw();
  EXPECT_EQ(DrawCalls(), 2);  // The mirrored one has its own.
  EXPECT_THAT(At(-3, 3), Shows(kRed));
  EXPECT_THAT(At(3, 0), Shows(kGreen));
  EXPECT_THAT(At(0, 3), Shows(kBlue));
  EXPECT_THAT(At(0, 0), Shows(kBlack));
  EXPECT_THAT(At(0, -3), Shows(kBlack));
}

TEST_F(RendererTest, AFarObjectShowsItsFarMesh) {
  const Ref<Object> near = MeshNode("Square", shapes::Quad({2, 2}).Tint(kRed).Build(), Material::Unlit())
                               .With<MeshRenderer>([](MeshRenderer& renderer) {
                                 renderer.farMesh = shapes::Quad({2, 2}).Tint(kGreen).Build();
                                 renderer.farFrom = 15;
                               })
                               .At({-3, 0, 0})
                               .Instantiate();
  near->Clone()->SetLocalPosition({3, 0, 20});  // 30 from the camera
  Draw();
  EXPECT_THAT(At(-3, 0), Shows(kRed));
  EXPECT_THAT(At(3, 0), Shows(kGreen));
  EXPECT_EQ(DrawCalls(), 2);
}

TEST_F(RendererTest, StacksCamerasByDepth) {
  const Ref<Camera> behind = AddCamera();
  behind->depth = -1;
  behind->cullingMask = LayerBit(1);
  behind->sky = Material::Sky(kBlue, kBlue, kBlue, kBlack, 0);
  camera->cullingMask = LayerBit(0);
  camera->keepsBackground = true;
  AddSquare({0, 0, -5}, Material::Unlit(kRed))->layer = 1;
  AddSquare({1, 0, 5}, Material::Unlit(kGreen));
  // The front camera's glass lies over the sky behind, and the back camera's glow under its solid square.
  AddSquare({-3, -3, 0}, Material::Unlit(kWhite, Blend::Transparent), kWhite.WithAlpha(0.5f));
  AddSquare({1, 0, -8}, Material::Unlit(kRed, Blend::Additive))->layer = 1;
  Draw();
  EXPECT_THAT(At(-0.5f, 0), Shows(kRed));
  EXPECT_THAT(At(0.5f, 0), Shows(kGreen));
  EXPECT_THAT(At(1.5f, 0), Shows(kGreen));
  EXPECT_THAT(At(4, 4), Shows(kBlue));
  EXPECT_THAT(At(-3, -3), Shows(Color{0.5f, 0.5f, 1}));

  // A camera in front that doesn't keep the background covers all behind it with its own.
  const Ref<Camera> front = AddCamera();
  front->depth = 1;
  front->cullingMask = LayerBit(2);
  front->background = kRed;
  Draw();
  EXPECT_THAT(At(0.5f, 0), Shows(kRed));
  EXPECT_THAT(At(4, 4), Shows(kRed));
}

TEST_F(RendererTest, ARenderTextureIsUprightAndClearAroundItsModel) {
  const auto texture = camera->target = std::make_shared<RenderTexture>(50, 50);
  AddSquare({0, 3, 0}, Material::Unlit(kRed));
  AddSquare({3, 0, 0}, Material::Unlit(kGreen.WithAlpha(0.5f), Blend::Transparent));
  Overlay([=](DrawList& list) {
    list.Quad({{0, 0}, {100, 100}}, kBlue);
    list.Quad({{0, 0}, {100, 100}}, kWhite, texture.get());
  });
  Draw();
  camera->SetEnabled(false);
  Draw();
  EXPECT_THAT(At(0, 3), Shows(kRed));
  EXPECT_THAT(At(3, 0), Shows(Color{0, 0.5f, 0.5f}));
  EXPECT_THAT(At(0, -3), Shows(kBlue));
}

// Textures of one size share the samples that smooth their edges: each still shows its own camera's picture, and a
// camera that draws over another's picture in a texture still finds it there.
TEST_F(RendererTest, APictureOfThePackageIsSharedWhileHeldAndGoesWithItsLastHolder) {
  constexpr std::string_view kPath = "Covers/default";
  TexturePtr held = Texture::Load(kPath);
  ASSERT_TRUE(held);
  EXPECT_EQ(Texture::Load(kPath), held);
  Overlay([&](DrawList& list) { list.Quad({{0, 0}, {100, 100}}, kWhite, held.get()); });
  Draw();
  const std::weak_ptr<Texture> watched = held;
  Overlay([](DrawList&) {});
  held.reset();
  EXPECT_TRUE(watched.expired());
  Draw();  // and its copy for drawing with it

  const TexturePtr again = Texture::Load(kPath);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->name, "default");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Texture::Load("Covers/NoSuchPicture"), nullptr);
}

// Textures of every size and the screen's smoothed edges draw into one set of samples: each still shows its own
// camera's picture, the screen's is the same as when it draws alone, and a camera that draws over another's picture
// in a texture still finds it there.
TEST_F(RendererTest, TexturesOfAnySizeAndTheSmoothedScreenKeepTheirOwnPictures) {
  camera->cullingMask = LayerBit(0);
  camera->effects = kUltraEffects;
  AddSquare({0, 0, 0}, Material::Unlit(kWhite))->SetLocalRotation(Euler({0, 0, 20}));
  Draw();
  const Bitmap alone = Picture();

  // One smaller than the screen and one larger, which makes the shared samples grow in the middle of a frame.
  const auto first = std::make_shared<RenderTexture>(50, 50), second = std::make_shared<RenderTexture>(150, 120);
  const auto into = [](const std::shared_ptr<RenderTexture>& texture, int layer, float depth) {
    const Ref<Camera> drawing = AddCamera();
    drawing->target = texture;
    drawing->cullingMask = LayerBit(layer);
    drawing->depth = depth;
    return drawing;
  };
  into(first, 1, 0);
  into(second, 2, 1);
  into(first, 3, 2)->keepsBackground = true;
  AddSquare({0, 3, 0}, Material::Unlit(kRed))->layer = 1;
  AddSquare({0, 3, 0}, Material::Unlit(kGreen))->layer = 2;
  AddSquare({0, -3, 0}, Material::Unlit(kBlue))->layer = 3;
  for (int frame = 0; frame < 2; ++frame) {
    Draw();
    EXPECT_EQ(Picture().bytes, alone.bytes) << "frame " << frame;
  }

  camera->SetEnabled(false);
  Overlay([=](DrawList& list) {
    list.Quad({{0, 0}, {100, 100}}, kBlack);
    list.Quad({{0, 0}, {100, 100}}, kWhite, first.get());
  });
  Draw();
  Draw();
  EXPECT_THAT(At(0, 3), Shows(kRed));
  EXPECT_THAT(At(0, -3), Shows(kBlue));
  Overlay([=](DrawList& list) {
    list.Quad({{0, 0}, {100, 100}}, kBlack);
    list.Quad({{0, 0}, {100, 100}}, kWhite, second.get());
  });
  Draw();
  EXPECT_THAT(At(0, 3), Shows(kGreen));
  EXPECT_THAT(At(0, -3), Shows(kBlack));
}

// A camera that draws only a corner of the picture, into a target of that corner's size, draws what the whole
// picture shows there, pixel for pixel: with every kind of projection, a shift of its own, and smoothed edges.
TEST_F(RendererTest, APartOfThePictureIsDrawnAsTheWholeShowsIt) {
  const Rect part{{53, 47}, {37, 29}};
  const auto whole = camera->target = std::make_shared<RenderTexture>(100, 100);
  const auto cut = std::make_shared<RenderTexture>(static_cast<int>(part.size.x), static_cast<int>(part.size.y));
  const Ref<Camera> corner = AddCamera();
  const Quat turn = Euler({3, -4, 2});
  AddSquare({1, -0.5f, 0}, Material::Unlit(kRed))->SetLocalRotation(Euler({0, 30, 20}));
  AddSquare({2.5f, 0.5f, -1}, Material::Lit(kGreen))->SetLocalRotation(Euler({40, 0, -15}));
  AddSquare({0.5f, 1.5f, 1}, Material::Unlit(kBlue.WithAlpha(0.6f), Blend::Transparent), kWhite);
  Overlay([=](DrawList& list) {
    list.Quad({{0, 0}, {50, 50}}, kWhite, whole.get());
    list.Quad({{50, 50}, {37, 29}}, kWhite, cut.get());
  });
  struct Case {
    const char* name;
    bool orthographic;
    float focalLength;
    Vec2 shift;
  };
  for (const Case& c : {Case{"orthographic", true, 0, {0, 0}}, Case{"perspective", false, 0, {0, 0}},
                        Case{"focal length", false, 35, {0, 0}}, Case{"shifted", false, 0, {0.15f, -0.1f}}}) {
    camera->orthographic = c.orthographic;
    camera->focalLength = c.focalLength;
    camera->projectionShift = c.shift;
    camera->fieldOfView = 40;
    camera->object.SetLocalRotation(turn);
    corner->object.SetLocalRotation(turn);
    static_cast<CameraSettings&>(*corner) = PartOfPicture(*camera, whole->Size(), part);
    corner->target = cut;

    const Bitmap all = CaptureTexture(*whole), alone = CaptureTexture(*cut);
    const int top = whole->Height() - static_cast<int>(part.Max().y);
    int differing = 0, coloured = 0;
    for (int y = 0; y < alone.height; ++y) {
      for (int x = 0; x < alone.width; ++x) {
        const Color a = alone.At(x, y), b = all.At(x + static_cast<int>(part.min.x), y + top);
        differing += glm::distance(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a)) > 2.0f / 255;
        coloured += a.a > 0;
      }
    }
    EXPECT_EQ(differing, 0) << c.name;
    EXPECT_GT(coloured, alone.width * alone.height / 4) << c.name;  // it shows something, not clear on both
    // Its own points are those of the whole, moved by the part's corner.
    const Vec3 place{2.5f, 0.5f, -1};
    EXPECT_LT(glm::distance(Vec2(corner->WorldToScreen(place)) + part.min, Vec2(camera->WorldToScreen(place))), 1e-3f)
        << c.name;
  }
}

// A wide preview shown for a while, then a run that smooths a tall screen: the samples grow to what the frames of
// the moment draw, not to the widest and the tallest ever drawn, and come down again once the larger has gone.
TEST_F(RendererTest, SharedSamplesFitTheRecentFramesAndNoMore) {
  constexpr glm::ivec2 kPreview{80, 80}, kScreen{54, 96}, kIcon{19, 19}, kBoth{80, 96};
  constexpr double kFrame = 0.1;
  gl::SharedSamples samples;
  double now = 0;
  // Frames that each fit these sizes, for so many seconds.
  const auto frames = [&](double seconds, std::vector<glm::ivec2> sizes) {
    for (const double end = now + seconds; now < end; now += kFrame) {
      samples.DropIfIdle(now);
      for (const glm::ivec2 size : sizes) samples.Fit(size);
    }
  };
  const auto size = [&] { return samples.Current() ? samples.Current()->size : glm::ivec2{0}; };

  frames(1, {kPreview, kIcon});
  EXPECT_EQ(size(), kPreview);
  frames(3 * gl::SharedSamples::kIdleSeconds, {kIcon});
  EXPECT_EQ(size(), kIcon) << "an icon drawn every frame holds no more than its own size";
  frames(1, {kScreen, kIcon});
  EXPECT_EQ(size(), kScreen) << "the preview that went before leaves no room of its own";

  // Frames that take turns between the two keep one set as large as both, made once.
  for (int turn = 0; turn < 30; ++turn) {
    frames(kFrame / 2, {turn % 2 ? kPreview : kScreen});
    if (turn > 0) {
      EXPECT_EQ(size(), kBoth) << "turn " << turn;
    }
  }
  frames(3 * gl::SharedSamples::kIdleSeconds, {kScreen});
  EXPECT_EQ(size(), kScreen);
  frames(3 * gl::SharedSamples::kIdleSeconds, {});
  EXPECT_EQ(samples.Current(), nullptr) << "idle samples go";
}

TEST_F(RendererTest, OnlyWhatIsBrighterThanWhiteBloomsAndOnlyWithGlow) {
  AddSquare({-3, 3, 0}, Material::Lit(kBlack, kRed.Scaled(2.5f)));
  AddSquare({3, -3, 0}, Material::Unlit(kGreen.Scaled(0.8f)));
  Draw();
  EXPECT_THAT(At(-1.6f, 3), Shows(kBlack));
  for (const ScreenEffects& effects : {kHighEffects, kUltraEffects}) {
    camera->effects = effects;
    Draw();
    EXPECT_GT(At(-1.6f, 3).r, 0.15f);
    EXPECT_LT(At(1.6f, -3).g, 0.04f);
  }
}

// The screen's effects let go of their targets while no camera has any, as a menu after a run, and make them again,
// at each quality, for a picture the same as before.
TEST_F(RendererTest, EffectsLeftUnusedGoAndComeBackTheSame) {
  AddSquare({-3, 3, 0}, Material::Lit(kBlack, kRed.Scaled(2.5f)));
  const Ref<Object> slanting = AddSquare({3, -3, 0}, Material::Unlit(kGreen.Scaled(0.8f)));
  slanting->SetLocalRotation(Euler({0, 0, 20}));
  for (const ScreenEffects& effects : {kHighEffects, kUltraEffects}) {
    camera->effects = effects;
    Draw();
    const Bitmap before = Picture();
    camera->effects = kLowEffects;
    Frames(1, EffectsPass::kIdleSeconds * 1.5);
    Draw();
    EXPECT_THAT(At(-1.6f, 3), Shows(kBlack)) << "no glow without effects";
    camera->effects = effects;
    Draw();
    EXPECT_EQ(Picture().bytes, before.bytes);
  }
}

// Pixels that are neither the shape's grey nor the black behind it.
int Blended(const Bitmap& picture) {
  int count = 0;
  for (size_t i = 0; i < picture.bytes.size(); i += 4) count += picture.bytes[i] > 25 && picture.bytes[i] < 180;
  return count;
}

TEST_F(RendererTest, SmoothsTheStairsOfSlantingEdgesAboveLowQuality) {
  const Color grey{0.8f, 0.8f, 0.8f};
  const Ref<Object> square = AddSquare({0, 0, 0}, Material::Unlit(grey));
  square->SetLocalScale(Vec3(3));
  square->SetLocalRotation(Euler({0, 0, 20}));
  for (const auto& [effects, fewest, most] :
       {std::tuple{kLowEffects, 0, 10}, {kHighEffects, 80, 400}, {kUltraEffects, 80, 400}}) {
    camera->effects = effects;
    Draw();
    EXPECT_GE(Blended(Picture()), fewest);
    EXPECT_LE(Blended(Picture()), most);
    // Away from the edges, nothing changes.
    EXPECT_THAT(At(0, 0), Shows(grey));
    EXPECT_THAT(At(1.5f, -1.5f), Shows(grey));
    EXPECT_THAT(At(4.5f, 4.5f), Shows(kBlack));
  }
}

TEST_F(RendererTest, AThinSlantingLineStaysWholeWhenItsEdgesAreSmoothed) {
  // One pixel wide, leaning a little from upright, as the lines of a track do.
  const Ref<Object> line = AddSquare({0, 0, 0}, Material::Unlit({0.2f, 0.9f, 1}));
  line->SetLocalScale({0.05f, 4, 1});
  line->SetLocalRotation(Euler({0, 0, 12}));
  camera->effects = kHighEffects;
  Draw();
  for (int y = 20; y < 80; ++y) {
    int brightest = 0;
    for (int x = 30; x < 70; ++x) brightest = std::max<int>(brightest, Picture().bytes[Picture().Offset(x, y) + 2]);
    EXPECT_GT(brightest, 100) << "row " << y;
  }
}

TEST_F(RendererTest, LightsAndFogChangeWhatIsInTheirReach) {
  camera->lighting = {.key = kBlack, .fromAbove = kBlack, .fromBelow = kBlack};
  camera->fog = {kBlue, 20, 30};
  for (Vec3 at : {Vec3(-3, 0, 0), Vec3(3, 0, 0), Vec3(0, 0, 25)}) AddSquare(at, Material::Lit());
  const Ref<Light> light = Node("Lamp").At({3, 0, -1}).With<Light>().Instantiate()->Get<Light>();
  light->color = kRed;
  light->range = 4;
  Draw();
  EXPECT_GT(At(3, 0).r, 0.8f);
  EXPECT_THAT(At(-3, 0), Shows(kBlack));
  EXPECT_THAT(At(0, 0), Shows(kBlue));
}

// Most runs never flash: a lit surface is drawn by one program until a light first comes near, which makes the
// variant that adds the lights then, and once.
TEST_F(RendererTest, ALitSurfaceGetsItsLightsVariantWhenALightFirstComesNear) {
  camera->lighting = {.key = kBlack, .fromAbove = kBlack, .fromBelow = kBlack};
  AddSquare({-3, 0, 0}, Material::Unlit(kGreen));
  Draw();
  AddSquare({3, 0, 0}, Material::Lit());
  const Ref<Light> light = Node("Flash").At({3, 0, -1}).With<Light>().Instantiate()->Get<Light>();
  light->color = kRed;
  light->range = 4;
  light->intensity = 0;
  const int before = gl::ProgramCount();
  Draw();
  EXPECT_EQ(gl::ProgramCount() - before, 1) << "the lit shader alone, while the light is off";
  EXPECT_THAT(At(3, 0), Shows(kBlack));
  light->intensity = 1;
  Draw();
  EXPECT_EQ(gl::ProgramCount() - before, 2) << "and its variant with the lights, once the light is on";
  EXPECT_GT(At(3, 0).r, 0.8f);
  light->intensity = 0;
  Draw();
  light->intensity = 1;
  Draw();
  EXPECT_EQ(gl::ProgramCount() - before, 2) << "made once";
  EXPECT_GT(At(3, 0).r, 0.8f);
}

// A light said to be coming has the next frame make the variants that it will need, so the frame it first shines in
// makes none; shaders that light nothing get none.
TEST_F(RendererTest, ALightSaidToBeComingHasItsVariantsMadeAhead) {
  camera->lighting = {.key = kBlack, .fromAbove = kBlack, .fromBelow = kBlack};
  AddSquare({-3, 0, 0}, Material::Unlit(kGreen));
  AddSquare({3, 0, 0}, Material::Lit());
  Draw();
  const int before = gl::ProgramCount();
  Engine::Get<Renderer>().PrepareLights();
  Draw();
  EXPECT_EQ(gl::ProgramCount() - before, 1) << "the lit shader's variant alone";
  EXPECT_THAT(At(3, 0), Shows(kBlack)) << "no light shines yet";
  const Ref<Light> light = Node("Flash").At({3, 0, -1}).With<Light>().Instantiate()->Get<Light>();
  light->color = kRed;
  light->range = 4;
  Draw();
  EXPECT_EQ(gl::ProgramCount() - before, 1);
  EXPECT_GT(At(3, 0).r, 0.8f);
  EXPECT_THAT(At(-3, 0), Shows(kGreen));
}

// A run's programs go with the first frame of the menu after it, which keeps those that it draws with: each that the
// rasteriser keeps holds a megabyte or two, and the next run makes its own again.
TEST_F(RendererTest, TheFirstFrameOfAnotherSceneLetsGoOfTheProgramsItDoesNotUse) {
  for (const char* name : {"Menu", "Run"}) Scenes::Add(name, [] { return std::vector<Node>{}; });
  const auto enter = [&](const char* scene, bool withLit) {
    Scenes::LoadNow(scene);
    AddCamera();
    AddSquare({-3, 0, 0}, Material::Unlit(kGreen));
    if (withLit) AddSquare({3, 0, 0}, Material::Lit());
    Frames(1);
    Draw();
  };
  enter("Run", true);
  const int made = gl::ProgramCount();
  Draw();
  EXPECT_EQ(gl::ProgramCount(), made) << "kept from frame to frame";
  enter("Menu", false);
  EXPECT_EQ(gl::ProgramCount(), made) << "what both scenes draw with stays";
  EXPECT_THAT(At(-3, 0), Shows(kGreen));
  enter("Run", true);
  EXPECT_EQ(gl::ProgramCount() - made, 1) << "the lit one went with the menu's first frame, and is made again";
  EXPECT_THAT(At(-3, 0), Shows(kGreen));
}

TEST_F(RendererTest, RunsShadersOfThePackageAndReportsBadOnesOnce) {
  const TempFolder folder;
  std::filesystem::create_directory(folder / "shaders");
  std::ofstream(folder / "shaders/broken.glsl") << "vec4 Shade() { return nonsense; }";
  std::ofstream(folder / "shaders/rising.glsl") << R"(
      uniform float _Speed;
      #ifdef VERTEX
      void Displace() { worldPosition.y += time * _Speed; }
      #else
      vec4 Shade() { return tint; }
      #endif)";
  host.Provide<Package>(std::make_unique<Package>(folder.path));
  const MaterialPtr rising = Material::Custom("rising");
  rising->SetFloat("_Speed", 6);
  AddSquare({3, 0, 0}, rising, kRed);
  for (const char* bad : {"absent", "broken"}) AddSquare({-3, 0, 0}, Material::Custom(bad));
  Draw();
  RunFor(0.5);
  Draw();
  EXPECT_THAT(At(3, 3), Shows(kRed));
  EXPECT_THAT(At(3, 0), Shows(kBlack));
  EXPECT_THAT(log.TakeExceptions(),
              testing::UnorderedElementsAre(testing::HasSubstr("absent"), testing::HasSubstr("nonsense")));
}

TEST_F(RendererTest, TheShaderCompilerGoesAfterABurstOfProgramsAndComesBackForTheNext) {
  AddSquare({-3, 3, 0}, Material::Unlit(kRed));
  Draw();
  // A program that a later frame of the same camera needs is made as it draws, and the compiler then stays a while.
  AddSquare({-3, -3, 0}, Material::Unlit(kBlue, Blend::Additive));
  Draw();
  const auto heap = [] { return mallinfo2().uordblks; };
  const size_t compiling = heap();
  for (int frame = 0; frame < 2; ++frame) {
    Frames(1, gl::CompilerRest::kIdleSeconds * 1.5);
    Draw();
  }
  // The address checker's allocator counts no heap in use (it reads zero): under it, only what is drawn is seen.
  if (compiling > 0) {
    EXPECT_LT(heap() + (2 << 20), compiling) << "its library of built-in functions is given back";
  }

  // The next programs compile as the first did, and a broken one is still told apart.
  const TempFolder folder;
  std::filesystem::create_directory(folder / "shaders");
  std::ofstream(folder / "shaders/broken.glsl") << "vec4 Shade() { return nonsense; }";
  std::ofstream(folder / "shaders/plain.glsl") << "vec4 Shade() { return tint; }";
  host.Provide<Package>(std::make_unique<Package>(folder.path));
  AddSquare({3, 3, 0}, Material::Custom("plain"), kGreen);
  AddSquare({3, -3, 0}, Material::Custom("broken"));
  Draw();
  EXPECT_THAT(At(3, 3), Shows(kGreen));
  EXPECT_THAT(At(-3, 3), Shows(kRed));
  EXPECT_THAT(log.TakeExceptions(), testing::ElementsAre(testing::HasSubstr("nonsense")));
}

// Its corners come from their numbers alone: two squares side by side, at each object's place, in its tint, one call
// for all the objects that share it, and none for those whose given bounds the camera doesn't see.
TEST_F(RendererTest, AMeshMadeByItsShaderDrawsFromTheCornersNumbers) {
  const TempFolder folder;
  std::filesystem::create_directory(folder / "shaders");
  std::ofstream(folder / "shaders/numbered.glsl") << R"(
      #ifdef VERTEX
      void Displace() {
        const vec2 kCorners[6] = vec2[6](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
        float square = float(gl_VertexID / 6);
        worldPosition += vec3(kCorners[gl_VertexID % 6] + vec2(square * 6.0 - 3.0, 0.0), 0.0);
      }
      #else
      vec4 Shade() { return tint; }
      #endif)";
  host.Provide<Package>(std::make_unique<Package>(folder.path));
  const MeshPtr squares = Mesh::MadeByShader(12, {{-4, -1, 0}, {4, 1, 0}});
  const MaterialPtr numbered = Material::Custom("numbered");
  numbered->doubleSided = true;
  MeshNode("Squares", squares, numbered, kRed).At({0, 2, 0}).Instantiate();
  MeshNode("Squares", squares, numbered, kGreen).At({0, -3, 0}).Instantiate();
  // Beyond the top edge by its bounds: with a material of its own, it would need a call of its own.
  MeshNode("Squares", squares, Material::Custom("numbered"), kBlue).At({0, 9, 0}).Instantiate();
  Draw();
  EXPECT_EQ(DrawCalls(), 1);
  for (float x : {-3.0f, 3.0f}) {
    EXPECT_THAT(At(x, 2), Shows(kRed)) << x;
    EXPECT_THAT(At(x, -3), Shows(kGreen)) << x;
  }
  for (const Vec2 between : {Vec2(0, 2), Vec2(0, -3), Vec2(-3, 0), Vec2(3, 4.5f)})
    EXPECT_THAT(At(between.x, between.y), Shows(kBlack)) << between.x << ", " << between.y;
  EXPECT_THROW(Mesh::MadeByShader(10, {}), std::invalid_argument);
}

TEST_F(RendererTest, PaintsBoxesWithSmoothCornersOutlinesAndClips) {
  Overlay([](DrawList& list) {
    list.PushClip({{0, 0}, {70, 100}});
    list.Box({{20, 20}, {60, 60}},
             {.corners = {30, 0, 0, 0}, .fill = kRed, .outline = kGreen, .outlineWidth = 4, .halo = {kBlue, 6}});
    list.PopClip();
    list.SetAdditive(true);
    list.Quad({{40, 40}, {5, 5}}, kBlue);
  });
  Draw();
  EXPECT_THAT(Pixel(50, 50), Shows(kRed));
  EXPECT_THAT(Pixel(42, 42), Shows(Color{1, 0, 1}));
  EXPECT_THAT(Pixel(21, 21), Shows(kGreen));
  EXPECT_THAT(Pixel(21, 78), Shows(kBlack));
  EXPECT_THAT(Pixel(75, 50), Shows(kBlack));
  EXPECT_NEAR(Pixel(18, 40).b, 0.3f, 0.1f);
  EXPECT_NEAR(Pixel(26, 68).g, 0.6f, 0.3f);  // Astride the rounded corner.
}

TEST_F(RendererTest, ShowsLaterWritesToATexture) {
  const auto atlas = std::make_shared<Texture>(Bitmap::Blank(5, 4, PixelFormat::Alpha));
  Overlay([=](DrawList& list) { list.Quad({{0, 0}, {100, 100}}, kRed, atlas.get(), atlas->UvOf(1, 0, 4, 4)); });
  Draw();
  atlas->Write(1, 0, {2, 2, PixelFormat::Alpha, {255, 255, 255, 255}});
  Draw();
  EXPECT_THAT(Pixel(25, 75), Shows(kRed));
  EXPECT_THAT(Pixel(25, 25), Shows(kBlack));
  EXPECT_THAT(Pixel(75, 75), Shows(kBlack));
  EXPECT_THROW(atlas->Write(4, 0, Bitmap::Blank(2, 2, PixelFormat::Alpha)), std::out_of_range);
}

// Shown much smaller than it is, a picture with mipmaps shows the mean of its pixels, whatever its sides, and again
// after it is written to: stripes of red and blue one pixel wide read as purple, never as one of the two or as black.
TEST_F(RendererTest, APictureShownSmallShowsTheMeanOfItsPixels) {
  const auto striped = [](int width, int height, Color even, Color odd) {
    Bitmap pixels = Bitmap::Blank(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels.Set(x, y, x % 2 ? odd : even);
    }
    return pixels;
  };
  const Color kPurple{0.5f, 0, 0.5f};
  std::vector<TexturePtr> pictures;
  for (const auto& [width, height] : {std::pair(64, 64), std::pair(96, 40), std::pair(67, 35)}) {
    pictures.push_back(std::make_shared<Texture>(striped(width, height, kRed, kBlue)));
    pictures.back()->mipmaps = true;
  }
  Overlay([=](DrawList& list) {
    for (size_t i = 0; i < pictures.size(); ++i) {
      list.Quad({{10.0f + 20 * i, 10}, {6, 6}}, kWhite, pictures[i].get());
    }
  });
  Draw();
  for (int i = 0; i < 3; ++i) EXPECT_THAT(Pixel(13 + 20 * i, 13), Shows(kPurple)) << "picture " << i;

  pictures[0]->Write(0, 0, striped(64, 64, kGreen, kGreen));
  Draw();
  EXPECT_THAT(Pixel(13, 13), Shows(kGreen));
}

TEST_F(RendererTest, ShowsAPictureFileAndSurvivesADamagedOne) {
  Bitmap pixels = Bitmap::Blank(2, 2);
  pixels.Set(0, 0, kRed);
  const std::string file = pixels.EncodePng();
  const TexturePtr sound = Texture::FromFile(file), cut = Texture::FromFile(file.substr(0, 45));
  ASSERT_TRUE(sound && cut);
  EXPECT_FALSE(Texture::FromFile("<html>"));
  Overlay([=](DrawList& list) {
    for (const TexturePtr& texture : {sound, cut}) list.Quad({{0, 0}, {100, 100}}, kWhite, texture.get());
  });
  Draw();
  EXPECT_THAT(Pixel(10, 90), Shows(kRed));
  EXPECT_THAT(Pixel(10, 10), Shows(kBlack));
}

// A picture that no frame draws for a while lets go of its copy for drawing, and shows whole in the first frame that
// draws it again: from its file, and with what was written to it meanwhile.
TEST_F(RendererTest, APictureLeftUndrawnLetsGoOfItsCopyAndShowsWholeAgain) {
  const Bitmap pixels = Painted(8, [](int, int) { return kRed; });
  const TexturePtr file = Texture::FromFile(pixels.EncodePng());
  ASSERT_TRUE(file);
  const auto written = std::make_shared<Texture>(Bitmap::Blank(2, 2, PixelFormat::Alpha));
  const auto steady = std::make_shared<Texture>(Bitmap::Blank(4, 4));
  bool shown = false;
  Overlay([&](DrawList& list) {
    list.Quad({{0, 0}, {100, 100}}, kWhite, steady.get());
    if (!shown) return;
    list.Quad({{0, 0}, {50, 100}}, kWhite, file.get());
    list.Quad({{50, 0}, {50, 100}}, kGreen, written.get());
  });
  const auto [alone, all] = BytesWithoutAndWith(shown);
  EXPECT_GT(all, alone);

  shown = false;
  const double idle = GpuResources::kIdlePictureSeconds;
  Frames(1, idle * 0.75);
  Draw();
  EXPECT_EQ(PictureBytes(), all) << "not drawn for a moment only";
  Frames(1, idle * 0.5);
  Draw();
  EXPECT_EQ(PictureBytes(), alone);

  written->Write(0, 0, {2, 2, PixelFormat::Alpha, {255, 255, 255, 255}});
  shown = true;
  Draw();
  EXPECT_THAT(Pixel(25, 50), Shows(kRed));
  EXPECT_THAT(Pixel(75, 50), Shows(kGreen));
  EXPECT_EQ(PictureBytes(), all);
}

// Under a new scene, as a run over the menu, what the old one showed goes with the first frame that doesn't draw it,
// rather than staying beside the new scene's pictures through its first frames.
TEST_F(RendererTest, TheFirstFrameOfAnotherSceneLetsGoOfThePicturesItDoesNotDraw) {
  const auto both = std::make_shared<Texture>(Bitmap::Blank(4, 4));
  const auto menuOnly = std::make_shared<Texture>(Bitmap::Blank(16, 16));
  bool menuShown = false;
  Overlay([&](DrawList& list) {
    list.Quad({{0, 0}, {50, 100}}, kWhite, both.get());
    if (menuShown) list.Quad({{50, 0}, {50, 100}}, kWhite, menuOnly.get());
  });
  const auto [alone, all] = BytesWithoutAndWith(menuShown);
  ASSERT_GT(all, alone);

  menuShown = false;
  Frames(1, GpuResources::kIdlePictureSeconds * 0.25);
  Draw();
  EXPECT_EQ(PictureBytes(), all) << "hidden for a moment in the same scene";
  Scenes::Add("Run", [] { return std::vector<Node>{}; });
  Scenes::LoadNow("Run");
  Frames(1);
  Draw();
  EXPECT_EQ(PictureBytes(), alone) << "the new scene's first frame keeps only what it draws";

  menuShown = true;
  Draw();
  EXPECT_EQ(PictureBytes(), all) << "and made again when it shows";
}

// A picture taken out of an archive reads the archive's own bytes rather than a copy of them: it shows after the
// archive has been let go, and again, from those bytes, once its copy for drawing has gone idle and been dropped.
TEST_F(RendererTest, APictureFromAnArchiveShowsAfterTheArchiveGoes) {
  const Bitmap pixels = Painted(8, [](int, int) { return kRed; });
  AssetBundlePtr bundle = AssetBundle::Open(bake::Zip({{"Image/level1_thumb.png", pixels.EncodePng()}}));
  ASSERT_TRUE(bundle);
  const SpritePtr cover = bundle->LoadAsset<Sprite>("level1_thumb");
  ASSERT_TRUE(cover && cover->texture);
  bundle->Unload(false);
  bundle.reset();
  bool shown = true;
  Overlay([&](DrawList& list) {
    if (shown) list.Quad({{0, 0}, {100, 100}}, kWhite, cover->texture.get());
  });
  Draw();
  EXPECT_THAT(Pixel(50, 50), Shows(kRed));
  const size_t drawn = PictureBytes();
  shown = false;
  Frames(1, GpuResources::kIdlePictureSeconds * 1.5);
  Draw();
  EXPECT_LT(PictureBytes(), drawn);
  shown = true;
  Draw();
  EXPECT_THAT(Pixel(50, 50), Shows(kRed));
}

// A package of its own that holds one picture, `art/Covers/painted.png`: a square of one colour, painted anew when a
// test says, so that a picture drawn from it tells whether it read the file again.
struct PaintedPackage {
  explicit PaintedPackage(int side) : side(side) { std::filesystem::create_directories(folder / "art/Covers"); }
  void Paint(Color color) const {
    std::ofstream(folder / "art/Covers/painted.png") << Painted(side, [&](int, int) { return color; }).EncodePng();
  }
  // Paints the picture first, then has the host's package be this one, and loads the picture from it.
  TexturePtr Load(ManualHost& host, Color first) const {
    Paint(first);
    host.Provide<Package>(std::make_unique<Package>(folder.path));
    return Texture::Load("Covers/painted");
  }

  TempFolder folder;
  int side;
};

// A picture of the package's art keeps no copy of its file once it has been sent: shown again after its copy for
// drawing has gone idle, or drawn larger than it was sent, it reads the file again (here one that changed meanwhile).
TEST_F(RendererTest, APictureOfThePackageReadsItsFileAgainRatherThanKeepingIt) {
  const PaintedPackage package(64);
  const TexturePtr picture = package.Load(host, kRed);
  ASSERT_TRUE(picture);
  float side = 16;  // a quarter of its size, which is sent without its largest level
  bool shown = true;
  Overlay([&](DrawList& list) {
    if (shown) list.Quad({{0, 0}, {side, side}}, kWhite, picture.get());
  });
  Draw();
  EXPECT_THAT(Pixel(8, 8), Shows(kRed));

  package.Paint(kGreen);
  side = 100;
  Draw();
  EXPECT_THAT(Pixel(50, 50), Shows(kGreen)) << "sent whole, from the file as it is now";
  package.Paint(kBlue);
  shown = false;
  Frames(1, GpuResources::kIdlePictureSeconds * 1.5);
  Draw();
  shown = true;
  Draw();
  EXPECT_THAT(Pixel(50, 50), Shows(kBlue)) << "shown again after its copy was dropped";
}

// Nor does it keep the file that it was loaded from, to learn its size: many are never drawn, as the icons of the ways
// in that a song's cell doesn't offer. The first picture drawn reads it (here one that changed since).
TEST_F(RendererTest, APictureOfThePackageKeepsNoFileUntilItIsDrawn) {
  const PaintedPackage package(32);
  const TexturePtr picture = package.Load(host, kRed);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Size(), Vec2(32, 32));
  package.Paint(kGreen);
  Overlay([&](DrawList& list) { list.Quad({{0, 0}, {100, 100}}, kWhite, picture.get()); });
  Draw();
  EXPECT_THAT(Pixel(50, 50), Shows(kGreen));
}

// A picture drawn at a quarter of its size is sent without the detail that it can't show there, and whole once it is
// drawn larger; it looks the same both ways.
TEST_F(RendererTest, APictureDrawnSmallLeavesOutTheDetailItCannotShow) {
  const Bitmap pixels =
      Painted(64, [](int x, int y) { return x < 32 ? (y < 32 ? kRed : kGreen) : (y < 32 ? kBlue : kWhite); });
  const TexturePtr quarters = Texture::FromFile(pixels.EncodePng());
  ASSERT_TRUE(quarters);
  float side = 16;
  Overlay([&](DrawList& list) { list.Quad({{0, 100 - side}, {side, side}}, kWhite, quarters.get()); });
  // From the lower left; the picture's top row is at the top.
  const auto expectQuarters = [&] {
    const int near = static_cast<int>(side / 4), far = static_cast<int>(side * 3 / 4), top = 100 - near;
    const int bottom = 100 - far;
    EXPECT_THAT(Pixel(near, top), Shows(kRed)) << side;
    EXPECT_THAT(Pixel(near, bottom), Shows(kGreen)) << side;
    EXPECT_THAT(Pixel(far, top), Shows(kBlue)) << side;
    EXPECT_THAT(Pixel(far, bottom), Shows(kWhite)) << side;
  };
  Draw();
  expectQuarters();
  const size_t small = PictureBytes();
  side = 64;
  Draw();
  expectQuarters();
  EXPECT_GT(PictureBytes(), 3 * small);
  const size_t whole = PictureBytes();
  side = 16;
  Draw();
  EXPECT_EQ(PictureBytes(), whole) << "it keeps what it has been drawn with";
}

// A picture drawn at its size or larger, as a backdrop that fills the screen, is sent without its smaller levels,
// which the sampler never reads there: from a PNG and baked with its levels alike. Drawn smaller, it is sent with them,
// and keeps them; at its size it looks the same either way.
TEST_F(RendererTest, APictureNeverDrawnSmallerLeavesOutItsSmallerLevels) {
  const Bitmap pixels = Painted(64, Shaded);
  constexpr size_t kLargest = 64 * 64 * 4, kAllLevels = 4 * (64 * 64 + 32 * 32 + 16 * 16 + 8 * 8 + 4 * 4 + 2 * 2 + 1);
  for (const TexturePtr& picture :
       {Texture::FromFile(pixels.EncodePng()), Texture::FromFile(MipChain::Write({64, 64}, pixels.bytes, 3))}) {
    ASSERT_TRUE(picture);
    float side = 64;
    Overlay([&](DrawList& list) { list.Quad({{10, 10}, {side, side}}, kWhite, picture.get()); });
    Frames(1, GpuResources::kIdlePictureSeconds + 0.1);  // the one before lets go of its copy
    Draw();
    const Bitmap alone = Picture();
    EXPECT_EQ(PictureBytes(), kLargest);
    side = 90;
    Draw();
    EXPECT_EQ(PictureBytes(), kLargest) << "drawn larger";

    side = 20;
    Draw();
    side = 64;
    Draw();
    EXPECT_EQ(PictureBytes(), kAllLevels);
    EXPECT_TRUE(Picture().bytes == alone.bytes);
  }
}

// A picture baked with its levels is sent as they are, and looks exactly as its PNG does at every size that reaches
// another level, with as much sent for it; one whose levels are damaged shows clear.
TEST_F(RendererTest, APictureBakedWithItsLevelsDrawsAsItsPngDoes) {
  const Bitmap pixels = Painted(64, ShadedSeeThrough);
  const TexturePtr png = Texture::FromFile(pixels.EncodePng());
  const TexturePtr baked = Texture::FromFile(MipChain::Write({64, 64}, pixels.bytes, 3));
  ASSERT_TRUE(png && baked);
  float side = 64;
  const Texture* shown = png.get();
  Overlay([&](DrawList& list) { list.Quad({{10, 10}, {side, side}}, kWhite, shown); });
  // From the largest down, since a picture keeps the detail it has been drawn with.
  for (const float size : {64.0f, 20.0f, 6.0f}) {
    side = size;
    const auto drawnBytes = [&](const TexturePtr& texture) {
      shown = texture.get();
      Frames(1, GpuResources::kIdlePictureSeconds + 0.1);  // the other one lets go of its copy
      Draw();
      return std::pair(Picture().bytes, PictureBytes());
    };
    const auto [fromPng, pngBytes] = drawnBytes(png);
    const auto [fromLevels, bakedBytes] = drawnBytes(baked);
    EXPECT_TRUE(fromPng == fromLevels) << "at " << size << " pixels";
    EXPECT_EQ(bakedBytes, pngBytes) << "at " << size << " pixels";
  }

  std::string file = MipChain::Write({64, 64}, pixels.bytes, 3);
  file[file.size() / 2] ^= 0x20;
  const TexturePtr damaged = Texture::FromFile(file);
  ASSERT_TRUE(damaged);
  side = 64;
  shown = damaged.get();
  Draw();
  EXPECT_THAT(Pixel(40, 40), Shows(kBlack));
}

// A launch is timed by these lines: whoever watches says when the first frame, a scene's first frame and each picture
// from a file first reach the screen, once each, and even while the log is off.
TEST_F(RendererTest, AWatchedScreenTellsWhenFramesAndPicturesFirstReachIt) {
  struct Watched : platform::OffscreenDisplay {
    using OffscreenDisplay::OffscreenDisplay;
    bool IsWatched() const override { return true; }
  };
  host.Provide<platform::Display>(std::make_unique<Watched>(platform::PixelSize{100, 100}));
  std::vector<std::string> said;
  const platform::LogSink earlier = platform::SetLogSink([&](LogLevel, std::string_view line) {
    if (line.find("on the screen") != std::string_view::npos) said.emplace_back(line);
  });
  platform::SetLogEnabled(false);
  const TexturePtr cover = Texture::FromFile(Bitmap::Blank(2, 2).EncodePng());
  cover->name = "level7_thumb.jpg";
  const TexturePtr drawn = std::make_shared<Texture>(Bitmap::Blank(2, 2));
  bool showCover = false;
  Overlay([&](DrawList& list) {
    list.Quad({{0, 0}, {50, 50}}, kWhite, drawn.get());
    if (showCover) list.Quad({{50, 50}, {50, 50}}, kWhite, cover.get());
  });
  Frames(2);
  showCover = true;
  Frames(2);
  // Hidden long enough to let go of its copy, and shown again.
  showCover = false;
  Frames(2, GpuResources::kIdlePictureSeconds);
  showCover = true;
  Frames(2);
  platform::SetLogEnabled(true);
  platform::SetLogSink(earlier);
  EXPECT_THAT(
      said, testing::ElementsAre("The first frame is on the screen", "The picture level7_thumb.jpg is on the screen"));
}

// A watched phone's screen of the interface alone, left alone, gives back what the rasteriser kept of its last frame,
// and the next frame draws as ever.
class RasteriserRestTest : public DrawingTest {
 protected:
  // A phone's screen, watched, that never loses what it shows.
  void WatchPhoneScreen() {
    struct Watched : platform::OffscreenDisplay {
      using OffscreenDisplay::OffscreenDisplay;
      bool IsWatched() const override { return true; }
      bool TakeLost() override { return false; }
    };
    host.Provide<platform::Display>(std::make_unique<Watched>(platform::PixelSize{540, 960}));
  }
};

TEST_F(RasteriserRestTest, AScreenLeftAloneGivesBackWhatTheRasteriserKeptOfItsLastFrame) {
  WatchPhoneScreen();
  // Panels over the whole screen, as a menu's are: each of their triangles is sorted into every tile it covers.
  Color color = kRed;
  Engine::Get<Renderer>().overlay = [](DrawList& list) {
    for (int i = 0; i < 400; ++i) list.Quad({{0, 0}, {540, 960}}, Engine::Get<Color>().WithAlpha(0.05f));
  };
  Engine::Get<Color>() = color;
  const auto heap = [] { return mallinfo2().uordblks; };
  // Past the renderer's warming up, which takes the first frames, and past the shader compiler's going.
  Frames(10);
  Frames(1, gl::CompilerRest::kIdleSeconds * 1.5);
  // A screen that moves, then pauses: two frames drawn one after the other.
  Engine::Get<Color>() = kGreen;
  Frames(1);
  Engine::Get<Color>() = kRed;
  Frames(2);
  const size_t drawn = heap();
  Frames(1, Renderer::kRestSeconds * 0.75);
  Frames(1);
  EXPECT_GE(heap() + (1 << 20), drawn) << "not for a short pause";
  Frames(1, Renderer::kRestSeconds * 0.5);
  Frames(1);
  // The address checker's allocator counts no heap in use (it reads zero): under it, only what is drawn is seen.
  if (drawn > 0) {
    EXPECT_LT(heap() + (1 << 20), drawn);
  }
  Engine::Get<Color>() = kBlue;
  Frames(1);
  const Color shown = CaptureScreen().At(270, 480);
  EXPECT_TRUE(shown.r < 0.05f && shown.g < 0.05f && shown.b > 0.9f) << shown.r << " " << shown.g << " " << shown.b;
}

// The first frame that shows a camera, as a run's after its loading screen, makes the programs that it draws with
// before its samples and targets, and lets the shader compiler's library go at once: it never stands beside them.
// The frames after make no program again, and the picture is as ever.
TEST_F(RasteriserRestTest, TheFirstFrameOfACameraLetsTheCompilerGoBeforeItDraws) {
  struct Watched : platform::OffscreenDisplay {
    using OffscreenDisplay::OffscreenDisplay;
    bool IsWatched() const override { return true; }
  };
  host.Provide<platform::Display>(std::make_unique<Watched>(platform::PixelSize{540, 960}));
  Engine::Get<Renderer>().overlay = [](DrawList& list) { list.Quad({{0, 0}, {10, 10}}, kBlue); };
  // An interface alone first, as a loading screen, until the compiler has gone.
  Frames(10);
  Frames(1, gl::CompilerRest::kIdleSeconds * 1.5);
  Frames(1);

  const Ref<Camera> camera = Node("Camera").At({0, 0, -10}).With<Camera>().Instantiate()->Get<Camera>();
  camera->effects = kUltraEffects;
  MeshNode("Solid", shapes::Quad({2, 2}).Build(), Material::Unlit(kGreen)).Instantiate();
  MeshNode("Glass", shapes::Quad({1, 1}).Build(), Material::Unlit(kRed.WithAlpha(0.5f), Blend::Transparent))
      .At({4, 0, 0})
      .Instantiate();
  const auto heap = [] { return mallinfo2().uordblks; };
  const int before = gl::ProgramCount();
  Frames(1);
  const size_t first = heap();
  EXPECT_GT(gl::ProgramCount(), before);
  const int made = gl::ProgramCount();
  Frames(1, gl::CompilerRest::kIdleSeconds * 1.5);
  Frames(2);
  EXPECT_EQ(gl::ProgramCount(), made) << "all made in the first frame";
  // The address checker's allocator counts no heap in use (it reads zero): under it, only what is drawn is seen.
  if (first > 0) {
    EXPECT_LT(first, heap() + (2 << 20)) << "the library went within the first frame: " << first << " -> " << heap();
  }
  EXPECT_THAT(CaptureScreen().At(270, 480), Shows(kGreen));

  // Another quality's effects, as from the pause's settings, are laid on with a program of their own: made ahead too.
  camera->effects = kHighEffects;
  Frames(1);
  const size_t changed = heap();
  EXPECT_EQ(gl::ProgramCount(), made + 1);
  Frames(1, gl::CompilerRest::kIdleSeconds * 1.5);
  Frames(2);
  if (changed > 0) {
    EXPECT_LT(changed, heap() + (2 << 20)) << "the library went within that frame: " << changed << " -> " << heap();
  }
  EXPECT_THAT(CaptureScreen().At(270, 480), Shows(kGreen));
}

// The smoothed screen's samples of the highest quality, let go of with the effects once nothing has used them for a
// while, as back at the menu after a run, are given back to the system as soon as the rasteriser has finished with
// them, at a screen that changes every frame too, which never rests: once, not at a short pause, nor in every frame
// after.
TEST_F(RasteriserRestTest, LargeBuffersLetGoOfAreGivenBackOnceTheRasteriserHasFinishedThem) {
  struct Watched : platform::OffscreenDisplay {
    using OffscreenDisplay::OffscreenDisplay;
    bool IsWatched() const override { return true; }
  };
  host.Provide<platform::Display>(std::make_unique<Watched>(platform::PixelSize{540, 960}));
  Workers& workers = Engine::Get<Workers>();
  workers.Run([] {}).wait();  // memory is given back on the workers' threads
  const Ref<Camera> camera = Node("Camera").At({0, 0, -10}).With<Camera>().Instantiate()->Get<Camera>();
  MeshNode("Square", shapes::Quad({2, 2}).Build(), Material::Unlit(kGreen)).Instantiate();
  Engine::Get<Renderer>().overlay = [](DrawList& list) {
    list.Quad({{0, 0}, {10, 10}}, Color(0, 0, static_cast<float>(Time::Now() - std::floor(Time::Now()))));
  };
  camera->effects = kUltraEffects;
  Frames(10);
  // Past the shader compiler's going, which gives memory back as well.
  Frames(1, gl::CompilerRest::kIdleSeconds * 1.5);
  Frames(2);
  const int before = workers.MemoryGivenBack();

  camera->object.SetActive(false);
  Frames(1, EffectsPass::kIdleSeconds * 0.5);
  Frames(2);
  EXPECT_EQ(workers.MemoryGivenBack(), before) << "held for a short pause";
  Frames(1, EffectsPass::kIdleSeconds * 0.75);
  for (int frame = 0; frame < 10 && workers.MemoryGivenBack() == before; ++frame) Frames(1);
  EXPECT_EQ(workers.MemoryGivenBack(), before + 1) << "given back once let go";
  Frames(10);
  EXPECT_EQ(workers.MemoryGivenBack(), before + 1) << "once";
  camera->object.SetActive(true);
  Frames(1);
  EXPECT_THAT(CaptureScreen().At(270, 480), Shows(kGreen)) << "drawn as ever";
}

// A quality changed from the pause holds no more in the frame after the change than the new quality settles to, and
// draws as ever: dropped to the lowest, the highest quality's samples and screen target go at once.
TEST_F(RasteriserRestTest, AQualityChangeLetsGoOfTheLastQualitysBuffersAtOnce) {
  WatchPhoneScreen();
  const Ref<Camera> camera = Node("Camera").At({0, 0, -10}).With<Camera>().Instantiate()->Get<Camera>();
  MeshNode("Square", shapes::Quad({2, 2}).Build(), Material::Unlit(kGreen)).Instantiate();
  Engine::Get<Renderer>().overlay = [](DrawList& list) {
    list.Quad({{0, 0}, {10, 10}}, Color(0, 0, static_cast<float>(Time::Now() - std::floor(Time::Now()))));
  };
  camera->effects = kUltraEffects;
  // All blocks, those with pages of their own too, as the samples are.
  const auto heap = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
  const auto settled = [&] {
    Frames(3, gl::SharedSamples::kIdleSeconds * 1.25);
    Frames(3);
    return heap();
  };
  settled();
  struct Change {
    const char* to;
    ScreenEffects effects;
  };
  for (const Change& change : {Change{"high", kHighEffects}, Change{"ultra", kUltraEffects}, Change{"low", kLowEffects},
                               Change{"ultra again", kUltraEffects}}) {
    camera->effects = change.effects;
    // A few frames on, far within the 2 s that idle buffers wait: the rasteriser frees what a frame drew with on a
    // thread of its own, a moment after it has told that the frame is finished.
    Frames(3);
    EXPECT_THAT(CaptureScreen().At(270, 480), Shows(kGreen)) << change.to;
    const size_t after = heap();
    const size_t steady = settled();
    // The address checker's allocator counts no heap in use (it reads zero): under it, only what is drawn is seen.
    if (steady > 0) {
      EXPECT_LT(after, steady + (2 << 20)) << "to " << change.to << ": " << after << " -> " << steady;
    }
  }
}

// A screen that changes once a second, as a menu's energy countdown does, holds its last frame's sorting only until
// the frame after each tick, and each tick draws as ever.
TEST_F(RasteriserRestTest, AScreenThatChangesOnceASecondLetsGoBetweenItsTicks) {
  WatchPhoneScreen();
  Engine::Get<Renderer>().overlay = [](DrawList& list) {
    for (int i = 0; i < 400; ++i) list.Quad({{0, 0}, {540, 960}}, Engine::Get<Color>().WithAlpha(0.05f));
  };
  Engine::Get<Color>() = kRed;
  const auto heap = [] { return mallinfo2().uordblks; };
  Frames(10);
  Frames(1, gl::CompilerRest::kIdleSeconds * 1.5);
  constexpr double kTickSeconds = 1;
  constexpr int kFramesATick = 10;
  const Color ticks[] = {kGreen, kBlue, kRed};
  for (const Color& tick : ticks) {
    Engine::Get<Color>() = tick;
    Frames(1);
    const size_t drawn = heap();
    // The frame after the tick, which draws nothing.
    Frames(1);
    if (drawn > 0) {
      EXPECT_LT(heap() + (1 << 20), drawn) << "a frame after a tick: " << drawn << " -> " << heap();
    }
    const Color shown = CaptureScreen().At(270, 480);
    EXPECT_NEAR(shown.r, tick.r, 0.05f);
    EXPECT_NEAR(shown.g, tick.g, 0.05f);
    EXPECT_NEAR(shown.b, tick.b, 0.05f);
    Frames(kFramesATick - 1, kTickSeconds / kFramesATick);
  }
}

// A screen that moves with short pauses between its frames, as an animation of a few frames a second, keeps what the
// rasteriser sorted from one frame to the next: letting it go each time would cost each frame the sorting anew.
TEST_F(RasteriserRestTest, AScreenThatMovesInSteadyStepsDoesNotRestBetweenThem) {
  WatchPhoneScreen();
  Workers& workers = Engine::Get<Workers>();
  workers.Run([] {}).wait();  // memory is given back on the workers' threads
  Engine::Get<Renderer>().overlay = [](DrawList& list) { list.Quad({{0, 0}, {540, 960}}, Engine::Get<Color>()); };
  Engine::Get<Color>() = kRed;
  Frames(10);
  Frames(1, gl::CompilerRest::kIdleSeconds * 1.5);
  const Color steps[] = {kGreen, kBlue, kRed};
  for (const int framesAStep : {2, 5, 12}) {
    // The first step comes after the pause above, drawn alone; the next follow it closely.
    const int before = workers.MemoryGivenBack();
    for (int step = 0; step < 6; ++step) {
      Engine::Get<Color>() = steps[step % 3];
      Frames(framesAStep);
    }
    EXPECT_LE(workers.MemoryGivenBack(), before + 1) << "a step every " << framesAStep << " frames";
    Frames(1, Renderer::kRestSeconds * 2);
  }
}

// A screen of nothing but the interface is presented again only once it changes, or once the window lost it.
TEST_F(RendererTest, AnInterfaceAloneIsPresentedOnlyWhenItChanges) {
  struct Counting : platform::OffscreenDisplay {
    using OffscreenDisplay::OffscreenDisplay;
    bool IsWatched() const override { return true; }
    void Present() override { ++presented; }
    bool TakeLost() override { return std::exchange(lost, false); }
    int presented = 0;
    bool lost = false;
  };
  auto owned = std::make_unique<Counting>(platform::PixelSize{100, 100});
  Counting& display = *owned;
  host.Provide<platform::Display>(std::move(owned));
  const TexturePtr picture = std::make_shared<Texture>(Bitmap::Blank(2, 2));
  const Ref<Camera> preview = AddCamera();
  preview->target = std::make_shared<RenderTexture>(16, 16);
  float x = 0;
  bool showPreview = false;
  Overlay([&](DrawList& list) {
    list.Quad({{x, 0}, {50, 50}}, kWhite, picture.get());
    if (showPreview) list.Quad({{50, 50}, {20, 20}}, kWhite, preview->target.get());
  });
  const auto presentedIn = [&](int frames) {
    const int before = display.presented;
    Frames(frames);
    return display.presented - before;
  };
  camera->object.SetActive(false);
  EXPECT_EQ(presentedIn(5), 1);
  x = 10;
  EXPECT_EQ(presentedIn(5), 1) << "moved";
  picture->Write(0, 0, Bitmap::Blank(1, 1));
  EXPECT_EQ(presentedIn(5), 1) << "its picture changed";
  display.lost = true;
  EXPECT_EQ(presentedIn(5), 1) << "the window lost it";
  Draw();
  EXPECT_THAT(Pixel(20, 20), Shows(kClear)) << "a picture asked for is drawn all the same";
  EXPECT_EQ(presentedIn(5), 0) << "a camera's texture that nothing shows";
  showPreview = true;
  EXPECT_EQ(presentedIn(5), 5) << "what a camera sees may move by itself";
  showPreview = false;
  EXPECT_EQ(presentedIn(5), 1);
  camera->object.SetActive(true);
  EXPECT_EQ(presentedIn(5), 5) << "what a camera sees may move by itself";
}

// A screen that somebody watches, as a window is, and that draws and presents in each frame that changes.
struct WatchedDisplay : platform::OffscreenDisplay {
  using OffscreenDisplay::OffscreenDisplay;
  bool IsWatched() const override { return true; }
};

// A picture from a file decoded ahead, on the workers, or a baked one unpacked there, draws exactly as one decoded at
// its upload, at every size that reaches another level, with as much sent for it, and holds nothing more once sent.
// Until then it keeps its levels only for a while: one that no frame draws in time lets them go, and is decoded when
// it is drawn after all. Where no one watches the screen, nothing is decoded ahead. An image that decodes ahead has
// its picture decoded as it is enabled.
TEST_F(RendererTest, APictureDecodedAheadDrawsAsOneDecodedAtItsUpload) {
  const Bitmap pixels = Painted(64, ShadedSeeThrough);
  const std::string file = pixels.EncodePng(), baked = MipChain::Write({64, 64}, pixels.bytes, 3);
  const auto decodedAhead = [] {
    // The workers take a moment; nothing else waits for them here.
    for (int tries = 0; tries < 200 && Texture::BytesDecodedAhead() == 0; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Texture::BytesDecodedAhead();
  };
  const size_t kAllLevels = 4 * (64 * 64 + 32 * 32 + 16 * 16 + 8 * 8 + 4 * 4 + 2 * 2 + 1);

  Texture::FromFile(file)->DecodeAhead();
  EXPECT_EQ(Texture::BytesDecodedAhead(), 0u) << "no screen is watched";
  host.Provide<platform::Display>(std::make_unique<WatchedDisplay>(platform::PixelSize{100, 100}));
  // The frames after the first prepare the shaders with pictures of their own, which would be counted here.
  Frames(12);

  float side = 64;
  // Held here, so that a frame after its turn never draws a picture that has gone.
  TexturePtr shown;
  Overlay([&](DrawList& list) {
    if (shown) list.Quad({{10, 10}, {side, side}}, kWhite, shown.get());
  });
  // The picture, what is sent for it, and what is still held ahead of uploads once it has been.
  struct Drawn {
    std::vector<uint8_t> screen;
    size_t sent, ahead;
  };
  const auto drawn = [&](const TexturePtr& texture) {
    shown = texture;
    Draw();
    Drawn seen{Picture().bytes, 0, Texture::BytesDecodedAhead()};
    Frames(1, GpuResources::kIdlePictureSeconds + 0.1);  // the one drawn before lets go of its copy
    seen.sent = PictureBytes();
    return seen;
  };
  for (const std::string& kind : {file, baked}) {
    const char* what = &kind == &baked ? "baked" : "decoded";
    for (const float size : {64.0f, 20.0f, 6.0f}) {
      side = size;
      const TexturePtr ahead = Texture::FromFile(kind), atUpload = Texture::FromFile(kind);
      ahead->DecodeAhead();
      EXPECT_EQ(decodedAhead(), kAllLevels) << what << " at " << size << " pixels";
      const Drawn fromAhead = drawn(ahead), fromFile = drawn(atUpload);
      EXPECT_TRUE(fromAhead.screen == fromFile.screen) << what << " at " << size << " pixels";
      EXPECT_EQ(fromAhead.sent, fromFile.sent) << what << " at " << size << " pixels";
      EXPECT_EQ(fromAhead.ahead, 0u) << what << " at " << size << " pixels";
    }

    side = 64;
    const TexturePtr late = Texture::FromFile(kind), atUpload = Texture::FromFile(kind);
    late->DecodeAhead();
    ASSERT_EQ(decodedAhead(), kAllLevels) << what;
    Frames(1, Texture::kDecodedSeconds);
    EXPECT_EQ(Texture::BytesDecodedAhead(), 0u) << what << " not drawn in time";
    EXPECT_TRUE(drawn(late).screen == drawn(atUpload).screen) << what;
  }

  const auto imageOf = [&](bool decodesAhead) {
    const auto holder = Object::Create("Backdrop");
    holder->SetActive(false);
    const Ref<Image> image = holder->Add<Image>();
    image->SetTexture(Texture::FromFile(baked));
    image->decodesAhead = decodesAhead;
    holder->SetActive(true);
    return holder;
  };
  const auto plain = imageOf(false);
  EXPECT_EQ(Texture::BytesDecodedAhead(), 0u);
  const auto backdrop = imageOf(true);
  EXPECT_EQ(decodedAhead(), kAllLevels) << "as it is enabled";
}

// A picture of which only a part is drawn at its size, as a backdrop cut to a narrower screen, is sent only that part,
// with a pixel on each side for the filter: from a PNG, baked with its levels, or decoded ahead as the menu's backdrop
// is. It looks the same as when sent whole, and once more of it is drawn it is sent whole, and stays so.
TEST_F(RendererTest, APictureDrawnInPartIsSentOnlyThatPart) {
  const Bitmap pixels = Painted(64, Shaded);
  const std::string file = pixels.EncodePng(), baked = MipChain::Write({64, 64}, pixels.bytes, 3);
  constexpr size_t kWhole = 64 * 64 * 4, kMiddle = (48 - 16 + 2) * 64 * 4;
  // Only where frames are drawn as they come is a picture decoded ahead.
  host.Provide<platform::Display>(std::make_unique<WatchedDisplay>(platform::PixelSize{100, 100}));
  Frames(12);  // the frames after the first prepare the shaders with pictures of their own
  TexturePtr picture;
  bool alsoWhole = false;
  // Its middle half, from left to right, at its size; and all of it beside, where the middle isn't compared.
  Overlay([&](DrawList& list) {
    if (!picture) return;
    list.Quad({{10, 10}, {32, 64}}, kWhite, picture.get(), {{0.25f, 0}, {0.5f, 1}});
    if (alsoWhole) list.Quad({{50, 10}, {64, 64}}, kWhite, picture.get());
  });
  const auto middle = [&] {
    std::vector<Color> shown;
    for (int y = 10; y < 74; ++y) {
      for (int x = 10; x < 42; ++x) shown.push_back(Pixel(x, y));
    }
    return shown;
  };
  // Draws it after a while without the one before, which lets go of its copy.
  const auto show = [&](const std::function<TexturePtr()>& make) {
    picture = nullptr;
    Frames(1, GpuResources::kIdlePictureSeconds + 0.1);
    Draw();
    picture = make();
    ASSERT_TRUE(picture);
    Draw();
  };

  alsoWhole = true;
  show([&] { return Texture::FromFile(file); });
  EXPECT_EQ(PictureBytes(), kWhole);
  const std::vector<Color> fromWhole = middle();

  alsoWhole = false;
  const auto ahead = [&] {
    TexturePtr texture = Texture::FromFile(file);
    texture->DecodeAhead();
    // The workers take a moment; nothing else waits for them here.
    for (int tries = 0; tries < 200 && Texture::BytesDecodedAhead() == 0; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(Texture::BytesDecodedAhead(), 0u);
    return texture;
  };
  for (const auto& [what, make] : std::initializer_list<std::pair<const char*, std::function<TexturePtr()>>>{
           {"from its file", [&] { return Texture::FromFile(file); }},
           {"baked", [&] { return Texture::FromFile(baked); }},
           {"decoded ahead", ahead}}) {
    show(make);
    EXPECT_EQ(PictureBytes(), kMiddle) << what;
    EXPECT_EQ(Texture::BytesDecodedAhead(), 0u) << what;
    EXPECT_TRUE(middle() == fromWhole) << what;
    EXPECT_THAT(Pixel(10, 10), Shows(Shaded(16, 63))) << what;
  }

  alsoWhole = true;
  Draw();
  EXPECT_EQ(PictureBytes(), kWhole) << "drawn beyond its part";
  EXPECT_TRUE(middle() == fromWhole);
  alsoWhole = false;
  Draw();
  EXPECT_EQ(PictureBytes(), kWhole) << "it keeps what it has been drawn with";

  // Coordinates wrap around the whole of a picture that repeats.
  show([&] {
    TexturePtr texture = Texture::FromFile(file);
    texture->repeat = true;
    return texture;
  });
  EXPECT_EQ(PictureBytes(), kWhole) << "one that repeats";
  EXPECT_TRUE(middle() == fromWhole);
}

// After the first frame that reaches the screen, each frame prepares a piece of what later screens draw with: the
// interface's shaders with each kind of picture, drawn where they change no pixel.
TEST_F(RendererTest, AWatchedScreenPreparesLaterShadersAfterItsFirstFrame) {
  host.Provide<platform::Display>(std::make_unique<WatchedDisplay>(platform::PixelSize{100, 100}));
  camera->object.SetActive(false);
  Overlay([](DrawList& list) { list.Quad({{0, 0}, {100, 100}}, kRed); });
  const int before = gl::ProgramCount();
  Frames(1);
  EXPECT_EQ(gl::ProgramCount() - before, 1) << "the first frame makes the interface's one shader alone";
  Frames(10);
  EXPECT_EQ(gl::ProgramCount() - before, 1) << "a screen without effects needs no bloom";
  // The interface hasn't changed, so the screen still holds the first frame, under all that was prepared since.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  std::array<uint8_t, 4> corner{};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
  EXPECT_EQ(corner, (std::array<uint8_t, 4>{255, 0, 0, 255}));
}

// A scene that follows another comes up whole, in one frame drawn: the frame that builds it leaves the last scene's
// picture on the screen and waits for the pictures that the build had decoded ahead, which the next frame draws.
TEST_F(RendererTest, ASceneThatFollowsAnotherIsFirstDrawnInTheFrameAfterItsBuildWithItsPicturesDecoded) {
  struct Counting : WatchedDisplay {
    using WatchedDisplay::WatchedDisplay;
    void Present() override { ++presented; }
    int presented = 0;
  };
  auto owned = std::make_unique<Counting>(platform::PixelSize{100, 100});
  Counting& display = *owned;
  host.Provide<platform::Display>(std::move(owned));
  camera->object.SetActive(false);
  // Large enough that its decoding outlasts the rest of a frame.
  const std::string file = Painted(512, Shaded).EncodePng();
  TexturePtr cover;
  Scenes::Add("Next", [&] {
    cover = Texture::FromFile(file);
    cover->DecodeAhead();
    return std::vector<Node>{};
  });
  Overlay([](DrawList& list) { list.Quad({{0, 0}, {Scenes::ActiveName() == "Next" ? 60.0f : 40.0f, 50}}, kWhite); });
  Frames(12);
  ASSERT_EQ(display.presented, 1);

  Scenes::LoadAsync("Next");
  const auto loading = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 5 && Scenes::ActiveName() != "Next"; ++frame) Frames(1);
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - loading;
  ASSERT_EQ(Scenes::ActiveName(), "Next");
  ASSERT_TRUE(cover);
  EXPECT_EQ(display.presented, 1) << "the frame that built it draws nothing";
  EXPECT_TRUE(Engine::Get<Renderer>().HoldsFrame());
  // A machine too busy to decode it in time still waits as long as a frame may be held.
  if (cover->IsDecodingAhead()) {
    EXPECT_GE(waited.count(), Renderer::kMostHeldSeconds) << "it waited for the picture asked for";
  }
  Frames(1);
  EXPECT_EQ(display.presented, 2) << "the next frame draws the scene";
  EXPECT_FALSE(Engine::Get<Renderer>().HoldsFrame());
  Frames(5);
  EXPECT_EQ(display.presented, 2) << "and holds no later frame";
}

// The bloom's one program, which gathers what glows and blurs it, is made in the frames while another scene loads, so
// that its first frame, which may glow, finds it made; a screen that goes on without effects, as the menu after a
// run, lets it go. Each program that the rasteriser keeps holds about a megabyte.
TEST_F(RendererTest, TheBloomIsMadeWhileASceneLoadsAndLetGoWhileNothingGlows) {
  host.Provide<platform::Display>(std::make_unique<WatchedDisplay>(platform::PixelSize{100, 100}));
  AddSquare({-3, 3, 0}, Material::Lit(kBlack, kRed.Scaled(2.5f)));
  Scenes::Add("Run", [] { return std::vector<Node>{}; });
  Frames(10);
  const int made = gl::ProgramCount();
  // Held back, the load stays on its way for as long as the test likes.
  std::shared_ptr<SceneLoad> load = Scenes::LoadAsync("Run");
  load->allowActivation = false;
  Frames(1);
  EXPECT_EQ(gl::ProgramCount() - made, 1) << "made in the first frame of the load";
  Frames(5);
  EXPECT_EQ(gl::ProgramCount() - made, 1) << "once";
  camera->effects = kHighEffects;
  Draw();
  EXPECT_GT(At(-1.6f, 3).r, 0.15f) << "it blooms";
  EXPECT_EQ(gl::ProgramCount() - made, 2) << "with no program made but its composite";

  load.reset();
  camera->effects = kLowEffects;
  Frames(1, EffectsPass::kIdleSeconds * 1.5);
  Frames(1);
  load = Scenes::LoadAsync("Run");
  load->allowActivation = false;
  Frames(1);
  EXPECT_EQ(gl::ProgramCount() - made, 3) << "let go while nothing glowed, made again for the next scene";
}

// The glow is a chain of passes, each of which the rasteriser finishes before the next one can read it, so that
// every one more is felt on the clock: at High a gather, two steps down and two up, before the composite lays it on;
// Ultra's wider glow two more each way. Counted against the same effects without glow, which draw the world and the
// composite alike.
TEST_F(RendererTest, TheGlowTakesAPassForEachStepOfItsChain) {
  AddSquare({-3, 3, 0}, Material::Lit(kBlack, kRed.Scaled(2.5f)));
  for (const auto& [effects, passes] : {std::pair(kHighEffects, 5), std::pair(kUltraEffects, 9)}) {
    ScreenEffects unlit = effects;
    unlit.glow = 0;
    camera->effects = unlit;
    Draw();
    const int withoutGlow = DrawCalls();
    camera->effects = effects;
    Draw();
    EXPECT_EQ(DrawCalls() - withoutGlow, passes) << (effects == kHighEffects ? "High" : "Ultra");
  }
}

// A frame that needs a program before its turn to be prepared has come makes it then, draws right with it, and the
// preparing that follows doesn't make it again.
TEST_F(RendererTest, AProgramNeededBeforeItIsPreparedIsMadeThenAndOnlyThen) {
  host.Provide<platform::Display>(std::make_unique<WatchedDisplay>(platform::PixelSize{100, 100}));
  AddSquare({-3, 3, 0}, Material::Lit(kBlack, kRed.Scaled(2.5f)));
  camera->effects = kHighEffects;
  Frames(1);
  const int made = gl::ProgramCount();
  Frames(10);
  EXPECT_EQ(gl::ProgramCount(), made);
  Draw();
  EXPECT_GT(At(-1.6f, 3).r, 0.15f) << "it blooms";
  EXPECT_EQ(gl::ProgramCount(), made);
}

TEST_F(RendererTest, BurstsFlyOnWhereTheyWerePlayedAndEnd) {
  const Ref<Object> effect = Node("Hit", {ParticleNode("Sparks", {.material = ParticleMaterial(ParticleShape::Square),
                                                                  .playOnEnable = false,
                                                                  .burst = 1,
                                                                  .inWorldSpace = true,
                                                                  .angle = 0,
                                                                  .speed = 4,
                                                                  .size = 1,
                                                                  .startColor = kRed,
                                                                  .fadeOut = 0})})
                                 .With<ParticleSystem>()
                                 .Instantiate();
  for (float x : {-3, 3}) {
    effect->Get<ParticleSystem>()->Play();
    effect->SetPosition({x, 0, 0});
    RunFor(0.25);
  }
  Draw();
  EXPECT_THAT(At(-3, 2), Shows(kRed));
  EXPECT_THAT(At(3, 1), Shows(kRed));
  EXPECT_THAT(At(3, 2), Shows(kBlack));
  EXPECT_EQ(DrawCalls(), 1);
  RunFor(0.8);
  EXPECT_FALSE(effect->Find<ParticleSystem>("Sparks")->IsPlaying());
}

TEST_F(RendererTest, AStreamMarksTheWayAndFadesOnceStopped) {
  const Ref<Object> comet =
      ParticleNode("Comet", {.rate = 60, .inWorldSpace = true, .size = 1, .startColor = kRed}).Instantiate();
  for (int frame = 0; frame <= 30; ++frame) {
    comet->SetPosition({-4 + frame * 8 / 30.0f, 0, 0});
    Frames(1);
  }
  Draw();
  EXPECT_GT(At(-2, 0).r, 0.3f);
  comet->Get<ParticleSystem>()->Stop();
  RunFor(1.1);
  Draw();
  EXPECT_EQ(DrawCalls(), 0);
}

// A texture drawn in the frame and shown above the rest of the interface, as a tap's sparkle is over the menu's covers.
using TextureInTheFrameTest = DrawingTest;

struct ShownOverCovers {
  TexturePtr cover;
  std::shared_ptr<RenderTexture> texture;
};

// The interface waits for the texture alone: once the frame is handed over, the rasteriser is still on what was
// painted below it, and the picture shows what the camera drew in that same frame.
TEST_F(TextureInTheFrameTest, TheInterfaceWaitsForTheTextureAloneAndShowsItAsDrawnThen) {
  // Each blended over the whole screen, pictures and plain paint by turns, or over the whole texture: far more for the
  // rasteriser to draw than to be handed, and the texture still unfinished when the interface comes to it.
  constexpr int kLayersBelow = 60, kLayersInTexture = 100;
  const Ref<Camera> camera = Node("Camera").At({0, 0, -10}).With<Camera>().Instantiate()->Get<Camera>();
  camera->orthographic = true;
  ShownOverCovers& shown = Engine::Get<ShownOverCovers>();
  shown.cover = Texture::Load("Covers/default");
  camera->target = shown.texture = std::make_shared<RenderTexture>(192, 192);
  const MeshPtr quad = shapes::Quad({20, 20}).Build();
  const MaterialPtr haze = Material::Unlit(kWhite.WithAlpha(0.01f), Blend::Transparent);
  for (int i = 0; i < kLayersInTexture; ++i) MeshNode("Haze", quad, haze).At({0, 0, i * 0.01f}).Instantiate();
  Node("Hit", {ParticleNode("Sparks", {.material = ParticleMaterial(ParticleShape::Sparkle), .burst = 9, .speed = 1})})
      .At({5, 5, 0})
      .Instantiate();
  RunFor(0.1);
  const Ref<MeshRenderer> square =
      MeshNode("Square", quad, Material::Unlit(kWhite), kRed).Instantiate()->Get<MeshRenderer>();
  Renderer& renderer = Engine::Get<Renderer>();
  renderer.overlay = [](DrawList& list) {
    const ShownOverCovers& shown = Engine::Get<ShownOverCovers>();
    for (int i = 0; i < kLayersBelow; ++i)
      list.Quad({{0, 0}, list.ScreenSize()}, kBlue.WithAlpha(0.02f), i % 2 ? shown.cover.get() : nullptr);
    list.Quad({{174, 384}, {192, 192}}, kWhite, shown.texture.get());
  };
  renderer.Draw();  // compiles and uploads what it draws with
  glFinish();

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  renderer.Draw();
  const Clock::time_point handedOver = Clock::now();
  glFinish();
  const Clock::time_point finished = Clock::now();
  EXPECT_GT(finished - handedOver, handedOver - start);

  square->tint = kGreen;
  const Bitmap picture = CaptureScreen();
  EXPECT_THAT(picture.At(270, 480), Shows(kGreen));
}

using BackdropTest = DrawingTest;

TEST_F(BackdropTest, DrawsInAFewCalls) {
  const Ref<Camera> camera = NeonBackdrop().Instantiate()->GetBelow<Camera>();
  RunFor(1);
  for (const auto& [name, effects] :
       {std::pair{"low", kLowEffects}, {"high", kHighEffects}, {"ultra", kUltraEffects}}) {
    camera->effects = effects;
    Shot(fmt::format("backdrop_{}", name));
    EXPECT_LE(Engine::Get<Renderer>().DrawCalls(), 24);
  }
}

}  // namespace
}  // namespace engine
