#pragma once

namespace marvolune {

// Whether debug mode is on in this game. `DebugTrigger` decides it at the start; once on, it stays on. Outside debug
// mode the log is quiet.
struct DebugMode {
  static bool IsOn();

  ~DebugMode();  // turns the log back on, as the next game in this process expects to find it

  bool isOn = false;
};

}  // namespace marvolune
