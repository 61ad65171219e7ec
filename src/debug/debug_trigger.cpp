/*
 * Turns debug mode on from local signs if it can, else by the answer of the remote configuration.
 * Both outcomes end in `Destroy`, and `OnDestroy` then sets the platform's logging to match the
 * decision.
 */
#include "debug/debug_trigger.h"

#include "app/state/debug_mode.h"
#include "data/config/flavor.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/storage/preferences.h"
#include "services/analytics/remote_config_helper.h"

namespace marvolune {
namespace {

constexpr std::string_view kEnabledKey = "enable_debug";

}  // namespace

void DebugTrigger::OnAwake() {
  // The key's presence alone counts, not its value; `OpenDebug` writes it, which keeps debug mode
  // on in later runs.
  if (FlavorConfig::IsReleaseDubug() || FlavorConfig::IsPreRelease() ||
      FlavorConfig::Instance().CurFlavor().developmentBuild ||
      GetService<platform::Preferences>().HasKey(kEnabledKey)) {
    return OpenDebug();
  }
}

// By now the start-up has made the analytics link, which may still be fetching the remote configuration.
void DebugTrigger::Start() { RemoteConfigHelper::LoadDebugEnableConfig(Bind(&DebugTrigger::OnRemoteAnswer)); }

void DebugTrigger::OnRemoteAnswer(bool isDeveloper) {
  if (isDeveloper) return OpenDebug();
  Destroy();
}

void DebugTrigger::OpenDebug() {
  // Set before `Destroy`, because `OnDestroy` reads it.
  Engine::Get<DebugMode>().isOn = true;
  GetService<platform::Preferences>().SetInt(kEnabledKey, 1);
  Log("qwv open Debug");
  Destroy();
}

void DebugTrigger::OnDestroy() { platform::SetLogEnabled(DebugMode::IsOn()); }

}  // namespace marvolune
