#pragma once

#include "platform/service.h"

namespace platform {

// The device's vibration motor. A desktop has none, so this base does nothing.
class Haptics : public Service {
 public:
  // Called once, before the first vibration.
  virtual void Init() {}
  virtual void Vibrate([[maybe_unused]] int milliseconds) {}
};

}  // namespace platform
