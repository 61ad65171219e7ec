#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/service.h"

namespace platform {

enum class AdFormat { Rewarded, Interstitial, Banner, MediumRectangle };

struct AdInfo {
  std::string networkName;
  std::string adUnitId;
  AdFormat format{};
  double revenue = 0;  // US dollars
};

enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Rewarded, Hidden, RevenuePaid };
using AdListener = std::function<void(AdEvent, const AdInfo&)>;

// Loads and shows the ads of several networks. It answers on a later frame, on the main thread.
class AdMediation : public Service {
 public:
  virtual std::string Name() const = 0;
  virtual void Initialise(const std::string& sdkKey, std::function<void()> initialised, AdListener listener) = 0;
  // Harmless for a unit that is loading or loaded.
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;
  // The unit's ad, if one is ready to be shown.
  virtual std::optional<AdInfo> Loaded(const std::string& unit) const = 0;
  virtual void ShowDebugger() = 0;
};

}  // namespace platform
