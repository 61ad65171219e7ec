/*
 * Runs script lines against small screens built on the spot and checks what they press, print,
 * wait for or refuse. The fixture ties a driver to the virtual host and a session to the driver.
 * Show puts up a screen and lets one frame pass, and Run turns a failed line into its message.
 * Buttons note their labels in a shared list, which shows what a tap really hit. Time is virtual,
 * so waits of minutes or leaps of hours cost no real time. The last test covers the virtual
 * speakers alone.
 */
#include <gmock/gmock.h>

#include "binder/samples.h"
#include "drive/script.h"
#include "drive/virtual_host.h"
#include "engine/core/time.h"
#include "engine/render/bitmap.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace drive {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class DriveTest : public EngineTest {
 protected:
  // A button with a label, which notes its presses. A unit is a pixel.
  Node Key(std::string name, std::string label, Vec2 offset) {
    // The label goes on a child, and it is the label that gets noted, so buttons of one name can
    // still be told apart.
    return Node(name, {Node("Label").Stretch().With<Text>([=](Text& text) { text.SetText(label); })})
        .Size(200, 60)
        .Offset(offset.x, offset.y)
        .With<Image>()
        .With<Button>(
            [=, this](Button& button) { button.Listen(button.onClick, [=, this] { pressed.push_back(label); }); });
  }
  // Puts the nodes on a canvas as large as the screen, which makes a unit a pixel, and runs a
  // frame so that the screen has been stepped once before a line looks at it.
  Ref<Object> Show(std::vector<Node> nodes) {
    const auto root = Node("Root", std::move(nodes))
                          .With<Canvas>([](Canvas& canvas) { canvas.SetReferenceSize(ScreenSize()); })
                          .Instantiate();
    driver.Frames(1);
    return root;
  }
  // Why the line failed, or empty.
  std::string Run(std::string_view line) {
    // Only a DriveError becomes text. Another exception passes through and fails the test.
    try {
      RunLine(session, line);
      return {};
    } catch (const DriveError& error) {
      return error.what();
    }
  }

  // The session is built on the driver, so the driver has to be declared before it.
  Driver driver{host};
  Session session{driver};
  std::vector<std::string> pressed;
};

TEST_F(DriveTest, TapsByNamePathPlaceTextAndPoint) {
  Show({Node("List", {Key("Cell", "low", {0, -100}), Key("Cell", "top row", {0, 100})}),
        Key("Cell", "apart", {0, 300})});
  // Without an index, the first match in the tree is taken, which is "low". An index counts from
  // the top of the screen instead: List/Cell[0] is "top row", and Cell[0] is "apart", the highest
  // of the three. Offsets point up and screen points count down, so 270 580 is 100 below the
  // centre at 480 and hits "low" again.
  for (const char* line : {"tap List/Cell  # the first in the tree", "tap List/Cell[0]", "tap Cell[0]",
                           "tap Root/\"@top row\"", "tap-at 270 580", "# tap Cell", ""}) {
    EXPECT_EQ(Run(line), "") << line;
  }
  EXPECT_THAT(pressed, ElementsAre("low", "top row", "apart", "top row", "low"));
}

TEST_F(DriveTest, RefusesTapsThatAPlayerCouldNotMake) {
  // Later siblings lie over earlier ones. Shade, though fully clear, therefore covers both Under
  // and the first Close. Edge spans 470 to 670 on a screen 540 wide, so it shows in part while its
  // centre at 570 is outside; Away lies wholly outside.
  Show({Key("Hidden", "", {0, 0}).Inactive(), Key("Away", "", {900, 0}), Key("Edge", "", {300, 0}),
        Key("Faded", "", {0, 100}).With<CanvasGroup>([](CanvasGroup& group) { group.alpha = 0; }),
        Key("Ghost", "", {0, 200}).With<CanvasGroup>([](CanvasGroup& group) { group.blocksRaycasts = false; }),
        Key("Under", "", {0, -200}), Key("Close", "behind", {0, -200}),
        Node("Shade").Size(300, 100).Offset(0, -200).With<Image>([](Image& image) { image.color = kClear; }),
        Key("Close", "in front", {0, -400})});
  const std::pair<const char*, const char*> cases[] = {
      {"tap Hidden", "not visible"},  {"tap Away", "not visible"},     {"tap Faded", "not visible"},
      {"tap Edge", "off the screen"}, {"tap Ghost", "takes no press"}, {"tap Under", "covered by Root/Shade"},
      {"tap Close[2]", "not visible"}};
  for (const auto& [line, reason] : cases) EXPECT_THAT(Run(line), HasSubstr(reason)) << line;

  // The first Close in the tree is covered, so the tap goes to the one that can be pressed.
  EXPECT_EQ(Run("tap Close"), "");
  EXPECT_THAT(pressed, ElementsAre("in front"));
}

