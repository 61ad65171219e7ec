// The stored save, as a start finds it in the profile: loaded, checked for a new day, and read by every model that
// the configuration's mapping starts. Whatever it held, the game must come up, and what it stores must load again.

#include <fmt/format.h>

#include "harness.h"

namespace {

fuzz::RootGame* game;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  game = new fuzz::RootGame;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  game->Boot(fuzz::Text(data, size));
  // The packaged configuration can always be mapped; only the save differs from one start to the next.
  try {
    game->MapConfiguration();
  } catch (const std::exception& failure) {
    fuzz::Fail(fmt::format("the packaged configuration can't be mapped beside this save: {}", failure.what()));
  }
  game->Frames(3);
  if (!game->StoreAndReread()) fuzz::Fail("the stored save doesn't load again");
  return 0;
}
