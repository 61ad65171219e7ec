/*
 * Builds the folder paths of scene pieces and parses and compares versions. The settings objects
 * themselves belong to the engine, and the build's flavour supplies the version and the VIP
 * switch.
 */
#include "app/state/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "data/config/flavor.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "kit/prelude.h"

namespace marvolune {

PlatformSetting& PlatformSetting::Get() { return Engine::Get<PlatformSetting>(); }

bool PlatformSetting::IsHideAndriod() { return FlavorConfig::Instance().CurFlavor().hideVip; }

std::string PlatformSetting::GetParkourPath(std::string_view dirName, std::string_view parkour) {
  // "scene_3" is kept, while "", "..", ".tmp" and "a/b" all become "-1".
  const bool isName = !dirName.empty() && !dirName.starts_with('.') && !Contains(dirName, "/");
  return fmt::format("Prefabs/game/Parkour/{}/{}/{}", HideOs(), isName ? dirName : "-1", parkour);
}

GameSetting& GameSetting::Get() { return Engine::Get<GameSetting>(); }

VersionNumber ParseVersion(std::string_view text) {
  VersionNumber parts;
  while (true) {
    const size_t dot = text.find('.');
    const std::string_view part = text.substr(0, dot);
    int number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // The whole part must be digits: "4.0b.2" gives {4, 0, 2} because "0b" is rejected, and an
    // empty text gives {0}.
    parts.push_back(error == std::errc() && end == part.data() + part.size() ? number : 0);
    if (dot == std::string_view::npos) return parts;
    text.remove_prefix(dot + 1);
  }
}

VersionNumber GameSetting::CurVersion() {
  return ParseVersion(FlavorConfig::Instance().CurFlavor().product.bundleVersion);
}

bool GameSetting::CompareVersion(const VersionNumber& a, const VersionNumber& b) {
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const int left = i < a.size() ? a[i] : 0, right = i < b.size() ? b[i] : 0;
    // The first difference decides, by number and not by text: 1.10 is later than 1.9. Equal
    // versions return false.
    if (left != right) return left > right;
  }
  return false;
}

}  // namespace marvolune
