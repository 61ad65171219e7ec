// The stored save, as a start finds it in the profile: loaded and checked for a new day by a game whose configuration
// is mapped, which then runs on for a frame. Whatever it held, the game must come up, and what it stores must load
// again.

#include "data/save/save_signals.h"
#include "harness.h"

namespace {

fuzz::RootGame* game;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  game = new fuzz::RootGame;
  game->Boot();
  game->MapConfiguration();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  game->ForgetInputFiles();
  // A text that is no save is kept aside and a new save starts, as the save's own tests show: what follows would not
  // depend on the text.
  if (!game->LoadSave(fuzz::Text(data, size))) return 0;
  // The launch's checks store the save.
  fuzz::RootGame::Get<marvolune::CheckUsrDataSignal>().Dispatch();
  if (!game->StoredSaveLoads()) fuzz::Fail("the stored save doesn't load again");
  game->Frames(1);
  return 0;
}
