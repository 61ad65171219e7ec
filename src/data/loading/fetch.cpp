/*
 * Fetches bundles from the package, the profile's stored copy or the server, in a routine that the
 * caller awaits. A stored read may happen ahead of that routine, which then goes straight to the
 * result. A fresh download is kept only after it has opened as a bundle.
 */
#include "data/loading/fetch.h"

#include "engine/assets/package.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"

namespace marvolune {
namespace {

namespace fs = std::filesystem;

// One folder for each bundle, with a file named after its version. Only letters and digits come from the address.
fs::path CacheFolder() { return GetService<platform::Profile>().folder / "Bundles"; }

fs::path CacheFileOf(const BundleSource& source) {
  // With no slash, `rfind` gives `npos` and adding 1 wraps to 0, so the whole path is the name.
  // "songs/thumb_level3" at version 2 becomes "thumb_level3.versions/2".
  std::string name = source.path.substr(source.path.rfind('/') + 1);
  std::replace_if(
      name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
  return CacheFolder() / (name + ".versions") / std::to_string(source.version);
}

void Keep(const fs::path& file, const std::string& archive) {
  std::error_code ignored;
  // The whole folder goes, and with it any other version. A failed write is only logged: the
  // caller already has the bundle open.
  fs::remove_all(file.parent_path(), ignored);
  fs::create_directories(file.parent_path(), ignored);
  if (!platform::WriteFile(file, archive)) LogError("{} could not be written", file.string());
}

}  // namespace

Routine Download::Run(std::string url, double timeoutSeconds, ProgressAction progress) {
  request = GetService<platform::Web>().Send({std::move(url), timeoutSeconds});
  while (!request->IsDone()) {
    co_await NextFrame();
    Notify(progress, request->progress);
  }
}

bool BundleFetch::ReadStored(const BundleSource& source) {
  // Set even when nothing is found, so that `Run` doesn't repeat a read that failed.
  _storedRead = true;
  const auto stored =
      source.isLocal ? GetService<Package>().Read(source.path) : platform::ReadFile(CacheFileOf(source));
  if (stored) bundle = AssetBundle::Open(*stored);
  return bundle != nullptr;
}

Routine BundleFetch::Run(BundleSource source, ProgressAction progress) {
  co_await NextFrame();
  if (!_storedRead) ReadStored(source);
  // A local bundle ends here even when it is null, as there is nowhere to download it from. A
  // stored copy that is missing or won't open falls through to the download.
  if (bundle || source.isLocal) {
    Notify(progress, 1.0f);
    co_return;
  }

  Download download;
  co_await download.Run(source.path, 0, progress);
  const platform::WebRequest& request = *download.request;
  if (!request.Succeeded()) {
    result = fmt::format("{}{}", NameOf(request.result), request.responseCode);
    detail = request.error;
  } else if ((bundle = AssetBundle::Open(request.body))) {
    Keep(CacheFileOf(source), request.body);
  } else {
    result = "ReLoad";
  }
}

void ClearBundleCache() {
  std::error_code ignored;
  fs::remove_all(CacheFolder(), ignored);
}

}  // namespace marvolune
