#pragma once

#include <map>
#include <vector>

#include "data/loading/asset_loader.h"
#include "data/loading/cache_model.h"
#include "engine/inject/inject.h"

namespace marvolune {

class IABVersionModel;
class IConfigModel;

// The songs' covers. It keeps the bundles used last, loads each only once however many ask, and limits how many
// loads run at a time. The newest request is served first, since that is the one on screen after a scroll.
class ThumbCacheModel : public Owner {
 public:
  using Callback = std::function<void(int level, const AssetBundlePtr& bundle)>;

  static constexpr int kCapacity = 32;
  static constexpr int kMaxLoad = 10;

  // The cover itself, on a later frame, unless `host` has gone or is switched off by then. It is null if the bundle
  // lacks it. For a recycled cell, check that the level is still the one shown.
  void LoadThumb(Owner& host, int level, Loaded<Sprite> onLoaded);

  // Calls back at once if the bundle is held, else when it has arrived, and not at all if the load fails or the level
  // is below 1. The cache outlives every screen, so hand it a `Bind`.
  void GetWithCallBack(int level, const Action& startLoading, Callback callBack);

  bool Contains(int level) const { return _cache.Contains(level); }
  // While bundles are being read or wait their turn.
  bool IsLoading() const { return _running > 0 || !_queued.empty(); }

  // Loads run on this host, which must outlive the scenes.
  void SetContext(Owner& host);

  // The level whose bundle couldn't be had.
  Signal<int> loadFailed;

 private:
  struct Request {
    bool isLoading = false;
    Callback first;
    std::vector<Callback> waiting;  // these outlast a failed load
  };

  void Start(int level);
  Routine Load(int level);
  static void DecodeAhead(AssetBundle& bundle, int level);
  Routine StartQueuedLoads();
  void OnLoaded(int level, const AssetBundlePtr& bundle);

  Inject<IABVersionModel> abVersionModel;
  Inject<IAssetLoader> assetLoader;
  Inject<IConfigModel> configModel;

  Ref<Owner> _host;
  CacheModel<int, AssetBundlePtr> _cache{kCapacity};
  std::map<int, Request> _requests;
  std::vector<int> _queued;
  RoutineHandle _queueWatch;
  int _running = 0;
};

}  // namespace marvolune
