#include <set>

#include "platform/ads/ad_mediation.h"
#include "services/local/ad_card.h"
#include "services/local/local_services.h"
#include "services/local/stand_in.h"

namespace marvolune {
namespace {

using namespace platform;

constexpr char kNetwork[] = "Placeholder";
// What an impression is worth here, so that the revenue report has a value to carry.
constexpr double kRevenue = 0;

// Ads that are cards of our own. "fail" makes loads and shows fail, and "cancel" closes every ad as soon as it opens.
class PlaceholderAds final : public StandIn<AdMediation> {
 public:
  std::string Name() const override { return "Marvolune placeholder ads"; }

  void Initialise(const std::string&, std::function<void()> initialised, AdListener listener) override {
    _listener = std::move(listener);
    Later(std::move(initialised));
  }

  void Load(AdFormat format, const std::string& unit) override {
    Later([this, format, unit] {
      if (mode == ServiceMode::Fail) return Tell(AdEvent::LoadFailed, format, unit);
      _loaded.insert(unit);
      Tell(AdEvent::Loaded, format, unit);
    });
  }

  void Show(AdFormat format, const std::string& unit) override {
    Later([this, format, unit] {
      if (!_loaded.erase(unit) || mode == ServiceMode::Fail) return Tell(AdEvent::DisplayFailed, format, unit);
      Tell(AdEvent::Displayed, format, unit);
      Tell(AdEvent::RevenuePaid, format, unit);
      if (mode == ServiceMode::Cancel) return Later([this, format, unit] { Tell(AdEvent::Hidden, format, unit); });
      const Ref<Object> card = PlaceholderAdCardTemplate(format == AdFormat::Rewarded).Instantiate();
      card->Get<PlaceholderAdCard>()->closed = [this, format, unit](bool watched) {
        Later([this, format, unit, watched] {
          if (watched && format == AdFormat::Rewarded) Tell(AdEvent::Rewarded, format, unit);
          Tell(AdEvent::Hidden, format, unit);
        });
      };
    });
  }

  std::optional<AdInfo> Loaded(const std::string& unit) const override {
    if (!_loaded.contains(unit)) return std::nullopt;
    return AdInfo{kNetwork, unit, AdFormat::Rewarded, kRevenue};
  }

  void ShowDebugger() override {}

 private:
  void Tell(AdEvent event, AdFormat format, const std::string& unit) {
    if (_listener) _listener(event, {kNetwork, unit, format, kRevenue});
  }

  AdListener _listener;
  std::set<std::string> _loaded;
};

}  // namespace

void InstallPlaceholderAds(Host& host) { host.Emplace<AdMediation, PlaceholderAds>(); }

}  // namespace marvolune
