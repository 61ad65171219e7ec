/*
 * Plays the part of the ad service with cards drawn by the game. Load marks a unit as ready, Show
 * uses that mark up and opens a card, and the card's ending comes back as events to the listener
 * given to Initialise. Results are passed on through Later rather than from inside the call, and
 * the mode decides whether they succeed. A record of each unit is kept beside this for the debug
 * sheet.
 */
#include <map>
#include <set>

#include "platform/ads/ad_mediation.h"
#include "services/local/ad_card.h"
#include "services/local/ad_debug_sheet.h"
#include "services/local/local_services.h"
#include "services/local/stand_in.h"

namespace marvolune {
namespace {

using namespace platform;

constexpr char kNetwork[] = "Placeholder";
// What an impression is worth here, so that the revenue report has a value to carry.
constexpr double kRevenue = 0;

// The text goes into AdUnitState::format, which the debug sheet prints as it is.
const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Banner: return "Banner";
    case AdFormat::MediumRectangle: return "Medium rectangle";
  }
  return "";
}

const char* ModeName(ServiceMode mode) {
  switch (mode) {
    case ServiceMode::Ok: return "ok";
    case ServiceMode::Fail: return "fail";
    case ServiceMode::Cancel: return "cancel";
    case ServiceMode::Hang: return "hang";
  }
  return "";
}

// Ads that are cards of our own. "fail" makes loads and shows fail, and "cancel" closes every ad as soon as it opens.
class PlaceholderAds final : public StandIn<AdMediation> {
 public:
  std::string Name() const override { return "Marvolune placeholder ads"; }

  void Initialise(const std::string&, std::function<void()> initialised, AdListener listener) override {
    // Stored before the callback is queued, so a load started from that callback already has a
    // listener.
    _listener = std::move(listener);
    Later(std::move(initialised));
  }

  void Load(AdFormat format, const std::string& unit) override {
    AdUnitState& state = StateOf(format, unit);
    // Loading a unit that is already loaded leaves its state as it was, since it can still be
    // shown meanwhile.
    if (!_loaded.contains(unit)) state.state = "Loading";
    Later([this, format, unit] {
      // The mode is read when the answer is given, not when the load was asked for.
      if (mode == ServiceMode::Fail) {
        StateOf(format, unit).state = "Load failed";
        return Tell(AdEvent::LoadFailed, format, unit);
      }
      _loaded.insert(unit);
      StateOf(format, unit).state = "Loaded";
      Tell(AdEvent::Loaded, format, unit);
    });
  }

  void Show(AdFormat format, const std::string& unit) override {
    Later([this, format, unit] {
      AdUnitState& state = StateOf(format, unit);
      // The erase comes first, so a show uses up the loaded ad even when it then fails. A unit
      // that was never loaded, or was shown since, fails here in any mode.
      if (!_loaded.erase(unit) || mode == ServiceMode::Fail) {
        state.state = "Show failed";
        return Tell(AdEvent::DisplayFailed, format, unit);
      }
      state.state = "Shown";
      ++state.shows;
      Tell(AdEvent::Displayed, format, unit);
      Tell(AdEvent::RevenuePaid, format, unit);
      // No card is made and no reward is told: the ad is reported as displayed, paid and then
      // hidden.
      if (mode == ServiceMode::Cancel) return Later([this, format, unit] { Tell(AdEvent::Hidden, format, unit); });
      const Ref<Object> card = PlaceholderAdCardTemplate(format == AdFormat::Rewarded).Instantiate();
      // Set right after the card is made, because the card cannot finish without it.
      card->Get<PlaceholderAdCard>()->closed = [this, format, unit](bool watched) {
        Later([this, format, unit, watched] {
          // The reward is told before Hidden, so a listener that settles the ad on Hidden already
          // knows of it. A rewarded card closed early sends Hidden alone.
          if (watched && format == AdFormat::Rewarded) Tell(AdEvent::Rewarded, format, unit);
          Tell(AdEvent::Hidden, format, unit);
        });
      };
    });
  }

  std::optional<AdInfo> Loaded(const std::string& unit) const override {
    // A unit stops being loaded as soon as its show is handled, and needs a new Load.
    if (!_loaded.contains(unit)) return std::nullopt;
    return AdInfo{kNetwork, unit, AdFormat::Rewarded, kRevenue};
  }

  // A sheet of every unit asked for, in the order of their names.
  void ShowDebugger() override {
    std::vector<AdUnitState> units;
    // The map is sorted by unit name, and the sheet gets copies of its entries.
    for (const auto& [unit, state] : _units) units.push_back(state);
    AdDebugSheetTemplate(Name(), ModeName(mode), units).Instantiate();
  }

 private:
  void Tell(AdEvent event, AdFormat format, const std::string& unit) {
    if (_listener) _listener(event, {kNetwork, unit, format, kRevenue});
  }

  // Creates the record at the first mention of a unit, so a show without a load is listed too.
  // References into a std::map stay valid when other units are added.
  AdUnitState& StateOf(AdFormat format, const std::string& unit) {
    AdUnitState& state = _units[unit];
    state.unit = unit;
    state.format = FormatName(format);
    return state;
  }

  AdListener _listener;
  // Decides what can be shown; _units only records what happened, and keeps a unit after its ad is
  // used up.
  std::set<std::string> _loaded;
  std::map<std::string, AdUnitState> _units;
};

}  // namespace

void InstallPlaceholderAds(Host& host) { host.Emplace<AdMediation, PlaceholderAds>(); }

}  // namespace marvolune
