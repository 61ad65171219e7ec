/*
 * Puts widgets on small screens built in code, steps the frames and checks where things stand,
 * what they show and when they go. The fixture's fixed screen of 750 by 1334 makes positions and
 * times exact enough to compare with worked numbers; the tests of screen shapes change the host's
 * size and then build their objects anew. State that outlives a test's screen, such as the toast
 * and the language, is reached through shared instances.
 */
#include <gmock/gmock.h>

#include "app/util/ui_tool.h"
#include "app/widgets/auto_ui_effect.h"
#include "app/widgets/play_frame_anim.h"
#include "app/widgets/screen_adapters.h"
#include "app/widgets/toast_pop.h"
#include "engine/core/time.h"
#include "engine/locale/locale.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "support/drawing_test.h"

namespace marvolune {
namespace {

// One canvas unit is one pixel.
class Widgets : public DrawingTest {
 protected:
  Widgets() : DrawingTest(750, 1334) {}

  static Ref<Object> Show(std::vector<Node> nodes) { return kit::Screen("Screen", nodes).Instantiate(); }

  // Builds an inactive description, not a live object: the effect starts once the screen is
  // instantiated. Both effects made this way use a prefab named Dust, which is the name their
  // shared camera is found by.
  static Node Effect(std::string name) {
    return Node(name).With<Image>().With<AutoUIEffect>(
        [](AutoUIEffect& effect) { effect.effectPrefab = std::make_shared<Node>(ParticleNode("Dust", {.rate = 10})); });
  }
  // Looks the camera up afresh after a frame has run, so a caller never holds on to one that is
  // gone. The result is null when no such camera exists, and the tests use it as a truth value.
  Ref<Object> DustCamera() {
    Frames(1);
    return Object::FindInScene("EffectCamera_Dust");
  }
};

TEST_F(Widgets, TheToastOutlivesItsSceneAndFadesWhileTheGameIsPaused) {
  Scenes::Add("Scene", [] { return std::vector{kit::Screen("Screen", {kit::Backdrop()})}; });
  const Ref<ToastPop> toast = ToastPop::Instance();
  EXPECT_EQ(toast->Shown(), "");
  toast->PopToast("Saved");
  // The scene is replaced while the toast is up, and the same instance must still be there
  // afterwards with its text.
  Scenes::LoadNow("Scene");
  RunFor(1.5);
  EXPECT_EQ(ToastPop::Instance(), toast);
  EXPECT_EQ(toast->Shown(), "Saved");
  Shot("toast_short");

  const std::string message = "The network could not be reached, so your progress stays on this device for now.";
  toast->PopToast(message);
  // With the time scale at 0 the game's clock stands still, so the toast can only fade if it
  // counts real time. It still shows after 1.5 s and is gone after 4.5 s.
  Time::SetScale(0);
  RunFor(1.5);
  EXPECT_EQ(toast->Shown(), message);
  EXPECT_FALSE(toast->object.GetBelow<Text>()->Layout().overflows);
  Shot("toast_long");
  RunFor(3);
  EXPECT_EQ(toast->Shown(), "");
}

TEST_F(Widgets, AToastAboutAScreenLeavesWithItAndAnyOtherStaysItsTime) {
  const Ref<ToastPop> toast = ToastPop::Instance();
  for (const bool destroyed : {false, true}) {
    const Ref<Object> popup = Show({});
    toast->PopToast("Three styles at most", popup);
    RunFor(1);
    EXPECT_EQ(toast->Shown(), "Three styles at most");
    if (destroyed) {
      popup->DestroyNow();
    } else {
      popup->SetActive(false);
    }
    // The toast is now 1.4 s old. The test before this one finds a toast still up at 1.5 s, so an
    // empty text here means that it left because its popup did, not because its time was over.
    RunFor(0.4);
    EXPECT_EQ(toast->Shown(), "") << destroyed;
  }
  const Ref<Object> popup = Show({});
  // No popup is passed here, so destroying the one on screen must leave the toast alone.
  toast->PopToast("Saved");
  popup->DestroyNow();
  RunFor(1);
  EXPECT_EQ(toast->Shown(), "Saved");
}

// A toast about a popup must not cover its buttons: it stands below the popup's frame, or above it when the frame
// leaves no room below, and where it always does when the frame is clear of that place.
TEST_F(Widgets, AToastAboutAPopupStandsClearOfItsFrame) {
  enum Side { kBelow, kAbove, kUsual };
  const struct {
    float low, high;  // the frame's bottom and top, as shares of the screen's height from its bottom
    // On 1334 units of height the first frame leaves 267 below it, enough for the toast. The
    // second leaves 27, so the toast goes above. The third starts at 667, clear of the usual
    // place.
    Side side;
  } cases[] = {{0.2f, 0.8f, kBelow}, {0.02f, 0.8f, kAbove}, {0.5f, 0.95f, kUsual}};
  const Ref<ToastPop> toast = ToastPop::Instance();
  // A toast without a popup takes the usual place, which is measured first as the yardstick for
  // the last case.
  toast->PopToast("Saved");
  RunFor(0.5);
  const Rect usual = toast->object.FindBelow("Toast")->FindRectangle()->WorldRect();
  for (const auto& [low, high, side] : cases) {
    SCOPED_TRACE(low);
    const Ref<Object> popup = Show({Node("Frame").Anchors({0.1f, low}, {0.9f, high})});
    toast->PopToast("Three styles at most", popup);
    RunFor(0.5);
    const Rect frame = popup->FindBelow("Frame")->FindRectangle()->WorldRect();
    const Rect shown = toast->object.FindBelow("Toast")->FindRectangle()->WorldRect();
    switch (side) {
      // World y grows upwards, so the toast's top is its Max and must not pass the frame's bottom,
      // its min.
      case kBelow: EXPECT_LE(shown.Max().y, frame.min.y); break;
      case kAbove: EXPECT_GE(shown.min.y, frame.Max().y); break;
      case kUsual: EXPECT_EQ(shown.min.y, usual.min.y); break;
    }
    popup->DestroyNow();
    RunFor(0.5);
  }
}

TEST_F(Widgets, OnlyATitleThatIsTooWideScrolls) {
  const Ref<Object> mask =
      Show({Node("Mask", {kit::Label("LevelText", "Short").Stretch()}).Size(200, 40)})->Find("Mask");
  Text& title = *mask->GetBelow<Text>();
  const Rect atRest = title.Rectangle().WorldRect();
  // Measured against the resting place, so 0 means at rest and a negative number means moved to
  // the left.
  auto leftEdge = [&] { return title.Rectangle().WorldRect().min.x - atRest.min.x; };

  UiTool::CheckCurTextToMove(*mask);
  Frames(5);
  EXPECT_EQ(title.Rectangle().WorldRect(), atRest);

  const std::string words = "A title far too long for its box";
  title.SetText(words);
  const TextFormat resting = title.GetFormat();
  UiTool::CheckCurTextToMove(*mask);
  // The second call finds the title already running and must not double the doubled text again.
  UiTool::CheckCurTextToMove(*mask);
  EXPECT_EQ(title.GetText(), words + "\t" + words);
  // It runs past its box on one line at its own size, as a title behind a mask does: best fit neither shrinks,
  // wraps nor cuts its doubled words.
  const TextFit running = title.Fit();
  EXPECT_EQ(running.lineCount, 1);
  EXPECT_FLOAT_EQ(running.size, resting.size);
  EXPECT_EQ(title.GetFormat().minSize, 0);
  Frames(50);
  // The title starts 30 inside the box and moves one unit a frame to the left: after 50 frames it
  // stands at 30 - 50 = -20.
  EXPECT_NEAR(leftEdge(), 30 - 50, 1.1);
  const float width = TextAdvance(words, title.GetFormat().font, title.GetFormat().size);
  // A run lasts until the end of the first copy is 30 inside the box's right edge, which is width
  // - 200 + 60 frames from the start. Of these 50 have passed, and the 5 added at the end fall
  // into the next run, which starts from 30 again and so stands near 26.
  Frames(RoundToInt(width) - 200 + 60 - 50 + 5);
  EXPECT_NEAR(leftEdge(), 26, 2);

  UiTool::StopTextMove(title);
  EXPECT_EQ(title.GetText(), words);
  EXPECT_EQ(title.Rectangle().WorldRect(), atRest);
  EXPECT_EQ(title.GetFormat(), resting);  // a boxed label again, best fit and all

  // Read from the right, it runs rightwards: its right edge starts inside the box's and moves out past it.
  Locale::Get().SetLanguage(Lang::Arabic);
  auto rightEdge = [&] { return title.Rectangle().WorldRect().Max().x - atRest.Max().x; };
  UiTool::CheckCurTextToMove(*mask);
  Frames(50);
  EXPECT_NEAR(rightEdge(), 50 - 30, 1.1);
  UiTool::StopTextMove(title);
  EXPECT_EQ(title.Rectangle().WorldRect(), atRest);
  // The language belongs to a shared instance, so it is put back for whatever runs next.
  Locale::Get().SetLanguage(Lang::English);
}

TEST_F(Widgets, TheViewFollowsTheShapeOfTheScreen) {
  struct Case {
    int width, height;
    bool isPad;
    float startFov, endFov;
  };
  // The shape decides, not the pixel count: 1600 by 2560 is 1.6 times as high as wide and counts
  // as a pad, while 750 by 1334, at 1.78, does not.
  const Case cases[] = {{750, 1334, false, 60, 60},
                        {1080, 2340, false, 54.6f, 49.3f},
                        {1600, 2560, true, 63.4f, 63.8f},
                        {2048, 1536, true, 101.1f, 106.1f}};
  for (const Case& screen : cases) {
    // The size is set before the screen is instantiated, as the checks below expect the adapters
    // to have applied it by then.
    host.screenWidth = screen.width;
    host.screenHeight = screen.height;
    EXPECT_EQ(CanvasAdapter::isPad(), screen.isPad) << screen.width;
    const Ref<Object> canvas = kit::Screen("Screen", {Node("Logo").With<Scaler>(), Node("Mover").With<UIMover>()})
                                   .With<CanvasAdapter>()
                                   .Instantiate();
    // A match of 1 fits the canvas by height, as on a pad, and 0 fits it by width.
    EXPECT_EQ(canvas->Get<Canvas>()->Match(), screen.isPad ? 1 : 0) << screen.width;
    EXPECT_EQ(canvas->Child(0).LocalScale().x, screen.isPad ? 0.8f : 1) << screen.width;
    EXPECT_EQ(canvas->Child(1).LocalScale().x, screen.isPad ? 0.8f : 1) << screen.width;
    // A canvas that doesn't follow the shape keeps its width, and either may be asked for by hand.
    CanvasAdapter& adapter = *canvas->Get<CanvasAdapter>();
    adapter.CheckPad(false);
    EXPECT_EQ(canvas->Get<Canvas>()->Match(), 0);
    adapter.SetHight();
    EXPECT_EQ(canvas->Get<Canvas>()->Match(), 1);
    adapter.SetMatch(ScreenMatch::Width);
    EXPECT_EQ(canvas->Get<Canvas>()->Match(), 0);
    EXPECT_NEAR(CameraAdpater::GetStartFov(60), screen.startFov, 0.1);
    EXPECT_NEAR(CameraAdpater::GetEndFov(60), screen.endFov, 0.1);
  }
}

TEST_F(Widgets, AnObjectScalesWithTheScreenByTheWeightOfItsWidth) {
  struct Case {
    int width, height;
    float widthWeight, scale;
  };
  // On the reference screen nothing changes; a wider one counts by its width, a taller one by its height.
  const Case cases[] = {{750, 1334, 1, 1}, {1080, 1920, 1, 1.44f}, {1080, 1920, 0, 1.4393f}, {750, 2668, 0.5f, 1.5f}};
  for (const Case& screen : cases) {
    host.screenWidth = screen.width;
    host.screenHeight = screen.height;
    const Ref<Object> logo = Node("Logo")
                                 .With<ScaleWith>([&](ScaleWith& scale) { scale.ScaleWithWidth = screen.widthWeight; })
                                 .Instantiate();
    EXPECT_NEAR(logo->LocalScale().x, screen.scale, 1e-3) << screen.width << "x" << screen.height;
    EXPECT_NEAR(logo->LocalScale().z, screen.scale, 1e-3);
  }
}

TEST_F(Widgets, EffectsShareACameraUntilTheLastLetsGo) {
  const Ref<Object> screen = Show({Effect("First"), Effect("Second")});
  AutoUIEffect& first = *screen->Find<AutoUIEffect>("First");
  AutoUIEffect& second = *screen->Find<AutoUIEffect>("Second");
  EXPECT_EQ(first.EffectCamera(), second.EffectCamera());
  EXPECT_EQ(DustCamera()->ChildCount(), 1);

  first.DestroyEffect();
  // Letting go twice must count once. If the second call were counted too, it would use up the
  // hold of the other effect and the camera would go while still in use.
  first.DestroyEffect();
  ASSERT_TRUE(DustCamera());

  // Takes the camera away from outside. The remaining effect has to bear letting go of what is
  // already gone, and then make a new camera with just one child, however often it is restarted.
  DustCamera()->DestroyNow();
  for (int time = 0; time < 2; ++time) {
    second.DestroyEffect();
    second.PlayEffect();
  }
  EXPECT_EQ(DustCamera()->ChildCount(), 1);
  EXPECT_TRUE(second.Particles()->IsPlaying());

  second.autoPlay = false;
  screen->DestroyNow();
  EXPECT_FALSE(DustCamera());
}

TEST_F(Widgets, RewardsStartOnRingsAndFlyToTheirTarget) {
  const std::vector<RingPlace> places = RingPlaces(12);
  EXPECT_EQ(places[0], (RingPlace{0, 0}));
  // The numbers fit one place in the middle, then eight places 45 degrees apart at indices 1 to 8,
  // the last at 7 * 45 = 315. Index 11 is the third of the next ring, at 2 * 22 = 44.
  EXPECT_EQ(places[8], (RingPlace{1, 315}));
  EXPECT_EQ(places[11], (RingPlace{2, 44}));

  const Ref<Object> screen = Show({Node("From").Offset(0, -400), Node("To").Offset(200, 500),
                                   Node("Fly").Stretch().With<Image>().With<AutoUIEffect>().Inactive()});
  AutoUIEffect& fly = *screen->GetBelow<AutoUIEffect>();
  fly.effectType = EffectType::Model;
  fly.effectPrefab = std::make_shared<Node>("Coin");
  fly.originRectTransform = screen->Find<RectTransform>("From");
  fly.targetRectTransform = screen->Find<RectTransform>("To");
  fly.generateCount = 3;
  fly.acceleration = 10;
  fly.stayDuration = 1;
  fly.SetActive(true);

  const Camera& camera = *fly.EffectCamera();
  Object& coin = camera.object.Child(0);
  // The coins hang below the effect's own camera, so their positions are compared in screen
  // pixels, not in world units.
  auto pixelsFrom = [&](Vec2 point) { return glm::distance(Vec2(camera.WorldToScreen(coin.Position())), point); };
  RunFor(0.4);
  // The screen's centre is (375, 667), so From, 400 below it, lies at (375, 267) and To, offset by
  // (200, 500), at (575, 1167).
  EXPECT_LT(pixelsFrom({375, 267}), 1);
  // One coin vanishes in mid-course, and the first must still arrive.
  camera.object.Child(1).Destroy();
  RunFor(0.8);
  EXPECT_LT(pixelsFrom({575, 1167}), 1);
  EXPECT_EQ(coin.LocalScale(), Vec3(2));
  EXPECT_TRUE(coin.ActiveSelf());
  // The coin is at its target by 1.2 s and stays for stayDuration, 1 s; by 2.2 s it is switched
  // off.
  RunFor(1);
  EXPECT_FALSE(coin.ActiveSelf());
}

TEST_F(Widgets, FramesFollowEachOtherAtTheirPaceAndStopOrLoopAtTheEnd) {
  std::vector<SpritePtr> frames;
  // Each frame gets a texture and sprite of its own, so the pointer alone tells which one is
  // showing.
  for (int i = 0; i < 4; ++i) frames.push_back(Sprite::Of(std::make_shared<RenderTexture>(1, 1)));
  for (const bool isLoop : {false, true}) {
    const Ref<Object> screen =
        Show({Node("Flip").Size(64, 64).With<Image>().With<PlayFrameAnim>([&](PlayFrameAnim& anim) {
          anim.SpriteArray = frames;
          anim.isLoop = isLoop;
        })});
    const Ref<Image> image = screen->GetBelow<Image>("Flip");
    PlayFrameAnim& anim = *screen->GetBelow<PlayFrameAnim>();
    auto frameShown = [&] { return std::ranges::find(frames, image->sprite) - frames.begin(); };

    anim.ResetData();
    EXPECT_EQ(frameShown(), 0);
    std::vector<long> shown;
    for (int step = 0; step < 5; ++step) {
      Frames(7);  // a little more than a frame's 0.1 s
      shown.push_back(frameShown());
    }
    // Past frame 3 a looping run goes back to 0, while the other stays on the last frame.
    const std::vector<long> expected = isLoop ? std::vector<long>{1, 2, 3, 0, 1} : std::vector<long>{1, 2, 3, 3, 3};
    EXPECT_EQ(shown, expected) << isLoop;

    // A stall moves it on by one frame, and the frames that it held follow, one each step.
    anim.ResetData();
    Frames(1, 0.3);
    EXPECT_EQ(frameShown(), 1) << isLoop;
    Frames(1);
    EXPECT_EQ(frameShown(), 2) << isLoop;
    screen->DestroyNow();
  }
}

}  // namespace
}  // namespace marvolune
