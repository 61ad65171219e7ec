#pragma once

#include "data/loading/asset_loader.h"
#include "platform/net/web.h"

// The steps that the loaders are made of. None of them ends in the frame in which it starts.
namespace marvolune {

inline constexpr double kTextTimeoutSeconds = 8;

// A download: `co_await download.Run(url)`, then look at `request`.
struct Download {
  Routine Run(std::string url, double timeoutSeconds = 0, ProgressAction progress = {});

  std::shared_ptr<const platform::WebRequest> request;
};

// Where a bundle comes from.
struct BundleSource {
  std::string path;  // in the package, or an address
  uint32_t version = 0;
  bool isLocal = false;
};

// Likewise for a bundle. A downloaded one is kept in the profile, in place of its other versions.
struct BundleFetch {
  // Reads the bundle from the package, or the profile's copy of a download, at once, so that its contents can be set
  // to work while this frame is drawn, as a cover is decoded. True if it is there; `Run` then reads it no more.
  bool ReadStored(const BundleSource& source);
  Routine Run(BundleSource source, ProgressAction progress = {});

  AssetBundlePtr bundle;
  std::string result, detail;  // why a download gave none

 private:
  bool _storedRead = false;
};

// Forgets every downloaded bundle; the next fetch of each downloads it again.
void ClearBundleCache();

}  // namespace marvolune
