/*
 * Decides whether a configuration file is taken from the package, the cache or the server, and
 * keeps the cached texts and their version numbers in the preferences. InitConfigVersion comes
 * first: it resets the stored numbers if the build changed, then parses the server's numbers.
 * GetLoadingType compares the two for one kind of file. Text and number are saved by separate
 * calls, so a caller has to keep the pair in step.
 */
#include "data/config/config_cache.h"

#include "app/state/debug_mode.h"
#include "app/util/player_prefs.h"
#include "data/config/enum_names.h"
#include "data/config/flavor.h"
#include "data/config/packaged_config.h"
#include "data/config/prefs_keys.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace marvolune {

int ConfigVersion::GetVersion(ConfigFileType kind) const {
  switch (kind) {
    case ConfigFileType::Config: return ConfigVer;
    case ConfigFileType::LevelConf: return LevelConfVer;
    case ConfigFileType::ZipConfig: return ZipConfigVer;
    case ConfigFileType::ZipThumb: return ZipThumbVer;
    case ConfigFileType::Notice: return NoticeVer;
    case ConfigFileType::HotLevelConfig: return HotLevelVer;
    default: LogError("{}??", NameOf(kind)); return 0;
  }
}

namespace ConfigTool {

LoadingType GetLoadingTypeByVer(int stored, int remote) {
  // Tested first, so that 0 against 0 means the package and not the cache. Otherwise only equality
  // counts: stored 5 against remote 3 is fetched.
  if (remote == 0) return LoadingType::PackageVer;
  return stored == remote ? LoadingType::LoacalVer : LoadingType::NetVer;
}

LoadingType GetLoadingType(const ConfigVersion& version, ConfigFileType kind) {
  const int stored = GetVerInt(kind);
  const int remote = version.GetVersion(kind);
  const LoadingType type = GetLoadingTypeByVer(stored, remote);
  if (DebugMode::IsOn()) {
    Log("{} {}  ver = {}:{}", NameOf(kind), EnumName(type, {"PackageVer", "LoacalVer", "NetVer"}), stored, remote);
  }
  return type;
}

int GetVerInt(ConfigFileType kind) { return PlayerPrefs().GetInt(PlayerPrefsKey::GetConfigVerKey(kind)); }

void SetVerInt(ConfigFileType kind, int version) {
  PlayerPrefs().SetInt(PlayerPrefsKey::GetConfigVerKey(kind), version);
}

bool SavaConfigJson(ConfigFileType kind, const std::string& text) {
  return PlayerPrefs().SetString(PlayerPrefsKey::GetConfigTextKey(kind), text);
}

bool SavaZipConfigJson(RawConfigType kind, const std::string& text) {
  return PlayerPrefs().SetString(PlayerPrefsKey::GetZipConfigTextKey(kind), text);
}

std::string CachedText(ConfigFileType kind) {
  const std::string text = PlayerPrefs().GetString(PlayerPrefsKey::GetConfigTextKey(kind));
  return text.empty() ? ConfigUsing::TextOf(kind) : text;
}

std::string CachedText(RawConfigType kind) {
  const std::string text = PlayerPrefs().GetString(PlayerPrefsKey::GetZipConfigTextKey(kind));
  return text.empty() ? ConfigUsing::TextOf(kind) : text;
}

bool IsReadable(std::string_view text) {
  // Valid JSON that is no object, such as a list or a bare number, is refused too.
  const std::optional<Json> json = Json::TryParse(text);
  return json && json->IsObject();
}

}  // namespace ConfigTool

RunTimeConfigModel& RunTimeConfigModel::Instance() { return Engine::Get<RunTimeConfigModel>(); }

void RunTimeConfigModel::InitConfigVersion(const std::string& text) {
  // Has to run before versions are compared, or a number left by an older build could match and
  // its cached text would be used.
  CheckClearPackageVer();
  Log("configVersion  {}", text);
  configVersion = TryFromJson<ConfigVersion>(text).value_or(ConfigVersion{});
}

// The version file has no version of its own, so its slot holds the number of the build that started last.
void RunTimeConfigModel::CheckClearPackageVer() {
  const int build = FlavorConfig::Instance().BuildVerson;
  if (ConfigTool::GetVerInt(ConfigFileType::ConfigVersion) == build) return;
  Log("New Package! Clear Old Ver!");
  isNewVer = true;
  ClearVers();
  ConfigTool::SetVerInt(ConfigFileType::ConfigVersion, build);
}

void RunTimeConfigModel::ClearVers() {
  using enum ConfigFileType;
  // The texts stay; a stored 0 matches no remote revision but 0, which means the package.
  // ConfigVersion is left out because its slot holds the build number.
  for (const ConfigFileType kind : {Config, LevelConf, ZipConfig, Notice, HotLevelConfig})
    ConfigTool::SetVerInt(kind, 0);
}

}  // namespace marvolune
