#include "app/state/settings.h"

#include <fmt/format.h>

#include "data/config/flavor.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "kit/prelude.h"

namespace marvolune {

PlatformSetting& PlatformSetting::Get() { return Engine::Get<PlatformSetting>(); }

bool PlatformSetting::IsHideAndriod() { return FlavorConfig::Instance().CurFlavor().hideVip; }

std::string PlatformSetting::GetParkourPath(std::string_view dirName, std::string_view parkour) {
  const bool isName = !dirName.empty() && !dirName.starts_with('.') && !Contains(dirName, "/");
  return fmt::format("Prefabs/game/Parkour/{}/{}/{}", HideOs(), isName ? dirName : "-1", parkour);
}

GameSetting& GameSetting::Get() { return Engine::Get<GameSetting>(); }

}  // namespace marvolune
