/*
 * Merges requests for the same cover into one load: the first request for a level starts it, later
 * ones only join the list, and Deliver answers them all.
 */
#include "app/facade/level_previews.h"

#include "data/loading/thumb_cache_model.h"
#include "engine/core/log.h"

namespace marvolune {

void LevelPreviews::Request(int level, IDataModel::PreviewAction action) {
  const auto [entry, isFirst] = _waiting.try_emplace(level);
  entry->second.push_back(std::move(action));
  if (!isFirst) return;
  // Connected before the load starts, so a failure reported during the call below is heard too.
  Listen(thumbCache->loadFailed, &LevelPreviews::OnLoadFailed);
  thumbCache->LoadThumb(*this, level, Bind(&LevelPreviews::Deliver, level));
}

void LevelPreviews::Deliver(int level, const std::shared_ptr<Sprite>& cover) {
  // Taken out before the actions run, so one that asks for the same level again starts a new load
  // instead of growing the list being walked. No entry is left after Clear, and a late cover is
  // then dropped.
  const auto entry = _waiting.extract(level);
  if (!entry) return;
  for (const IDataModel::PreviewAction& action : entry.mapped()) Contain([&] { Notify(action, cover, level); });
}

}  // namespace marvolune
