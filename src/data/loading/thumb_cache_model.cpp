#include "data/loading/thumb_cache_model.h"

#include "data/config/ab_version_model.h"
#include "data/config/config_model.h"
#include "data/loading/fetch.h"
#include "engine/core/log.h"

namespace marvolune {

void ThumbCacheModel::SetContext(Owner& host) { _host = host; }

void ThumbCacheModel::LoadThumb(Owner& host, int level, Loaded<Sprite> onLoaded) {
  // The cover comes on the first frame after this one by which it is decoded. Its bundle, if at hand, is read and its
  // cover decoded as it is asked for (`Load`): the covers asked for as the menu is built are in its second frame.
  const auto takePicture = [loader = assetLoader, &host, onLoaded, asked = Time::Frame()](
                               int loaded, const AssetBundlePtr& bundle) {
    loader->LoadAsset<Sprite>(host, bundle, AssetBundleModel::ThumbName(loaded), onLoaded,
                              std::bind_front(onLoaded, nullptr), asked);
  };
  GetWithCallBack(level, {}, host.Bind(takePicture));
}

void ThumbCacheModel::GetWithCallBack(int level, const Action& startLoading, Callback callBack) {
  if (!_host) throw std::logic_error("Set context before accessing the cache.");
  if (const AssetBundlePtr* bundle = _cache.Get(level)) return Notify(callBack, level, AssetBundlePtr(*bundle));
  if (level <= 0) return;

  Request& request = _requests[level];
  if (request.isLoading) return request.waiting.push_back(std::move(callBack));
  Notify(startLoading);
  request.isLoading = true;
  request.first = std::move(callBack);
  if (_running < kMaxLoad) return Start(level);

  LogWarning("qwv MaxLoad, waiting... ");
  _queued.push_back(level);
  if (!_queueWatch.Running()) _queueWatch = StartRoutineOn(*_host, StartQueuedLoads());
}

void ThumbCacheModel::Start(int level) {
  ++_running;
  StartRoutineOn(*_host, Load(level));
}

Routine ThumbCacheModel::StartQueuedLoads() {
  while (!_queued.empty()) {
    co_await NextFrame();
    // As many as there is room for, so that a screenful of covers comes together rather than one a frame.
    for (; !_queued.empty() && _running < kMaxLoad; _queued.pop_back()) Start(_queued.back());
  }
}

Routine ThumbCacheModel::Load(int level) {
  const std::string name = fmt::format("thumb_level{}", level);
  const bool isLocal = abVersionModel->fetchWay(name) == FetchWay::Local;
  const std::string& folder = isLocal ? configModel->LocalAssetBundlePath : configModel->SongHost;
  const BundleSource source{folder + "/" + name, abVersionModel->AbVersion(name), isLocal};
  BundleFetch fetch;
  // A bundle at hand is read at once and its cover decoded while this frame is drawn. The load still ends on the
  // next frame, and counts against the limit until then.
  if (fetch.ReadStored(source)) DecodeAhead(*fetch.bundle, level);
  co_await fetch.Run(source);

  --_running;
  if (fetch.bundle) co_return OnLoaded(level, fetch.bundle);
  _requests[level].isLoading = false;
  LogError("Callback Failed. \nMethod: ThumbCacheModel:LoadAssetBundle, key = {}", level);
  loadFailed.Dispatch(level);
}

void ThumbCacheModel::DecodeAhead(AssetBundle& bundle, int level) {
  if (const SpritePtr cover = bundle.LoadAsset<Sprite>(AssetBundleModel::ThumbName(level)))
    cover->texture->DecodeAhead();
}

void ThumbCacheModel::OnLoaded(int level, const AssetBundlePtr& bundle) {
  if (const auto evicted = _cache.AddAndReturn(level, bundle, true)) evicted->second->Unload(false);
  const Request request = std::move(_requests.extract(level).mapped());
  Contain([&] { Notify(request.first, level, bundle); });
  for (const Callback& callBack : request.waiting) Contain([&] { Notify(callBack, level, bundle); });
}

}  // namespace marvolune
