// A marvolune:// link, as another start of the game or the browser hands it over while the game runs. A login with
// the chat service is under way, so that its return link is read in full.

#include "data/cloud/discord_login.h"
#include "engine/input/application.h"
#include "engine/scene/resources.h"
#include "harness.h"

namespace {

fuzz::RootGame* game;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  game = new fuzz::RootGame;
  game->Boot();
  game->MapConfiguration();
  engine::Resources::Instantiate(marvolune::DiscordBehaviour::kTemplatePath);
  game->Frames(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::Ref<marvolune::DiscordBehaviour> login = marvolune::DiscordBehaviour::Instance();
  if (!login) fuzz::Fail("the chat service's login is gone");
  login->Login([](bool, std::string) {});
  engine::Application::Get().linkOpened.Dispatch(std::string(fuzz::Text(data, size)));
  game->Frames(1);
  return 0;
}
