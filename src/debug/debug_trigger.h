#pragma once

#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace marvolune {

// Decides once, at the start, whether debug mode (`DebugMode`) is on, and then removes itself.
class DebugTrigger : public Component {
 public:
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
