#include "bake/art/art.h"
#include "bake/config/config.h"
#include "bake/plan.h"
#include "bake/shaders/shaders.h"
#include "bake/terms/terms.h"

namespace bake {

// Jobs start in this order, so the slow steps come first.
std::vector<Step> AllSteps() {
  return {
      {"art", PlanArt, {"art", "picture.cpp"}},
      {"config", PlanConfig, {"config"}},
      {"shaders", PlanShaders, {"shaders"}},
      {"terms", PlanTerms, {"terms", "../../src/engine/locale/lang.h"}},
  };
}

}  // namespace bake
