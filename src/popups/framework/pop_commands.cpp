/*
 * Serves requests for popups from parked instances or new ones, and destroys cached ones on
 * demand. One routine per request stays with its popup until that is inactive or gone, and reports
 * the open count at both ends. Both commands work on `PopCacheModel`, whose weak entries they
 * prune before locking them.
 */
#include "popups/framework/pop_commands.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace marvolune {

// An entry goes when its view has released the record or its object is gone. Emptied lists go too,
// so after this each list has a first element.
void PopCacheModel::Prune() {
  for (auto entry = PopCacheDictionary.begin(); entry != PopCacheDictionary.end();) {
    std::erase_if(entry->second, [](const std::weak_ptr<PopCache>& cache) {
      const std::shared_ptr<PopCache> alive = cache.lock();
      return !alive || !alive->PopObject;
    });
    entry = entry->second.empty() ? PopCacheDictionary.erase(entry) : std::next(entry);
  }
}

Routine PopCommand::Serve(PopModel request) {
  if (!request.canvas) throw std::invalid_argument("Canvas can not be null!");
  Ref<Object> popup = TakeParked(request);
  if (!popup) popup = Instantiate(request);
  const Ref<PopView> view = popup->Get<PopView>();
  // The record and canvas are set before `Show`, because `PostShow` reads them on a reused
  // instance.
  view->popCache->ExtraData = request.ExtraData;
  view->popCache->PopCanvas = request.canvas;
  popup->SetParent(request.canvas->object);
  opened->Dispatch(++cacheModel->openCount);

  while (view && !view->hasInit) co_await NextFrame();
  // One that closed itself while it initialised is parked by now.
  if (view && !view->popCache->Usable) view->Show();
  while (popup && popup->ActiveInHierarchy()) co_await NextFrame();
  closed->Dispatch(--cacheModel->openCount);
}

Ref<Object> PopCommand::TakeParked(const PopModel& request) {
  cacheModel->Prune();
  const auto found = cacheModel->PopCacheDictionary.find(request.Name);
  if (found == cacheModel->PopCacheDictionary.end()) return nullptr;
  for (const std::weak_ptr<PopCache>& entry : found->second) {
    const std::shared_ptr<PopCache> cache = entry.lock();
    // Claims the instance in the same step as the test: an open one yields false and is passed
    // over, a parked one is marked as taken.
    if (std::exchange(cache->Usable, false)) return cache->PopObject;
  }
  return nullptr;
}

Ref<Object> PopCommand::Instantiate(const PopModel& request) {
  // At the top level the view waits for its start, by when it has its argument and lies under the scene's context.
  const Ref<Object> popup = Resources::Instantiate(request.Name);
  const std::shared_ptr<PopCache> cache = popup->Get<PopView>()->popCache;
  cache->DontCache = request.DontCache;
  cache->ParkUnder = contextView;
  // An instance that is not cached is never listed, so neither `TakeParked` nor
  // `DestoryPopCommand` can find it.
  if (!request.DontCache) cacheModel->PopCacheDictionary[request.Name].push_back(cache);
  return popup;
}

void DestoryPopCommand::Execute(const std::string& path) {
  Log("qwv   DestoryPopCommand   {}", path);
  const auto destroy = [](PopCache& cache) {
    if (cache.PopObject) cache.PopObject->Destroy();
    cache.Usable = false;  // it exists until the end of the frame, and must not be handed out meanwhile
  };

  cacheModel->Prune();
  auto& dictionary = cacheModel->PopCacheDictionary;
  if (path == DestoryPopSignal::kAll) {
    // The dictionary is emptied before the first popup is destroyed, and the loop runs over the
    // old contents.
    for (const auto& [name, caches] : std::exchange(dictionary, {})) {
      for (const auto& cache : caches) destroy(*cache.lock());
    }
  } else if (const auto found = dictionary.find(path); found != dictionary.end()) {
    // The oldest instance goes, whether open or parked; a list left empty is dropped by the next
    // `Prune`.
    destroy(*found->second.front().lock());
    found->second.erase(found->second.begin());
  }
}

}  // namespace marvolune
