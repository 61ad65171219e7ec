#include "app/state/debug_mode.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "kit/prelude.h"

namespace marvolune {

bool DebugMode::IsOn() { return Engine::Get<DebugMode>().isOn; }

DebugMode::~DebugMode() { platform::SetLogEnabled(true); }

}  // namespace marvolune
