#pragma once

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// The running track, its targets, stings and fakes, and the miss icon, under the paths that the loader asks for.
void AddTrackTemplates();

Node TrackTemplate();
// A cut target is cyan and square; a target of the second kind is a magenta gem; a sting is a red spiked mine.
Node CubeTemplate();
Node JiucaiTemplate();
Node StingTemplate();
// What rides ahead of the runner and can't be touched.
Node FakeCubeTemplate();
Node FakeStingTemplate();
Node MissIconTemplate();

}  // namespace marvolune
