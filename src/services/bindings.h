#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// The resident object that carries the analytics pipeline. It is made before the save is loaded.
constexpr char kReporterPath[] = "Prefabs/zygote/Reporter";

// Ads, purchases and reports, and their local stand-ins. For the root context.
void BindServices(Context& context);
void AddServiceTemplates();

}  // namespace marvolune
