#include "platform/window/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

namespace platform {
namespace {

std::string FirstLine(const std::filesystem::path& file) {
  std::string line;
  std::ifstream stream(file);
  std::getline(stream, line);
  return line;
}

// The machine's id is confidential, so the game shows only a hash of it together with its own name.
std::string UniqueId(const std::string& machineName) {
  const std::string source = "marvolune:" + FirstLine("/etc/machine-id") + machineName;
  std::array<unsigned char, 16> hash{};
  if (sodium_init() >= 0) {
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(source.data()), source.size(),
                       nullptr, 0);
  }
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

std::string PreferredLanguage() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
  if (!locale || !locale->language || SDL_strlen(locale->language) < 2) return "en";  // none, or "C"
  return locale->country ? fmt::format("{}_{}", locale->language, locale->country) : locale->language;
}

// Without a graphics card both figures stay 0.
void ReadGraphicsCard(Device& device) {
  constexpr int kCardsToTry = 4;
  device.graphicsVendorId = device.graphicsMemoryMb = 0;
  for (int index = 0; index < kCardsToTry; ++index) {
    const std::filesystem::path card = fmt::format("/sys/class/drm/card{}/device", index);
    const std::string vendor = FirstLine(card / "vendor");
    if (vendor.empty()) continue;
    device.graphicsVendorId = static_cast<int>(std::strtol(vendor.c_str(), nullptr, 16));
    // Few drivers tell their memory. The others can borrow about half of the system's.
    const long long bytes = std::atoll(FirstLine(card / "mem_info_vram_total").c_str());
    device.graphicsMemoryMb = bytes > 0 ? static_cast<int>(bytes >> 20) : device.systemMemoryMb / 2;
    if (FirstLine(card / "boot_vga") == "1") return;
  }
}

}  // namespace

Device Device::OfThisMachine() {
  Device device;
  device.name = FirstLine("/proc/sys/kernel/hostname");
  device.model = FirstLine("/sys/class/dmi/id/product_name");
  if (device.model.empty()) device.model = "PC";
  device.uniqueId = UniqueId(device.name);
  device.language = PreferredLanguage();
  device.processorCount = SDL_GetCPUCount();
  device.systemMemoryMb = SDL_GetSystemRAM();
  ReadGraphicsCard(device);
  return device;
}

}  // namespace platform
