#pragma once

#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace marvolune {

// Decides once, at the start, whether debug mode is on, and then removes itself. Outside debug mode the log is quiet.
class DebugTrigger : public Component {
 public:
  static bool IsOn();

  // For this run and every later one.
  void OpenDebug();
  // Takes the remote configuration's word on whether this player or device is a developer's.
  void OnRemoteAnswer(bool isDeveloper);

 private:
  void OnAwake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace marvolune