TEST_F(DriveTest, WaitsInVirtualTimeAndGivesUp) {
  const auto root = Show({Key("Late", "", {0, 0}).Inactive()});
  Owner timer;
  // The button appears at 90 seconds. The first wait gives up after 10, and the second uses its
  // default limit to sit out the other 80.
  timer.CallAfter(90, [&] { root->Child(0).SetActive(true); });
  EXPECT_THAT(Run("wait Late 10"), HasSubstr("gave up waiting for Late"));
  EXPECT_EQ(Run("wait Late"), "");
  // The failed wait used up its virtual time as well, so the two add up to 90.
  EXPECT_NEAR(Time::Real(), 90, 0.1);
  // With a limit of 0, a button that is still there fails the line at once.
  EXPECT_THAT(Run("wait-gone Late 0"), HasSubstr("gave up"));
}

TEST_F(DriveTest, ReadsTheScreenAndTheSave) {
  Show({Key("Score", "No. #1", {0, 300})});
  host.Emplace<platform::Preferences>().SetString(kSaveKey, R"({"coin": 5, "levels": [{"name": "a # b"}]})");
  // A '#' joined to the next character is part of the text, as in "No. #1", while one with a space
  // after it opens a comment unless it is quoted. Score has no text of its own, so its label's is
  // read.
  for (const char* line : {"expect-text Score No. #1", "expect-text Label \"No. #1\" # quoted", "expect-save coin 5",
                           "expect-save levels.0.name \"a # b\"", "save", "tree"}) {
    EXPECT_EQ(Run(line), "") << line;
  }
  // Boxes are given as left, top and size. Score's centre is at 270, 180, because its offset of
  // 300 goes up from 480, so a box of 200 by 60 starts at 170, 150.
  EXPECT_EQ(session.output,
            "{\"coin\":5,\"levels\":[{\"name\":\"a # b\"}]}\n"
            "Root [0,0 540x960]\n"
            "  Score [170,150 200x60]\n"
            "    Label [170,150 200x60] \"No. #1\"\n");

  // The whole text must agree, so a beginning of it is not enough.
  EXPECT_THAT(Run("expect-text Score No."), HasSubstr("shows \"No. #1\""));
  EXPECT_THAT(Run("expect-save coin 6"), HasSubstr("stored as 5"));
  // A missing entry is not the same as null.
  EXPECT_THAT(Run("expect-save levels.1 null"), HasSubstr("has no levels.1"));
}

// A stored map is read by its key, wherever the key stands in its list, by text or by number.
TEST_F(DriveTest, ReadsAStoredMapByItsKey) {
  // Keys and values are two lists matched by position: Crown is the second key, so its value is
  // the second one, 0.
  host.Emplace<platform::Preferences>().SetString(kSaveKey,
                                                  R"({"counts": {"_keys": ["Cap", "Crown"], "_values": [3, 0]},
                   "levels": {"_keys": [7], "_values": [{"star": 2}]}})");
  for (const char* line :
       {"expect-save counts[Crown] 0", "expect-save counts[Cap] 3", "expect-save levels[7].star 2"}) {
    EXPECT_EQ(Run(line), "") << line;
  }
  EXPECT_THAT(Run("expect-save counts[Crown] 3"), HasSubstr("stored as 0"));
  // Crown's stored 0 and the absent Halo must be told apart, so a missing key may not pass for 0.
  EXPECT_THAT(Run("expect-save counts[Halo] 0"), HasSubstr("has no counts[Halo]"));
  EXPECT_THAT(Run("expect-save coin[Cap] 0"), HasSubstr("has no coin[Cap]"));
}

