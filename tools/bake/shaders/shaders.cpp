/*
 * Plans one job per shader file, which hands its bytes on unchanged under the source's relative
 * path.
 */
#include "bake/shaders/shaders.h"

#include "bake/files.h"

namespace bake {

void PlanShaders(Plan& plan) {
  for (const Path& source : plan.Files("shaders")) {
    const std::string name = plan.NameOf(source);
    plan.Add({.name = name, .inputs = {source}, .run = [=](Outputs& outputs) { outputs.Add(name, ReadFile(source)); }});
  }
}

}  // namespace bake
