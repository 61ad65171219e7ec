#include "app/state/settings.h"

#include <fmt/format.h>

#include "data/config/flavor.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "kit/prelude.h"
#include "platform/net/web.h"

namespace marvolune {

PlatformSetting& PlatformSetting::Get() { return Engine::Get<PlatformSetting>(); }

bool PlatformSetting::IsHideAndriod() { return FlavorConfig::Instance().CurFlavor().hideVip; }

std::string PlatformSetting::GetParkourPath(std::string_view dirName, std::string_view parkour) {
  const bool isName = !dirName.empty() && !dirName.starts_with('.') && !Contains(dirName, "/");
  return fmt::format("Prefabs/game/Parkour/{}/{}/{}", HideOs(), isName ? dirName : "-1", parkour);
}

std::optional<Version> Version::Parse(std::string_view text) {
  const std::vector<std::string> pieces = Split(text, '.');
  Version version;
  if (pieces.size() < 2 || pieces.size() > version.parts.size()) return std::nullopt;
  for (size_t i = 0; i < pieces.size(); ++i) {
    version.parts[i] = ParseInt(pieces[i]).value_or(-1);
    if (version.parts[i] < 0) return std::nullopt;
  }
  return version;
}

GameSetting& GameSetting::Get() { return Engine::Get<GameSetting>(); }

bool GameSetting::IsNetContent() { return GetService<platform::Web>().IsReachable(); }

Version GameSetting::CurVersion() {
  return Version::Parse(FlavorConfig::Instance().CurFlavor().product.bundleVersion).value_or(Version());
}

}  // namespace marvolune
