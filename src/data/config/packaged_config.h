#pragma once

#include "data/config/data_assets.h"
#include "data/config/file_kinds.h"

namespace marvolune {

// The configuration that ships with the game: the files of content/config.
class ConfigUsing {
 public:
  ConfigUsing();
  static ConfigUsing& Instance();

  // Empty if the package has no such file.
  static std::string TextOf(ConfigFileType kind);
  static std::string TextOf(RawConfigType kind);

  // Replaces the fields that the text has in one of the assets below, for as long as the game runs.
  // An empty text has none. Throws `JsonError` for an unreadable one.
  void Overwrite(RawConfigType asset, const std::string& text);

  static constexpr RawConfigType kAssets[] = {RawConfigType::LanguagesDelta, RawConfigType::DecorationConfig,
                                              RawConfigType::SlotGiftConfig, RawConfigType::TabConfig_Android,
                                              RawConfigType::BattlePassConfig};

  LanguagesDelta languagesDelta;
  DecorationConfigModel decorationConfig;
  SlotGiftConfig slotGiftConfig;
  TabConfig TabConfig_Android;
  BattlePassConfig battlePassConfig;
};

}  // namespace marvolune
