#pragma once

#include <string>

#include "platform/service.h"

namespace platform {

// What the game runs on. The defaults describe the same capable machine everywhere, so that scripted runs repeat.
struct Device : Service {
  static Device OfThisMachine();

  std::string name = "virtual";
  std::string model = "Virtual";
  std::string uniqueId = "00000000000000000000000000000000";  // stable, and of no use to any other program
  std::string language = "en";                                // as a locale names it: "de", "pt_BR", "zh_TW"
  int processorCount = 8;
  int systemMemoryMb = 8192;
  int graphicsMemoryMb = 4096;
  int graphicsVendorId = 0;  // PCI vendor id; 0 when unknown
};

}  // namespace platform
