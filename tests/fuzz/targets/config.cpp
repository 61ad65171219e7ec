// One configuration file with fuzzed contents, the others as they ship: the content server's files as the cache
// keeps them, an entry of its Config.zip, its version file, or the profile's overrides of the remote configuration
// and of the flavour. The first byte picks the file. The game starts on it, maps the configuration as the splash
// does, and runs on for a moment, by which time the remote configuration has answered.

#include <variant>

#include "data/config/config_cache.h"
#include "data/config/packaged_config.h"
#include "harness.h"
#include "platform/storage/files.h"

namespace {

using marvolune::ConfigFileType, marvolune::RawConfigType;

struct File {
  std::variant<ConfigFileType, RawConfigType, const char*> kind;  // a cached file, a Config.zip entry, a profile file
};

constexpr File kFiles[] = {
    {ConfigFileType::Config},
    {ConfigFileType::LevelConf},
    {ConfigFileType::HotLevelConfig},
    {ConfigFileType::Notice},
    {ConfigFileType::ConfigVersion},
    {RawConfigType::store},
    {RawConfigType::theme},
    {RawConfigType::redeem},
    {RawConfigType::LanguagesDelta},
    {RawConfigType::DecorationConfig},
    {RawConfigType::SlotGiftConfig},
    {RawConfigType::TabConfig_Android},
    {RawConfigType::BattlePassConfig},
    {"remote_config.json"},
    {"flavor.json"},
};

fuzz::RootGame* game;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  game = new fuzz::RootGame;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace marvolune;
  if (size == 0) return 0;
  const File& file = kFiles[data[0] % std::size(kFiles)];
  const std::string text(fuzz::Text(data + 1, size - 1));

  // The profile's files are read as the game starts; the cache is written by a download, in a game that runs.
  game->ClearProfile();
  if (const auto* name = std::get_if<const char*>(&file.kind)) {
    if (!platform::WriteFile(game->Profile() / *name, text)) fuzz::Fail("the profile can't be written");
  }
  game->Boot();
  if (const auto* kind = std::get_if<ConfigFileType>(&file.kind)) {
    // Like the splash, a download that is no JSON object isn't kept.
    if (ConfigTool::IsReadable(text)) ConfigTool::SavaConfigJson(*kind, text);
    if (*kind == ConfigFileType::ConfigVersion) RunTimeConfigModel::Instance().InitConfigVersion(text);
  }
  if (const auto* entry = std::get_if<RawConfigType>(&file.kind)) {
    // An archive with an entry that is no JSON object isn't kept; the assets among the entries overwrite the
    // packaged ones.
    if (ConfigTool::IsReadable(text)) ConfigTool::SavaZipConfigJson(*entry, text);
    try {
      for (const RawConfigType asset : ConfigUsing::kAssets)
        ConfigUsing::Instance().Overwrite(asset, ConfigTool::CachedText(asset));
    } catch (const JsonError&) {
    }
  }
  // A file that can't be mapped asks the player to start again, with the cache cleared.
  try {
    game->MapConfiguration();
  } catch (const std::exception&) {
    return 0;
  }
  game->Frames(5);
  if (!game->StoreAndReread()) fuzz::Fail("the stored save doesn't load again");
  return 0;
}
