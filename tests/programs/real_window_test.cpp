#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "app/host/desktop_host.h"
#include "engine/input/application.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/storage/profile.h"
#include "platform/storage/single_instance.h"
#include "platform/window/audio_output.h"

namespace marvolune {
namespace {

// Blocks the caller until xdotool has ended; --sync makes it wait for the window to appear first.
void Xdotool(const std::string& actions) {
  EXPECT_EQ(std::system(("xdotool search --sync --onlyvisible --name ^Marvolune$ " + actions).c_str()), 0) << actions;
}

// Each step sets off the next: a click on a button in the upper left corner, some typing, a link from a second start.
TEST(RealWindow, TakesAClickTypedTextAndALink) {
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("SDL_AUDIODRIVER", "none", true);
  const platform::Profile profile;
  const platform::SingleInstance instance(profile.folder);
  DesktopHost host({.profile = profile.folder, .size = platform::PixelSize{300, 400}});
  Engine engine(host);
  Application& application = Application::Get();

  const auto button = Node("Canvas", {Node("Btn").Size(200, 200).Anchor(anchor::kTopLeft).With<Image>().With<Button>()})
                          .With<Canvas>()
                          .Instantiate()
                          ->GetBelow<Button>();
  std::string seen;
  Owner test;
  test.CallAfter(0.1, [] { Xdotool("mousemove --window %1 20 20 click 1"); });
  test.Listen(button->onClick, [&] {
    seen += "click ";
    // Text entry is switched on before the keys go out, since the routine below reads their text
    // from the keystrokes. Window 0 stands for whichever has the focus, so the focus is set first.
    Input::Get().SetTextEntry(true);
    Xdotool("windowfocus --sync %1 key --window 0 h i Return");
  });
  // The routine outlives this statement and the lambda with it, so it takes parameters, which its
  // own frame keeps, instead of captures.
  test.StartRoutine([](std::string& seen, std::filesystem::path folder) -> Routine {
    while (!Input::Get().KeyPressed(Key::Enter)) {
      co_await NextFrame();
      // Read before the loop tests for Enter again, so letters that arrive in the same frame as
      // Enter still count.
      for (const Keystroke& stroke : Input::Get().keystrokes) seen += stroke.text;
    }
    platform::SingleInstance(folder).HandOver(" marvolune://Rolling");
  }(seen, profile.folder));
  test.Listen(application.linkOpened, [&](const std::string& url) {
    seen += url;
    application.Quit();
  });
  // Ends the run if the chain breaks; the comparison then fails instead of the test hanging.
  test.CallAfter(30, [&] { application.Quit(); });

  host.Run(engine, instance);
  EXPECT_EQ(seen, "click hi marvolune://Rolling");
}

TEST(RealAudio, TheDeviceDrawsOnItsFeedUntilThatIsTakenAway) {
  struct Counter : platform::AudioFeed {
    void Fill(std::span<float> buffer) override { samples += buffer.size(); }
    // Atomic because the feed is filled while the test's own thread sleeps.
    std::atomic<size_t> samples = 0;
  } counter;
  setenv("SDL_AUDIODRIVER", "dummy", true);
  const auto output = platform::OpenAudioOutput();
  ASSERT_TRUE(output);

  output->SetFeed(&counter);
  // Waits for the first samples, at most 1000 times 10 ms, or ten seconds.
  for (int tries = 0; tries < 1000 && counter.samples == 0; ++tries) usleep(10'000);
  output->SetFeed(nullptr);
  const size_t drawn = counter.samples;
  EXPECT_GT(drawn, 0u);
  usleep(50'000);
  EXPECT_EQ(counter.samples, drawn);
}

}  // namespace
}  // namespace marvolune
