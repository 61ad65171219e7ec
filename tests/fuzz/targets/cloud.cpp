// The cloud save, as the backend hands it back: read, taken into the live save when the player chooses it, stored,
// and sent up again. What is stored must load, and what is sent must read back as a cloud save.

#include "data/cloud/remote_usr_data.h"
#include "data/save/usr_data_model.h"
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
  using namespace marvolune;
  const std::optional<RemoteUsrData> remote = RemoteFromJson(std::string(fuzz::Text(data, size)));
  if (!remote) return 0;
  IUsrDataModel& usr = fuzz::RootGame::Get<IUsrDataModel>();
  usr.Mapping(UsrData{});
  MappingRemote(usr, *remote);
  game->Frames(1);
  if (!game->StoreAndReread()) fuzz::Fail("the stored save doesn't load again");
  if (!RemoteFromJson(RemoteToJson(CloneRemote(usr)))) fuzz::Fail("the save sent up doesn't read back");
  return 0;
}
