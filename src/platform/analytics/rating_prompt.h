#pragma once

#include "platform/service.h"

namespace platform {

// Asks the player to rate the game. It decides by itself when the time has come.
class RatingPrompt : public Service {
 public:
  // Counts one completed run.
  virtual void CountEvent() = 0;
  virtual bool IsDue() const = 0;
  virtual void Show() = 0;
};

}  // namespace platform
