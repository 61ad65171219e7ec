/*
 * Chooses between the packaged, cached and server copies of the configuration files, and prepares
 * the cache that `MapConfiguration` then reads. `Extract` settles the packaged and cached cases at
 * once and queues the others on one loader, whose callbacks store a text and its version when the
 * download ends. The choice rests on the revisions in `RunTimeConfigModel`, so `RequestService`
 * must have filled them first. The success signal goes out only if the mapping ends without an
 * exception.
 */
#include "data/splash/extract_service.h"

#include "app/lifecycle/process_model.h"
#include "app/state/run_model.h"
#include "app/state/settings.h"
#include "app/widgets/toast_pop.h"
#include "data/config/config_cache.h"
#include "data/config/content_paths.h"
#include "data/config/packaged_config.h"
#include "data/save/usr_data_model.h"
#include "data/splash/mapping.h"
#include "data/splash/new_combined_loader.h"
#include "engine/core/log.h"
#include "platform/storage/files.h"

namespace marvolune {
namespace {

using namespace ConfigTool;

// The entries of Config.zip that the models read as text. The others overwrite `ConfigUsing`'s assets.
constexpr RawConfigType kZipTexts[] = {RawConfigType::store, RawConfigType::theme, RawConfigType::redeem};

const ConfigVersion& Remote() { return RunTimeConfigModel::Instance().configVersion; }

// A text that didn't reach the disk must not pass for the server's at the next start.
void NoteDownloaded(ConfigFileType kind, bool isStored) { SetVerInt(kind, isStored ? Remote().GetVersion(kind) : 0); }

void UsePackagedJson(ConfigFileType kind) {
  // The version goes first: if the start is cut short between these two lines, the packaged text
  // isn't left under the number of a server revision.
  SetVerInt(kind, 0);
  SavaConfigJson(kind, ConfigUsing::TextOf(kind));
}

void UpdateJson(NewCombinedLoader& loader, ConfigFileType kind, Action onDownloaded = {}) {
  // Captures by value, because it runs when the download ends, after this call has returned.
  // `onDownloaded` runs on this path only, not for a packaged or cached text.
  const auto keep = [=](const std::string& text) {
    NoteDownloaded(kind, SavaConfigJson(kind, text));
    Notify(onDownloaded);
  };
  switch (GetLoadingType(Remote(), kind)) {
    case LoadingType::PackageVer: return UsePackagedJson(kind);
    case LoadingType::LoacalVer: return;
    case LoadingType::NetVer: return loader.InjectLoadJson(kind, keep, std::bind_front(UsePackagedJson, kind));
  }
}

// With the texts goes their version: else they would pass for the server's if it returned to that revision.
void UsePackagedZipTexts() {
  SetVerInt(ConfigFileType::ZipConfig, 0);
  for (const RawConfigType entry : kZipTexts) SavaZipConfigJson(entry, ConfigUsing::TextOf(entry));
}

void OverwriteAssetsFromCache() {
  // The first `JsonError` ends the whole loop: assets before the bad one stay overwritten, and
  // those after it aren't reached.
  try {
    for (const RawConfigType asset : ConfigUsing::kAssets) ConfigUsing::Instance().Overwrite(asset, CachedText(asset));
  } catch (const JsonError& failure) {
    LogError("{}", failure.what());
  }
}

void KeepUnpackedZip() {
  Log("SavaZipConfig FromJsonOverwrite");
  bool isStored = true;
  const auto keep = [&](RawConfigType entry) {
    // `&=` doesn't short-circuit, so entries after a failed one are still saved. One failure
    // decides for the archive: with `store` and `redeem` stored but not `theme`, its version
    // becomes 0.
    isStored &= SavaZipConfigJson(entry, platform::ReadFile(ByteConfigPath::GetJsonPath(NameOf(entry))).value_or(""));
  };
  for (const RawConfigType asset : ConfigUsing::kAssets) keep(asset);
  for (const RawConfigType entry : kZipTexts) keep(entry);
  // Reads the cache that the two loops have just filled, so it can't move above them.
  OverwriteAssetsFromCache();
  NoteDownloaded(ConfigFileType::ZipConfig, isStored);
}

// A stored version of 0 marks texts of another build, or ones that couldn't be mapped.
void OnZipFailed() {
  // With any other version the cache holds an earlier download, which is kept. A failed JSON file
  // differs: it goes back to the packaged text.
  if (GetVerInt(ConfigFileType::ZipConfig) == 0) UsePackagedZipTexts();
}

void UpdateZipConfig(NewCombinedLoader& loader) {
  switch (GetLoadingType(Remote(), ConfigFileType::ZipConfig)) {
    case LoadingType::PackageVer: return UsePackagedZipTexts();
    case LoadingType::LoacalVer: Log("Use local zipConfig"); return OverwriteAssetsFromCache();
    case LoadingType::NetVer: return loader.InjectLoadZip(ConfigFileType::ZipConfig, KeepUnpackedZip, OnZipFailed);
  }
}

void UpdateThumbs(NewCombinedLoader& loader) {
  if (GetLoadingType(Remote(), ConfigFileType::ZipThumb) != LoadingType::NetVer) return;
  loader.InjectLoadZip(ConfigFileType::ZipThumb, [] {
    NoteDownloaded(ConfigFileType::ZipThumb, true);
    Log("qwv  ThumbZip success");
  });
}

}  // namespace

void ExtractService::Extract() {
  processModel->SetState(ProcessState::StartThroughGameExtract);
  NewCombinedLoader loader(*this);
  UpdateJson(loader, ConfigFileType::Config);
  UpdateJson(loader, ConfigFileType::LevelConf);
  UpdateJson(loader, ConfigFileType::HotLevelConfig);
  UpdateZipConfig(loader);
  if (GameSetting::Get().IsUseThumbZip) UpdateThumbs(loader);
  if (RunTimeConfigModel::Instance().isNewVer) {
    usrDataModel->ClearNoticeData();
    runModel->RemoveAllWatchAdKey();
  }
  UpdateJson(loader, ConfigFileType::Notice, Bind([this] { usrDataModel->ClearNoticeData(); }));

  // A failed download still leaves texts to map, so the error signal is followed by the success
  // signal, unless the mapping throws too.
  const auto mapAnyway = [this] {
    ExtractError();
    ConfigDownComplete();
  };
  loader.Load(Bind([this](float done) { progress->Dispatch(done); }), Bind(&ExtractService::ConfigDownComplete),
              Bind(mapAnyway), Bind([this] { processModel->SetState(ProcessState::CompleteThroughGameExtract); }));
}

void ExtractService::ExtractError() {
  LogError("qwv  ExtractError");
  error->Dispatch();
}

void ExtractService::ConfigDownComplete() {
  try {
    MapConfiguration();
  } catch (const std::exception& failure) {
    LogError("{}", failure.what());
    RunTimeConfigModel::ClearVers();
    ExtractError();
    ToastPop::Instance()->PopToast("LoadError Pleace ReStart!");
    return;
  }
  // Stands outside the `try`, so that an exception from a listener isn't taken for a failed
  // mapping.
  success->Dispatch();
}

}  // namespace marvolune
