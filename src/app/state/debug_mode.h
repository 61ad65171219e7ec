#pragma once

namespace marvolune {

// Whether debug mode is on in this game. `DebugTrigger` decides it at the start; once on, it stays on. Outside debug
// mode the log is quiet.
struct DebugMode {
  static bool IsOn();
  // In debug mode, shows the developers' log console over every scene: at the menu's start and when a result is
  // shared. The start-up hands over the console's own `Show` as `showConsole`.
  static void ShowConsole();

  ~DebugMode();  // turns the log back on, as the next game in this process expects to find it

  bool isOn = false;
  void (*showConsole)() = nullptr;
};

}  // namespace marvolune
