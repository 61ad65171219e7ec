/*
 * Decides whether a place in the run skips its interstitial, requests one, and puts the no-ads
 * offer between its closing and the next step when that offer is due. The next step travels as an
 * action from Request through Continue, and from there runs directly or goes to the offer as its
 * close action.
 */
#include "run/interstitial_gate.h"

#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "popups/framework/pop_model.h"
#include "run/reward_formulas.h"
#include "run/run_record.h"
#include "run/run_screen.h"
#include "services/ads/ad_model.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

constexpr char kInterStringKey[] = "inter_string";

struct Gate {
  const char* placement;
  bool skip;
};

}  // namespace

InterstitialGate::InterstitialGate(Owner& parent, RunRecord& run, RunScreen& screen)
    : Owner(parent), _run(run), _screen(screen) {}

bool InterstitialGate::SkipInterstitial(InGameInterstitialLocation location) {
  // Players without ads leave here, before a placement is noted or a failure reported.
  if (usrDataModel->IsNoAllAD || usrDataModel->IsNoAd) return true;
  const auto ready = [this](const char* placement) { return adModel->IsInterstitialReady(placement); };
  Gate gate{};
  switch (location) {
    case InGameInterstitialLocation::BackToMenu:
      gate = {"inter_result_home", !usrDataModel->PassBeginnerGuide || !ready("inter_result_home")};
      break;
    case InGameInterstitialLocation::GameRestart:
      // An unlocked run skips the ad even when one is loaded.
      gate = {"inter_result_again", runModel->IsGamingUnlock || !ready("inter_result_again")};
      break;
    case InGameInterstitialLocation::SkipReviveCountDown:
      gate = {"inter_revive_giveup",
              (_run.reviveWatchLater && !_run.firstNormalRevive) || !ready("inter_revive_giveup")};
      // With reviveWatchLater set, the ad is skipped unless firstNormalRevive is set too; then, as
      // without reviveWatchLater, readiness alone decides.
      break;
    case InGameInterstitialLocation::AutoReviveCountDown:
      gate = {"inter_revive_timesup", !ready("inter_revive_timesup")};
      break;
    case InGameInterstitialLocation::InterWatchLaterCn: gate = {"inter_revive", true}; break;
    // A location without a case isn't skipped, and no placement is noted for it.
    default: return false;
  }
  PlayerPrefs().SetString(kInterStringKey, gate.placement);
  // The report depends on loading alone, so it can go out even where the skip was decided for
  // another reason, as with InterWatchLaterCn.
  if (!ready(PlayerPrefs().GetString(kInterStringKey, "inter_result_home").c_str())) {
    AnalyticsHelper::ReportADInterTriggerFailed();
  }
  return gate.skip;
}

void InterstitialGate::Request(const std::string& placement, Action then) {
  playAd->Dispatch(InterstitialAdPlayModel{
      .PlacementId = placement,
      .InterstitialDidShowCallback = {},
      .InterstitialDidCloseCallback = Bind([this, then = std::move(then)] { Continue(then); }),
  });
}

void InterstitialGate::Continue(Action then) {
  if (CheckShowNoAdPop()) {
    ShowNoAdPop(std::move(then));
  } else {
    then();
  }
}

// Not a pure query: each true uses up one showing, so ask once per closed interstitial and then
// show the offer.
bool InterstitialGate::CheckShowNoAdPop() {
  IUsrDataModel& usr = *usrDataModel;
  if (usr.IsNoAd || dataModel->IsNoAllAD()) return false;
  const auto shown = reward::NoAdOfferAfterInterstitial(configModel->NoAdPopShowCount, usr.ShowNoAdPopCount,
                                                        usr.PlayInterAdCountDaily);
  // An empty result means that no offer is due; otherwise it holds the new count to store.
  if (!shown) return false;
  usr.ShowNoAdPopCount = *shown;
  syncUsrData->Dispatch();
  return true;
}

void InterstitialGate::ShowNoAdPop(Action then) {
  // Without a canvas to show the offer on, the flow goes straight on.
  if (!_screen.GetCanvas()) {
    // Dropping the action here would leave the run waiting for an offer that never opened.
    then();
    return;
  }
  popSignal->Open(PrefabsPaths::NoAdPop, _screen.GetCanvas(), Bind(std::move(then)), PopCaching::DontCache);
}

}  // namespace marvolune
