#pragma once

#include "data/loading/load_batch.h"
#include "engine/scene/resources.h"

namespace marvolune {

// Loads several assets at once:
//
//   assetLoader->Multi(*this).InjectTask<Node>(path, onLoaded).InjectTask<AudioClip>(...).Load({}, onAll, onError, {});
class CombinedLoader : public LoadBatch {
 public:
  using LoadBatch::LoadBatch;

  // A resource, or an asset of `bundle` if that is still loaded.
  template <class T>
  CombinedLoader& InjectTask(std::string path, Loaded<T> success, Action failure = {}, AssetBundlePtr bundle = {},
                             int reTryTimes = 0) {
    const auto attempt = [path = std::move(path), success = std::move(success), bundle = std::move(bundle)] {
      const std::shared_ptr<T> asset = Find<T>(path, bundle);
      return asset ? Action(std::bind_front(success, asset)) : Action();
    };
    return InjectAttempts(attempt, std::move(failure), reTryTimes);
  }

 private:
  template <class T>
  static std::shared_ptr<T> Find(const std::string& path, [[maybe_unused]] const AssetBundlePtr& bundle) {
    if constexpr (std::is_same_v<T, TextAsset> || std::is_same_v<T, Sprite> || std::is_same_v<T, AudioClip>) {
      if (bundle && bundle->IsLoaded()) return bundle->LoadAsset<T>(path);
    }
    return Resources::Load<T>(path);
  }

  // An attempt gives the call that delivers its asset, or none.
  CombinedLoader& InjectAttempts(std::function<Action()> attempt, Action failure, int reTryTimes);
};

}  // namespace marvolune
