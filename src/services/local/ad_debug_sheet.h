#pragma once

#include <string>
#include <vector>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// One ad unit as the local ad service knows it.
struct AdUnitState {
  std::string unit;
  std::string format;  // "Rewarded", "Interstitial"...
  std::string state;   // "Loading", "Loaded", "Load failed", "Shown", "Show failed"
  int shows = 0;
};

// The ad service's debugger: a sheet for developers that lists every unit that the game has asked for, with its
// format, its state and how often it was shown, and how the service is set to behave. It closes on its button.
class AdDebugSheet : public Component {
 private:
  BINDER_INJECT void OnAwake() override;
  ON_CLICK("CloseBtn") void OnClose() { object.Destroy(); }
};

Node AdDebugSheetTemplate(const std::string& service, const std::string& mode, const std::vector<AdUnitState>& units);

}  // namespace marvolune
