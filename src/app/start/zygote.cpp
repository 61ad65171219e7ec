/*
 * Sets up the root context that the other contexts build on. Waking the bootstrap prepares the
 * debugging aids and starts the context, which maps the shared bindings and then launches the
 * start-up sequence by a signal.
 */
#include "app/start/zygote.h"

#include "app/bindings.h"
#include "app/facade/bindings.h"
#include "app/start/start_up.h"
#include "app/state/debug_mode.h"
#include "app/widgets/bindings.h"
#include "battlepass/bindings.h"
#include "catalogue/bindings.h"
#include "data/bindings.h"
#include "data/cloud/bindings.h"
#include "data/save/bindings.h"
#include "debug/console/test_console.h"
#include "debug/debug_trigger.h"
#include "debug/inspected_types.h"
#include "level/bindings.h"
#include "menu/bindings.h"
#include "popups/bindings.h"
#include "services/bindings.h"
#include "store/bindings.h"
#include "story/story_model.h"

namespace marvolune {

void ZygoteContext::MapBindings() {
  // Binds the signal that `Launch` dispatches; without it the start-up command would never run.
  BindStartUp(*this);
  BindApp(*this);
  BindWidgets(*this);
  BindSave(*this);
  BindConfiguration(*this);
  BindCatalogue(*this);
  BindMenuShared(*this);
  BindRewards(*this);
  BindPopups(*this);
  BindStore(*this);
  BindBattlePass(*this);
  BindStoryModel(*this);
  BindLevelResources(*this);
  BindServices(*this);
  BindCloud(*this);
}

void ZygoteContext::Launch() { Get<ZygoteStartSignal>().Dispatch(); }

void ZygoteBootstrap::OnAwake() {
  // This and the next two steps come before `StartContext`, because start-up runs inside that
  // call: set up afterwards, they would be absent throughout it.
  Engine::Get<DebugMode>().showConsole = &TestConsole::Show;
  RegisterInspectedTypes();
  object.Add<DebugTrigger>();
  StartContext<ZygoteContext>();
}

}  // namespace marvolune
