/*
 * Each .txt source becomes an output of its own, and is read when its step runs.
 */
#include "bake/text/text.h"

#include "bake/files.h"

namespace bake {

void PlanText(Plan& plan) {
  for (const Path& source : plan.Files("text", ".txt")) {
    const std::string name = plan.NameOf(source);
    plan.Add({.name = name, .inputs = {source}, .run = [=](Outputs& outputs) { outputs.Add(name, ReadFile(source)); }});
  }
}

}  // namespace bake