TEST_F(DriveTest, PicturesTheScreenWithoutTakingTime) {
  Show({Node("Patch").Size(200, 60).Offset(0, 300).With<Image>([](Image& image) { image.color = {1, 0, 0}; })});
  const TempFolder folder;
  const int64_t frame = Time::Frame();
  // The folder "new" doesn't exist yet, so taking the shot has to create it.
  driver.Shot(folder.path / "new/shot.png");
  EXPECT_EQ(Time::Frame(), frame);
  const Bitmap picture = Bitmap::Decode(platform::ReadFile(folder.path / "new/shot.png").value()).value();
  EXPECT_EQ(picture.At(270, 180), (Color{1, 0, 0}));
  // This point mirrors the patch about the middle of the screen, 480 + 300, so a picture stored
  // upside down would fail.
  EXPECT_NE(picture.At(270, 780), (Color{1, 0, 0}));
}

TEST_F(DriveTest, ReachesServicesByName) {
  auto& preferences = host.Emplace<platform::Preferences>();
  EXPECT_EQ(Run("service preferences fail"), "");
  // The line succeeds as a command, and from then on the service itself refuses to store.
  EXPECT_FALSE(preferences.SetInt("a", 1));
  EXPECT_THAT(Run("service preferences sulk"), HasSubstr("no mode"));
  EXPECT_THAT(Run("service oracle fail"), HasSubstr("no service"));
}

// What the motion sensor read in each frame, as a console that opens on a shake sees it.
struct SensorReadings : System {
  SensorReadings() : System({Phase::Update}) {}
  void Step(Phase phase) override {
    if (phase == Phase::Update) readings.push_back(Engine::Current().host.acceleration.x);
  }
  std::vector<float> readings;
};

TEST_F(DriveTest, AShakeLastsOneFrame) {
  host.acceleration = {0, 0, 1};  // lying still
  // Fetched before the first frame, so that the readings start with the sensor at rest.
  auto& sensor = Engine::Get<SensorReadings>();
  driver.Frames(1);
  EXPECT_EQ(Run("shake"), "");
  EXPECT_EQ(Run("shake 0.5"), "");
  driver.Frames(1);
  // One still frame, a shake of the default strength 3, one of 0.5, and a still frame. A shake
  // thus takes exactly one frame, and two in a row leave no gap.
  EXPECT_THAT(sensor.readings, ElementsAre(0, 3, 0.5f, 0));
  EXPECT_EQ(host.acceleration, Vec3(0, 0, 1));
}

TEST_F(DriveTest, FailsOnAMalformedLineAndOnAFaultInTheGame) {
  // Covers an unknown command, a missing or surplus argument, and values that are no number,
  // negative or not on offer.
  for (const char* line : {"dance", "tap", "tree now", "seconds soon", "seconds -1", "focus maybe", "drag 1 2 3 4",
                           "restart-in klingon", "audit nothing"}) {
    EXPECT_NE(Run(line), "") << line;
  }
  Owner timer;
  timer.CallAfter(1, [] { throw std::runtime_error("boom"); });
  EXPECT_THAT(Run("seconds 2"), HasSubstr("boom"));
  // Taking the exceptions also clears them, so the count further down starts from none.
  EXPECT_EQ(log.TakeExceptions().size(), 1u);

  // A screen that opens with a part missing from its template.
  const Ref<Object> root = Show({});
  // The lambda holds the root by value and builds the panel a second later, so the fault arises
  // inside a frame that "seconds 2" is running.
  timer.CallAfter(1, [root] {
    Node("Panel", {Node("Star"), Node("Moon"), Node("Close").With<Button>()})
        .With<co::tavri::test::binder::sample::AwakeBindingSample>()
        .Instantiate(root);
  });
  EXPECT_THAT(Run("seconds 2"), HasSubstr("AwakeBindingSample binds \"Label\", but Root/Panel has no engine::Text"));
  EXPECT_EQ(log.TakeExceptions().size(), 1u);
}

TEST_F(DriveTest, TheMonkeyRepeatsItselfForASeed) {
  // The seed is set before the engine is built anew, so two runs with one seed start from the same
  // state. The presses are handed out and the list emptied for the next run.
  const auto play = [&](uint64_t seed) {
    host.seed = seed;
    engine.emplace(host);
    Show({Key("A", "a", {0, 100}), Key("B", "b", {0, -100})});
    driver.Monkey(40);
    return std::exchange(pressed, {});
  };
  const auto first = play(7);
  // Without a fair number of presses, two equal lists would prove little.
  EXPECT_GT(first.size(), 15u);
  EXPECT_EQ(play(7), first);
  EXPECT_NE(play(8), first);
}

