#pragma once

#include "data/config/prefabs_paths.h"
#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The resident object that carries the analytics pipeline. It is made before the save is loaded.
constexpr const char* kReporterPath = PrefabsPaths::Reporter;

// Ads, purchases and reports, and their local stand-ins. For the root context.
void BindServices(Context& context);
void AddServiceTemplates();

}  // namespace marvolune
