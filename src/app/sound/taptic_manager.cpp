/*
 * Vibrates the device with the feedback's own value, and does nothing where the host offers no
 * haptics.
 */
#include "app/sound/taptic_manager.h"

#include "engine/core/engine.h"
#include "kit/prelude.h"
#include "platform/haptics.h"

namespace marvolune {
namespace {

// Made by the first impact.
struct Motor {
  Motor() {
    if (haptics) haptics->Init();
  }

  // Initialised before the constructor's body runs, which is why the body can test it.
  platform::Haptics* haptics = Engine::Current().host.Find<platform::Haptics>();
};

}  // namespace

void TapticManager::Impact(ImpactFeedback feedback) {
  if (platform::Haptics* haptics = Engine::Get<Motor>().haptics) haptics->Vibrate(static_cast<int>(feedback));
}

}  // namespace marvolune
