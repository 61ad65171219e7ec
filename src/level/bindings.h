#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The level's signals, its state and loading, and the track's targets. For the level's context.
void BindLevel(Context& context);
// For the root context: the song's loaded resources, and the run's signals that popups send too.
void BindLevelResources(Context& context);
// The track and what rides on it.
void AddLevelTemplates();

}  // namespace marvolune
