/*
 * Layers the build's settings: the packaged JSON fills the record, the first AndroidGlobal flavour
 * is copied out of its list, and the profile's file then goes over both. The content address is
 * worked out from the result at each call.
 */
#include "data/config/flavor.h"

#include "engine/assets/package.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "platform/window/device.h"

namespace marvolune {
namespace {

bool IsThisDevice(const std::string& name) { return !name.empty() && name == GetService<platform::Device>().name; }

}  // namespace

FlavorConfig::FlavorConfig() {
  FromJsonOverwrite(GetService<Package>().Read("config/FlavorConfig.json").value_or("{}"), *this);
  const auto ours = [](const Flavor& flavor) { return flavor.flavorPlatform == FlavorPlatform::AndroidGlobal; };
  // Without a match the current flavour keeps its defaults, whose empty `cdnHost` means offline
  // play.
  if (const auto found = std::find_if(flavors.begin(), flavors.end(), ours); found != flavors.end())
    _curFlavor = *found;
  ReadOverrides();
}

void FlavorConfig::ReadOverrides() {
  const std::filesystem::path file = GetService<platform::Profile>().folder / "flavor.json";
  const std::optional<std::string> text = platform::ReadFile(file);
  if (!text) return;
  try {
    // One flat object serves both: the first call takes the record's own keys, the second the
    // flavour's.
    FromJsonOverwrite(*text, *this);
    FromJsonOverwrite(*text, _curFlavor);
  } catch (const JsonError& error) {
    LogError("{} is ignored: {}", file.string(), error.what());
  }
}

FlavorConfig& FlavorConfig::Instance() { return Engine::Get<FlavorConfig>(); }

std::string FlavorConfig::CurCdn() const {
  return IsThisDevice(_deviceName_pre) ? _curFlavor.cdnHost + "/pre_release" : _curFlavor.cdnHost;
}

std::string FlavorConfig::GetCdnVerStr() const {
  const std::string address = CurCdn();
  // "host/v2" gives "v2". Without a slash `rfind` gives npos, and adding 1 wraps to 0, so the
  // whole address is returned.
  return address.substr(address.rfind('/') + 1);
}

bool FlavorConfig::IsPreRelease() { return IsThisDevice(Instance()._deviceName_pre); }

bool FlavorConfig::IsReleaseDubug() {
  return IsThisDevice(Instance()._deviceName) || IsThisDevice(Instance()._deviceName2);
}

}  // namespace marvolune
