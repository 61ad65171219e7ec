/*
 * Holds, for each level, the actions waiting for its cover until the load ends. A failed load
 * answers them with a null cover.
 */
#pragma once

#include <map>

#include "app/state/data_model.h"
#include "engine/inject/inject.h"

namespace marvolune {

class ThumbCacheModel;

// Who is waiting for which song's cover.
class LevelPreviews : public Owner {
 public:
  void Request(int level, IDataModel::PreviewAction action);
  // Drops the actions without calling them, and doesn't stop loads already under way.
  void Clear() { _waiting.clear(); }

 private:
  void OnLoadFailed(int level) { Deliver(level, nullptr); }
  void Deliver(int level, const std::shared_ptr<Sprite>& cover);

  Inject<ThumbCacheModel> thumbCache;

  // An entry exists exactly while its level has actions waiting, which is how Request knows
  // whether to start a load.
  std::map<int, std::vector<IDataModel::PreviewAction>> _waiting;
};

}  // namespace marvolune
