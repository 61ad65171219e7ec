/*
 * Starts the attribution service and copies its answer into user properties.
 * InstantiateAttribution creates the object from its prefab path, AttributionView::Init adds the
 * controller and keeps the object across scenes, and the controller then connects and asks for the
 * attribution. The answer returns through OnGetAttributionInfo.
 */
#include "services/ads/attribution.h"

#include "app/signals/app_signals.h"
#include "data/config/flavor.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "services/analytics/user_properties.h"

namespace marvolune {
namespace {

// The fields copied to user properties; others in the answer are just logged.
constexpr const char* kKeys[] = {"advertising_id", "ad_network", "campaign_id",
                                 "campaign_name",  "site_id",    "creative_name"};

platform::Attribution& Service() { return GetService<platform::Attribution>(); }

}  // namespace

void AttributionModel::InstantiateAttribution() {
  Log("InstantiateAttribution, done before: {}", AttributionInitializeComplete);
  if (FlavorConfig::Instance().CurFlavor().activeAttribution && !AttributionInitializeComplete) {
    Resources::Instantiate(kAttributionPath);
  }
  // Set even when the flavour has attribution off, so later calls create nothing whichever way the
  // first one went.
  AttributionInitializeComplete = true;
}

void AttributionView::Init() {
  LogError("AttributionView Init");
  object.Add<AttributionController>();
  object.KeepAcrossScenes();
}

void AttributionController::OnAwake() {
  DontDestroySingleton::OnAwake();
  object.name = "AttributionController";
  Listen(*pauseSignal, &AttributionController::OnApplicationPause);
}

void AttributionController::Start() {
  // Connects before asking, so the question goes to a service that has been told its key.
  AttributionConnect();
  Service().AskAttribution(Bind(&AttributionController::OnGetAttributionInfo));
}

void AttributionController::OnApplicationPause(bool paused) {
  // The signal reports both directions; false is the return to the foreground.
  if (!paused) AttributionConnect();
}

void AttributionController::AttributionConnect() {
  Service().Connect(FlavorConfig::Instance().CurFlavor().attributionSdkKey, "GooglePlay");
}

void AttributionController::OnGetAttributionInfo(const platform::TextMap& info) {
  std::string all;
  for (const auto& [key, value] : info) all += fmt::format("{}={} ", key, value);
  Log("OnGetAttributionInfo: {}", all);
  for (const char* key : kKeys) {
    const auto found = info.find(key);
    if (found == info.end()) {
      Log("OnGetAttributionInfo attribution hasn't {} key", key);
      // A missing field does not stop the ones after it.
      continue;
    }
    Log("OnGetAttributionInfo {}: {}", key, found->second);
    ReportUserPropertyHelper::UserPropertySetOnce(key, found->second);
  }
}

}  // namespace marvolune
