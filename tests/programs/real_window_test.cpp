#include <gtest/gtest.h>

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

namespace marvolune {
namespace {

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
    Input::Get().SetTextEntry(true);
    Xdotool("windowfocus --sync %1 key --window 0 h i Return");
  });
  test.StartRoutine([](std::string& seen, std::filesystem::path folder) -> Routine {
    while (!Input::Get().KeyPressed(Key::Enter)) {
      co_await NextFrame();
      for (const Keystroke& stroke : Input::Get().keystrokes) seen += stroke.text;
    }
    platform::SingleInstance(folder).HandOver(" marvolune://Rolling");
  }(seen, profile.folder));
  test.Listen(application.linkOpened, [&](const std::string& url) {
    seen += url;
    application.Quit();
  });
  test.CallAfter(30, [&] { application.Quit(); });

  host.Run(engine, instance);
  EXPECT_EQ(seen, "click hi marvolune://Rolling");
}

}  // namespace
}  // namespace marvolune
