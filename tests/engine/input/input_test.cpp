/*
 * Checks how platform events become the per-frame state of Input and the signals of Application.
 * Tests queue events with Input::Send and run frames, after which the state is read or the signals
 * heard are compared. Several events sent between two frames may be spread over later frames, so
 * that no touch phase is lost.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/core/owner.h"
#include "engine/input/application.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Type = platform::InputEvent::Type;
using enum TouchPhase;

class InputTest : public EngineTest {
 protected:
  using Sample = std::pair<std::optional<TouchPhase>, float>;

  // The touch's phase and x in each of the next frames.
  std::vector<Sample> Watch(int frames) {
    std::vector<Sample> seen;
    while (frames--) {
      // The frame runs before the reading, so the first sample already shows events sent before
      // the call.
      Frames(1);
      seen.emplace_back(Input::Get().touch, Input::Get().position.x);
    }
    return seen;
  }
};

TEST_F(InputTest, GesturesMadeWithinOneFrameShowEveryPhaseInItsPlace) {
  // The two moves after the press merge into one Moved at 30, but the phases never share a frame:
  // two taps take five frames, and the sixth has no touch and keeps the last position.
  Input::Send({Type::PointerMove, 5});
  Input::Send({Type::PointerDown, 10});
  Input::Send({Type::PointerMove, 20});
  Input::Send({Type::PointerMove, 30});
  Input::Send({Type::PointerUp, 30});
  Input::Send({Type::PointerDown, 40});
  Input::Send({Type::PointerUp, 40});
  EXPECT_THAT(Watch(6), ElementsAre(Sample(Began, 10), Sample(Moved, 30), Sample(Ended, 30), Sample(Began, 40),
                                    Sample(Ended, 40), Sample({}, 40)));
}

TEST_F(InputTest, LosingTheFocusCancelsTheTouchAndItsLateReleaseIsNoTap) {
  Input::Send({Type::PointerDown, 10});
  EXPECT_THAT(Watch(2), ElementsAre(Sample(Began, 10), Sample(Stationary, 10)));
  Input::Send({Type::FocusLost});
  // Sent before the next frame, yet the touch shows Canceled, and the frame after has no touch
  // instead of an Ended that could count as a tap.
  Input::Send({Type::PointerUp, 10});
  EXPECT_THAT(Watch(2), ElementsAre(Sample(Canceled, 10), Sample({}, 10)));
}

TEST_F(InputTest, KeysTextAndWheelLastOneFrame) {
  // A reference to the live state, so the same name reads the new values after each frame.
  const Input& input = Input::Get();
  Input::Send({.type = Type::Text, .text = "é"});
  Input::Send({.type = Type::Key, .key = Key::Backspace});
  // Wheel steps within one frame add up, 1 + 2 = 3, and the next frame starts from 0 again.
  Input::Send({Type::Wheel, 0, 1});
  Input::Send({Type::Wheel, 0, 2});
  Frames(1);
  EXPECT_EQ(input.keystrokes.at(0).text, "é");
  EXPECT_TRUE(input.KeyPressed(Key::Backspace));
  EXPECT_EQ(input.wheel.y, 3);
  Frames(1);
  EXPECT_TRUE(input.keystrokes.empty());
  EXPECT_EQ(input.wheel.y, 0);
}

TEST_F(InputTest, TheApplicationTellsOfEachChangeOnce) {
  Application& application = Application::Get();
  Owner listener;
  std::vector<std::string> heard;
  listener.Listen(application.focusChanged, [&](bool focus) { heard.push_back(focus ? "focus" : "blur"); });
  listener.Listen(application.pauseChanged, [&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
  listener.Listen(application.linkOpened, [&](const std::string& url) { heard.push_back(url); });
  listener.Listen(application.quitting, [&] { heard.push_back("quit"); });

  // The first Restored adds nothing, as no pause came before it. The others each change something:
  // FocusLost gives blur, Minimised pause, the second Restored resume.
  for (const Type type : {Type::FocusGained, Type::Restored, Type::FocusLost, Type::Minimised, Type::Restored,
                          Type::FocusGained, Type::Link, Type::Quit}) {
    // All events carry the text, but it shows up only where a link is opened.
    Input::Send({.type = type, .text = "link"});
  }
  Frames(1);
  ASSERT_TRUE(engine->quitRequested);
  // The application still has the focus here, so ending it reports blur before quit.
  application.End();
  EXPECT_THAT(heard, ElementsAre("focus", "blur", "pause", "resume", "focus", "link", "blur", "quit"));
}

}  // namespace
}  // namespace engine
