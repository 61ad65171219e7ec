// One configuration file with fuzzed contents, the others as they ship: the content server's files as the cache
// keeps them, an entry of its Config.zip, its version file, or the profile's overrides of the remote configuration
// and of the flavour. The first byte picks the file. The game, booted once with its configuration mapped, takes the
// file as a start would: the models that the file feeds are mapped from it, as the splash's mapping does, and the
// game runs on for a moment, by which time the remote configuration has answered. Then the file is put back as it
// ships and those models are mapped from it again, so that the next input meets the game as it booted.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <variant>

#include "app/state/bp_model.h"
#include "app/state/level_config_model.h"
#include "battlepass/slot_gift_model.h"
#include "catalogue/level_mgr_model.h"
#include "data/config/ab_version_model.h"
#include "data/config/config_cache.h"
#include "data/config/config_model.h"
#include "data/config/flavor.h"
#include "data/config/notice_config_model.h"
#include "data/config/packaged_config.h"
#include "data/config/theme_model.h"
#include "engine/locale/locale.h"
#include "harness.h"
#include "menu/tabs/tab_config_model.h"
#include "platform/storage/files.h"
#include "popups/redeem/redeem_model.h"
#include "services/analytics/remote_config_helper.h"
#include "store/assembly_model.h"
#include "store/store_model.h"

