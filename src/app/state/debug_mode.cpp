/*
 * Static access to the engine's one `DebugMode`; the console opens only if the mode is on and a
 * function was handed over.
 */
#include "app/state/debug_mode.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "kit/prelude.h"

namespace marvolune {

bool DebugMode::IsOn() { return Engine::Get<DebugMode>().isOn; }

void DebugMode::ShowConsole() {
  const DebugMode& mode = Engine::Get<DebugMode>();
  if (mode.isOn && mode.showConsole) mode.showConsole();
}

DebugMode::~DebugMode() { platform::SetLogEnabled(true); }

}  // namespace marvolune
