#pragma once

#include <string>

namespace marvolune {

// The developers' switches.
struct IDebugModel {
  bool SkipAd = false;     // every ad completes at once, unseen
  bool ForDesign = false;  // runs load `DesignLevel` from the design server
  std::string DesignServerHost;
  int DesignLevel = 0;
};

struct DebugModel : IDebugModel {};

}  // namespace marvolune