// The soak's monkey leaps the clock, as a machine that sleeps does: among its other events, by seconds, minutes and
// hours, no less than a second and no more than six hours.
TEST_F(DriveTest, TheMonkeyLeapsTheClockBySecondsMinutesAndHoursAmongItsEvents) {
  constexpr int kEvents = 2000;
  constexpr double kLongestFrameSeconds = 0.5, kSecond = 1, kMinute = 60, kHour = 3600, kLongest = 6 * kHour;
  Show({Key("A", "a", {0, 100}), Key("B", "b", {0, -100})});
  for (const uint64_t seed : {1, 2}) {
    SCOPED_TRACE(seed);
    std::vector<double> leaps;
    std::vector<size_t> afterPresses;  // how many presses came before each leap
    // Read before the run starts, so that the first step is measured by its own length only.
    double last = host.Seconds();
    // Looks at the clock before each step. A step longer than half a second can't be an ordinary
    // frame, so it is noted as a leap together with the presses so far.
    driver.beforeStep = [&] {
      if (const double frame = host.Seconds() - last; frame > kLongestFrameSeconds) {
        leaps.push_back(frame);
        afterPresses.push_back(pressed.size());
      }
      last = host.Seconds();
    };
    driver.Monkey(kEvents, seed);
    // The hook refers to variables of this pass of the loop, so it has to go before they do.
    driver.beforeStep = nullptr;
    const auto within = [&](double least, double most) {
      return std::ranges::count_if(leaps, [&](double leap) { return leap >= least && leap < most; });
    };
    EXPECT_GT(within(kSecond, kMinute), 0);
    EXPECT_GT(within(kMinute, kHour), 0);
    // The upper bound is exclusive, and the extra second leaves room for a leap of exactly six
    // hours.
    EXPECT_GT(within(kHour, kLongest + 1), 0);
    // If the range holds as many leaps as there are in total, none fell between half a second and
    // one second, and none went past the upper bound.
    EXPECT_EQ(within(kSecond, kLongest + 1), std::ssize(leaps))
        << "none shorter than a second or longer than six hours";
    ASSERT_FALSE(afterPresses.empty());
    EXPECT_GT(afterPresses.front(), 0u) << "the leaps come among the other events, not all before them";
    // The first leap comes in the first half of the presses and the last one in the second half,
    // so they are spread over the run.
    EXPECT_LT(afterPresses.front(), pressed.size() / 2);
    EXPECT_GT(afterPresses.back(), pressed.size() / 2);
    pressed.clear();
  }
}

TEST_F(DriveTest, TheMonkeyBreaksServicesOnTheWayAndLeavesThemWorking) {
  auto& preferences = host.Emplace<platform::Preferences>();
  int presses = 0, refused = 0;
  // The button fills the screen of 540 by 960, so a tap anywhere tries to store something.
  Show({Node("Store").Size(540, 960).With<Image>().With<Button>([&](Button& button) {
    // The press is counted whether or not the service takes it, and a refusal is counted beside
    // it.
    button.Listen(button.onClick, [&] { refused += preferences.SetInt("presses", ++presses) ? 0 : 1; });
  })});
  for (uint64_t seed = 1; seed <= 3; ++seed) {
    driver.Monkey(1000, seed);
    // Checked after each seed: a service broken on the way must be working again once the monkey
    // returns.
    EXPECT_TRUE(preferences.SetInt("a", 1)) << seed;
  }
  EXPECT_GT(refused, 0) << presses;
}

// A skip of minutes hears as much sound as the minutes hold, taken in buffers a sound card would ask for, never
// in one buffer as long as the skip.
TEST(VirtualSpeakersTest, ALongSkipIsHeardInCardSizedBuffers) {
  // Keeps the total and the longest single request. It is declared before the speakers, which are
  // given its address, and so outlives them.
  struct Counting : platform::AudioFeed {
    void Fill(std::span<float> samples) override {
      total += samples.size();
      longest = std::max(longest, samples.size());
    }
    size_t total = 0, longest = 0;
  } feed;
  VirtualSpeakers speakers;
  speakers.SetFeed(&feed);
  speakers.Mix(600);
  speakers.Mix(1.0 / 60);
  // The factor 2 is for the two channels. The skip of 600 seconds and the single frame of a
  // sixtieth must together ask for exactly their length, with no sample lost between buffers.
  EXPECT_EQ(feed.total, 2u * (600 * platform::kOutputSampleRate + platform::kOutputSampleRate / 60));
  // The limit is 4096 frames of two samples each.
  EXPECT_LE(feed.longest, 2u * 4096);
}

}  // namespace
}  // namespace drive
