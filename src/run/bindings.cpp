#include "run/bindings.h"

#include "run/game_mediator.h"
#include "run/neighbours.h"

namespace marvolune {

void BindRun(Context& context) {
#if MARVOLUNE_WITH_RUN_SCREEN
  BindRunController(context);
#else
  (void)context;
#endif
}

void AddRunTemplates() {}

}  // namespace marvolune
