#pragma once

#include <functional>
#include <source_location>

#include "drive/virtual_host.h"
#include "engine/inject/context.h"
#include "kit/prelude.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace drive {
class Driver;
}

namespace marvolune {

// The real game, on a temporary profile and in virtual time. Nothing runs until `Boot` or `BootRoot`, so a test can
// first lay out a save, files or `options`.
class GameTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  GameTest();

  // As a player starts it. No frame has run yet: go on with `RunUntil`.
  void Boot();
  // Without the splash: the save is loaded and the models are bound, but no configuration is mapped.
  void BootRoot();
  // Closes the window, which saves.
  void Quit();
  // Ends the game without warning.
  void Kill();
  // Quits, and boots in the same way again `hoursLater`.
  void Restart(double hoursLater = 0);

  void Frames(int count, double secondsEach = kFrameSeconds);
  void RunFor(double seconds) { Frames(RoundToInt(seconds / kFrameSeconds)); }
  // Fails the test if the condition hasn't come true after `seconds` of virtual time.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 30,
                std::source_location caller = std::source_location::current());

  // A model, service or signal of the root context.
  template <class T>
  static T& Get() {
    return Context::Root()->Get<T>();
  }

  // The save's text in the profile. Set it while the game isn't running.
  std::string StoredSave() const;
  void StoreSave(std::string_view json);

  void TearDown() override { Kill(); }

  LogCapture log;
  TempFolder profile;
  drive::VirtualHost::Options options;
  std::optional<drive::VirtualHost> host;
  std::optional<Engine> engine;

 private:
  void Launch(void (*start)());

  void (*_start)() = nullptr;
};

// From a start to the menu as a player goes: waits for the menu, lets it settle for that long, and closes the notices
// of the day, each once a press would reach its button.
void ToTheMenuPastTheNotices(drive::Driver& driver, double settleSeconds = 2);

// Keeps what a signal says for as long as it exists: `Heard heard(Get<JumpToLevelSignal>());`
template <class... Args>
class Heard : Owner {
 public:
  explicit Heard(Signal<Args...>& signal) {
    Listen(signal, [this](const Args&... args) { all.emplace_back(args...); });
  }

  int Count() const { return static_cast<int>(all.size()); }
  // The first argument of each dispatch.
  auto Values() const {
    std::vector<std::tuple_element_t<0, std::tuple<Args...>>> values;
    for (const auto& arguments : all) values.push_back(std::get<0>(arguments));
    return values;
  }

  std::vector<std::tuple<Args...>> all;
};

}  // namespace marvolune
