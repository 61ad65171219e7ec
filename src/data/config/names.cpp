// The tables behind the names and paths of this folder's headers.

#include "data/config/config_model.h"
#include "data/config/content_paths.h"
#include "data/config/enum_names.h"
#include "data/config/flavor.h"
#include "data/config/prefabs_paths.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/storage/profile.h"

namespace marvolune {
namespace {

// The path turns into a string implicitly, which works where a path's native characters are
// `char`, as on Android.
std::string InProfile(std::string_view name) { return GetService<platform::Profile>().folder / name; }

}  // namespace

std::string NameOf(Theme theme) {
  // The names follow the enumerators' order from `BadApple` on, whatever number that has: the
  // value one above it gives "Classic". A name left out or moved would shift the ones after it.
  return EnumName(theme,
                  {"BadApple", "Classic", "Normal", "Weapon", "Summer", "Halloween", "BattlePass", "BattlePassFree",
                   "XiangSu", "Summer2", "Halloween2", "Chrismas", "SpaceRhythm", "WorldCup", "Null"},
                  static_cast<int>(Theme::BadApple));
}

std::string NameOf(ConfigFileType kind) {
  return EnumName(kind, {"ConfigVersion", "Config", "LevelConf", "ZipConfig", "ZipThumb", "Notice", "HotLevelConfig"});
}

std::string NameOf(RawConfigType kind) {
  // `ConfigUsing::TextOf` builds file names from these, so a changed name changes which file is
  // read: `redeem` has the value 2, takes the third name and leads to "redeem.json".
  return EnumName(kind, {"store", "theme", "redeem", "LanguagesDelta", "DecorationConfig", "TabConfig_IOS",
                         "TabConfig_Android", "SlotGiftConfig", "BattlePassConfig", "Zip", "Config",
                         "noticeCommonConfig", "noticeConfig", "manifestConfig", "Null"});
}

std::string FileNameOf(ConfigFileType kind) {
  // With no default case, a compiler can warn when a new kind has no file name. Only a number
  // outside the enumeration gets past the switch, and `NameOf` then gives it as digits for the
  // log.
  switch (kind) {
    case ConfigFileType::ConfigVersion: return "configVersion.json";
    case ConfigFileType::Config: return "config.json";
    case ConfigFileType::LevelConf: return "level_conf_android_a.json";
    case ConfigFileType::ZipConfig: return "Config.zip";
    case ConfigFileType::ZipThumb: return "Thumb.zip";
    case ConfigFileType::Notice: return "noticeConfig.json";
    case ConfigFileType::HotLevelConfig: return "hotLevelConfig.json";
  }
  LogError("qwv no config path {}", NameOf(kind));
  return {};
}

// `Os` brings its own slash, so the configured host should end without one.
std::string RemoteConfigPaths::RemoteConfigDir() { return FlavorConfig::Instance().CurCdn() + IConfigModel::Os; }

std::string RemoteConfigPaths::GetPath(ConfigFileType kind) {
  const std::string name = FileNameOf(kind);
  // An empty name stays empty, or an unknown kind would give the folder's address. With `CurCdn`
  // giving "host/v2", `Config` leads to "host/v2/Android/config.json".
  return name.empty() ? name : RemoteConfigDir() + "/" + name;
}

std::string ByteConfigPath::NoticeImageDir() { return RemoteConfigPaths::RemoteConfigDir() + "/Notice"; }
std::string ByteConfigPath::LocalConfigDir() { return InProfile("Config"); }
std::string ByteConfigPath::GetJsonPath(const std::string& name) { return LocalConfigDir() + "/" + name + ".json"; }
std::string ByteConfigPath::ThumbDir() { return InProfile("Thumb"); }
std::string ByteConfigPath::GetThumbPath(int level) { return fmt::format("{}/level{}_thumb.jpg", ThumbDir(), level); }

std::string SceneConfig::GetSceneNameKey(int index) {
  switch (const auto theme = static_cast<Theme>(index)) {
    case Theme::Classic: return "Gift/Classic";
    case Theme::Normal: return "SettingPop/SettingPop_Default";
    case Theme::Summer: return "Gift/GiftName_Summer Edition";
    case Theme::Halloween: return "Gift/GiftName_Halloween Pack";
    case Theme::Summer2: return "Gift/GiftName_Sunset Lover";
    case Theme::Halloween2: return "Gift/GiftName_Halloween Pack 2021";
    case Theme::Chrismas: return "Gift/GiftName_Christmas_2021";
    case Theme::WorldCup: return "Gift/GiftName_WorldCup Pack 2022";
    // These themes have no key, which is expected and so isn't logged. `BadApple`, `SpaceRhythm`,
    // `Null` and unknown numbers reach the default, which returns the same empty string but logs.
    case Theme::Weapon:
    case Theme::BattlePass:
    case Theme::BattlePassFree:
    case Theme::XiangSu: return {};
    default: LogError("qwv no theme {}", NameOf(theme)); return {};
  }
}

std::string LocalizedStrs::GetStyleBoxName(MusicStyle style) {
  switch (style) {
    case MusicStyle::elec: return "SongBox/ElecrBox";
    case MusicStyle::hipop: return "SongBox/HipoBox";
    case MusicStyle::popular: return "SongBox/PopularBox";
    case MusicStyle::anim: return "SongBox/AnimBox";
    // Other styles give an empty key without a log entry, so a caller has to allow for one.
    default: return {};
  }
}

}  // namespace marvolune
