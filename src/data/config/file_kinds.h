#pragma once

#include <string>

namespace marvolune {

// The configuration files of the content server.
enum class ConfigFileType { ConfigVersion, Config, LevelConf, ZipConfig, ZipThumb, Notice, HotLevelConfig };

// The entries of Config.zip, each named after its enumerator.
enum class RawConfigType {
  store,
  theme,
  redeem,
  LanguagesDelta,
  DecorationConfig,
  TabConfig_IOS,
  TabConfig_Android,
  SlotGiftConfig,
  BattlePassConfig,
  Zip,
  Config,
  noticeCommonConfig,
  noticeConfig,
  manifestConfig,
  Null,
};

std::string NameOf(ConfigFileType kind);
std::string NameOf(RawConfigType kind);
// On the server and in the package. Empty for an unknown kind.
std::string FileNameOf(ConfigFileType kind);

}  // namespace marvolune
