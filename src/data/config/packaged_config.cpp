/*
 * Fills the data assets from the package at construction, then lets `Overwrite` lay later texts
 * over the same objects.
 */
#include "data/config/packaged_config.h"

#include "engine/assets/package.h"
#include "engine/core/engine.h"

namespace marvolune {
namespace {

// A file that isn't there reads as empty text, which `Overwrite` skips, so that asset keeps its
// defaults.
std::string Packaged(const std::string& name) { return GetService<Package>().Read("config/" + name).value_or(""); }

}  // namespace

ConfigUsing::ConfigUsing() {
  // Each kind in `kAssets` needs a case in `Overwrite`, or construction throws once its file has
  // text.
  for (const RawConfigType asset : kAssets) Overwrite(asset, TextOf(asset));
}

ConfigUsing& ConfigUsing::Instance() { return Engine::Get<ConfigUsing>(); }

std::string ConfigUsing::TextOf(ConfigFileType kind) { return Packaged(FileNameOf(kind)); }
std::string ConfigUsing::TextOf(RawConfigType kind) { return Packaged(NameOf(kind) + ".json"); }

void ConfigUsing::Overwrite(RawConfigType asset, const std::string& text) {
  if (text.empty()) return;
  switch (asset) {
    case RawConfigType::LanguagesDelta: return FromJsonOverwrite(text, languagesDelta);
    case RawConfigType::DecorationConfig: return FromJsonOverwrite(text, decorationConfig);
    case RawConfigType::SlotGiftConfig: return FromJsonOverwrite(text, slotGiftConfig);
    case RawConfigType::TabConfig_Android: return FromJsonOverwrite(text, TabConfig_Android);
    case RawConfigType::BattlePassConfig: return FromJsonOverwrite(text, battlePassConfig);
    // Kinds such as `redeem` can be read with `TextOf` but have no object here. An empty text
    // returns before this check.
    default: throw std::invalid_argument(NameOf(asset) + " is not a data asset");
  }
}

}  // namespace marvolune
