/*
 * Plans one step for each SVG under art, which rasterises it and stores it under its own name with
 * the extension .mips.
 */
#include "bake/art/art.h"

#include "bake/files.h"
#include "bake/picture.h"

namespace bake {

void PlanArt(Plan& plan) {
  for (const Path& source : plan.Files("art", ".svg")) {
    const std::string name = Path(plan.NameOf(source)).replace_extension(".mips");
    const auto draw = [=](Outputs& outputs) { outputs.Add(name, EncodeMips(RasteriseSvg(ReadFile(source), source))); };
    plan.Add({.name = name, .inputs = {source}, .run = draw});
  }
}

}  // namespace bake
