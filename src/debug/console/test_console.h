#pragma once

#include <string>

#include "debug/console/console_log.h"
#include "engine/core/record.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace engine {
class Camera;
}

namespace marvolune {

// The developers' console, drawn over every scene in debug mode: a row of quick actions at the top (the log window,
// pass the run, the debug scene, sting props, the ads' debugger), a second row for the checks that have no other
// control, and a window that lists the log with colours, collapsing, a search and a save to "output.log" in the
// profile folder. A shake of the device hides or shows it.
class TestConsole : public Component {
 public:
  // Made at the first call, and kept across scenes.
  static TestConsole& Instance();
  // What the start-up hands the debug mode, to be called wherever the console is to show.
  static void Show() { Instance().isHide = false; }

  // "v_" and the build's version.
  const std::string& Version() const { return _version; }
  // The file that "SaveLog" appends to.
  static std::string LogFilePath();

  // The checks without a control of their own.
  void Test();
  void UnLoadAll();
  void CheckAllCam();
  void CheckLightSetting();
  void ClearDaily();
  void LogUsrData();
  // A field of the save as `LogUsrData` logs it: as a person reads it, then its JSON in lines; at any depth without
  // what a type keeps out.
  static std::string FieldLine(const Field& field);
  // A camera as `CheckLightSetting` logs it.
  static std::string LightLine(const engine::Camera& camera);

  ConsoleLog log;
  bool isHide = true;
  bool visible = false;
  bool collapse = true;
  bool isErrorDetail = false;  // hides the stack traces of errors
  bool isNorLogDetail = true;  // hides the stack traces of the other lines
  bool shakeToOpen = true;
  // Compared with the squared length of the device's acceleration, in g squared.
  float shakeAcceleration = 5;
  std::string searchKey;

 private:
  void OnAwake() override;
  void Update() override;
  void OnGui();
  void DrawQuickButtons();
  void DrawConsoleWindow();
  void DrawLogsList(float height);
  void DrawToolbar();
  void DrawLabel(const std::string& text);

  void PassLevel();
  void OpenDebugScene();
  void AddCiqiu();
  void CopyLog();
  void WriteLogToFile(const std::string& text);

  std::string _version;
  Vec2 _scrollPosition{0};
  Rect _windowRect;
};

}  // namespace marvolune
