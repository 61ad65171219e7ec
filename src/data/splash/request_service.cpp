/*
 * Obtains the text of the version file, from the server or else from the cache, and loads it into
 * `RunTimeConfigModel`. Both sources lead to `MapVersionJson`, so a failed download still lets the
 * start-up continue, with the revisions last stored.
 */
#include "data/splash/request_service.h"

#include "app/lifecycle/process_model.h"
#include "app/util/player_prefs.h"
#include "data/config/config_cache.h"
#include "data/config/content_paths.h"
#include "data/config/flavor.h"
#include "data/config/prefs_keys.h"
#include "data/loading/asset_loader.h"
#include "engine/core/log.h"

namespace marvolune {
namespace {

// Scales the download's own progress: 0.5 is dispatched as 0.075, and a finished download as 0.15.
constexpr float ConfigLoadProgress = 0.15f;  // the version file's share of the progress shown
constexpr ConfigFileType kKind = ConfigFileType::ConfigVersion;

}  // namespace

void RequestService::Request() {
  if (PlayerPrefsTool::CheckDubugeIntKeyBool(EditorDebugKey::UseEditorConfig)) {
    LogWarning("No Net ConfigVer or Editor");
    return NotNetConfigVer();
  }
  const auto report = [this](float done) { progress->Dispatch(done * ConfigLoadProgress, RequestCategory::Config); };
  report(1);
  // Having no server is the usual case, and nothing to complain of in the log.
  if (FlavorConfig::Instance().CurFlavor().cdnHost.empty()) {
    CallAfter(0, &RequestService::NotNetConfigVer);
    return;
  }
  assetLoader->LoadText(*this, RemoteConfigPaths::GetPath(kKind), Bind(report), Bind(&RequestService::OnText),
                        Bind(&RequestService::OnFailure), true);
}

void RequestService::OnText(const std::string& text) {
  if (!ConfigTool::IsReadable(text)) return OnFailure();
  // Mapped before it is stored, so a text that makes the mapping throw doesn't replace the cached
  // one.
  MapVersionJson(text);
  ConfigTool::SavaConfigJson(kKind, text);
}

void RequestService::OnFailure() {
  LogError("configVersionError {}", RemoteConfigPaths::GetPath(kKind));
  NotNetConfigVer();
}

void RequestService::NotNetConfigVer() { MapVersionJson(ConfigTool::CachedText(kKind)); }

void RequestService::MapVersionJson(const std::string& text) {
  processModel->SetState(ProcessState::StartConfLoad);
  // Must come before the success signal, whose listener starts the extraction, and that reads
  // these revisions to choose its sources.
  RunTimeConfigModel::Instance().InitConfigVersion(text);
  progress->Dispatch(1, RequestCategory::ThroughGameAb);
  Log("qwv  RequestSuccess");
  success->Dispatch();
  Log("qwv  RequestComplete");
}

}  // namespace marvolune