namespace {

using namespace marvolune;
using ConfigTool::CachedText;

template <class T>
T& Model() {
  return fuzz::RootGame::Get<T>();
}

// The packaged files as the boot read them, beside a fuzzed one and once it is put back.
struct Shipped {
  ConfigUsing assets = ConfigUsing::Instance();
  Config config = FromJson<Config>(ConfigUsing::TextOf(ConfigFileType::Config));
  LevelConfig levels = FromJson<LevelConfig>(ConfigUsing::TextOf(ConfigFileType::LevelConf));
  HotConfig hot = FromJson<HotConfig>(ConfigUsing::TextOf(ConfigFileType::HotLevelConfig));
};
const Shipped* shipped;

void MapConfig(Config config) {
  Model<IConfigModel>().Mapping(std::move(config));
  Model<IABVersionModel>().Mapping();
}
void MapConfig() { MapConfig(FromJson<Config>(CachedText(ConfigFileType::Config))); }
void MapShippedConfig() { MapConfig(shipped->config); }

// With the catalogue that the levels complete.
void MapLevels(LevelConfig levels, HotConfig hot) {
  Model<ILevelConfigModel>().Init(std::move(levels), std::move(hot));
  Model<ILevelMgrModel>().CheckLevelUnlock();
  ILevelConfigModel& catalogue = Model<ILevelConfigModel>();
  catalogue.InitBpSongList();
  catalogue.InitHideSongList();
  catalogue.InitDiffcultFcSongsDic();
}
void MapLevels() { MapLevels(FromJson<LevelConfig>(CachedText(ConfigFileType::LevelConf)), shipped->hot); }
void MapHotLevels() { MapLevels(shipped->levels, FromJson<HotConfig>(CachedText(ConfigFileType::HotLevelConfig))); }
void MapShippedLevels() { MapLevels(shipped->levels, shipped->hot); }

void MapNotices() {
  Model<INoticeConfigModel>().Init(ConfigUsing::TextOf(RawConfigType::noticeCommonConfig),
                                   CachedText(ConfigFileType::Notice));
}

void MapVersion() {}

void MapStore() { Model<IStoreModel>().Init(CachedText(RawConfigType::store)); }
void MapTheme() { Model<IThemeModel>().Init(CachedText(RawConfigType::theme)); }
void MapRedeem() { Model<IRedeemModel>().Init(CachedText(RawConfigType::redeem)); }

void MapTerms() {
  const LanguagesDelta& delta = ConfigUsing::Instance().languagesDelta;
  if (delta.deltaTerms.empty()) return;
  Locale& locale = Locale::Get();
  for (const auto& [term, translations] : delta.deltaTerms) {
    for (const auto& [language, value] : translations) locale.SetTranslation(term, language, value);
  }
  locale.changed.Dispatch();
}

void MapDecorations() { Model<IAssemblyModel>().Init(ConfigUsing::Instance().decorationConfig); }
void MapSlotGift() { Model<ISlotGiftModel>().InitSlotGift(ConfigUsing::Instance().slotGiftConfig); }
void MapTabs() { Model<ITabConfigModel>().Init(ConfigUsing::Instance().TabConfig_Android); }

// With the songs that the pass sells.
void MapPass() {
  Model<IBpModel>().Init(ConfigUsing::Instance().battlePassConfig);
  Model<ILevelConfigModel>().InitBpSongList();
}

// The remote configuration is asked for again, as at a start; it answers on later frames.
void MapRemote() { RemoteConfigHelper::Instance()->Init(); }
void MapFlavor() { FlavorConfig::Instance() = FlavorConfig(); }

// Most models have done with a file within a frame; the remote configuration answers each of its steps on the next.
constexpr int kFramesToRunOn = 1, kFramesForTheRemote = 5;

struct File {
  std::variant<ConfigFileType, RawConfigType, const char*> kind;  // a cached file, a Config.zip entry, a profile file
  void (*map)();            // hands the file to the models that it feeds, once it lies where the game finds it
  void (*putBack)() = map;  // the same, once the file is put back as it ships
  int frames = kFramesToRunOn;
};

constexpr File kFiles[] = {
    {ConfigFileType::Config, MapConfig, MapShippedConfig},
    {ConfigFileType::LevelConf, MapLevels, MapShippedLevels},
    {ConfigFileType::HotLevelConfig, MapHotLevels, MapShippedLevels},
    {ConfigFileType::Notice, MapNotices},
    {ConfigFileType::ConfigVersion, MapVersion},
    {RawConfigType::store, MapStore},
    {RawConfigType::theme, MapTheme},
    {RawConfigType::redeem, MapRedeem},
    {RawConfigType::LanguagesDelta, MapTerms},
    {RawConfigType::DecorationConfig, MapDecorations},
    {RawConfigType::SlotGiftConfig, MapSlotGift},
    {RawConfigType::TabConfig_Android, MapTabs},
    {RawConfigType::BattlePassConfig, MapPass},
    {"remote_config.json", MapRemote, MapRemote, kFramesForTheRemote},
    {"flavor.json", MapFlavor},
};

fuzz::RootGame* game;

// Lays the text where a download or the player would, as the game reads it at a start. False if the game keeps
// nothing of it, and so has nothing to map.
bool Lay(const File& file, const std::string& text) {
  if (const auto* name = std::get_if<const char*>(&file.kind)) {
    if (!platform::WriteFile(game->Profile() / *name, text)) fuzz::Fail("the profile can't be written");
    return true;
  }
  if (const auto* kind = std::get_if<ConfigFileType>(&file.kind)) {
    // Like the splash, a download that is no JSON object isn't kept; the version file is read all the same.
    const bool kept = ConfigTool::IsReadable(text) && ConfigTool::SavaConfigJson(*kind, text);
    if (*kind != ConfigFileType::ConfigVersion) return kept;
    RunTimeConfigModel::Instance().InitConfigVersion(text);
    return true;
  }
  // An archive with an entry that is no JSON object isn't kept; an asset among the entries overwrites the packaged
  // one (the others are as they ship).
  const auto entry = std::get<RawConfigType>(file.kind);
  if (!ConfigTool::IsReadable(text) || !ConfigTool::SavaZipConfigJson(entry, text)) return false;
  try {
    if (std::ranges::find(ConfigUsing::kAssets, entry) != std::end(ConfigUsing::kAssets))
      ConfigUsing::Instance().Overwrite(entry, ConfigTool::CachedText(entry));
  } catch (const JsonError&) {
  }
  return true;
}

// Puts the file back as it ships (an empty cache entry stands for the packaged file), and maps it again.
void PutBack(const File& file, const std::map<std::pair<std::string, Lang>, std::string>& translations) {
  game->ForgetInputFiles();
  if (const auto* kind = std::get_if<ConfigFileType>(&file.kind)) {
    ConfigTool::SavaConfigJson(*kind, "");
    if (*kind == ConfigFileType::ConfigVersion)
      RunTimeConfigModel::Instance().InitConfigVersion(ConfigUsing::TextOf(ConfigFileType::ConfigVersion));
  }
  if (const auto* entry = std::get_if<RawConfigType>(&file.kind)) {
    ConfigTool::SavaZipConfigJson(*entry, "");
    ConfigUsing::Instance() = shipped->assets;
  }
  for (const auto& [place, text] : translations) Locale::Get().SetTranslation(place.first, place.second, text);
  try {
    file.putBack();
  } catch (const std::exception& failure) {
    fuzz::Fail(fmt::format("the packaged configuration can't be mapped again: {}", failure.what()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  game = new fuzz::RootGame;
  game->Boot();
  game->MapConfiguration();
  game->Frames(kFramesForTheRemote);
  shipped = new Shipped;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const File& file = kFiles[data[0] % std::size(kFiles)];
  const std::string text(fuzz::Text(data + 1, size - 1));

  if (!Lay(file, text)) return 0;
  // The texts that new terms replace, to be put back.
  std::map<std::pair<std::string, Lang>, std::string> translations;
  for (const auto& [term, languages] : ConfigUsing::Instance().languagesDelta.deltaTerms) {
    for (const auto& [language, value] : languages) {
      if (const auto shown = Locale::Get().Find(term, language)) translations[{term, language}] = std::string(*shown);
    }
  }
  // A file that can't be mapped asks the player to start again, with the cache cleared.
  bool mapped = true;
  try {
    file.map();
  } catch (const std::exception&) {
    mapped = false;
  }
  if (mapped) {
    game->Frames(file.frames);
    if (!game->StoredSaveLoads()) fuzz::Fail("the stored save doesn't load again");
  }
  PutBack(file, translations);
  return 0;
}
