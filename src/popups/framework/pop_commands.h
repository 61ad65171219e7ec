#pragma once

#include <map>
#include <vector>

#include "engine/inject/command.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_view.h"

namespace marvolune {

// The instances that are kept for reuse, by template path and oldest first. Each popup's view owns its own entry, so
// that one destroyed in any way (with its canvas, say) holds nothing here: not even the record it was opened with.
struct PopCacheModel {
  std::map<std::string, std::vector<std::weak_ptr<PopCache>>> PopCacheDictionary;
  // The requests served and not yet seen off, whatever their scene: one opened from another counts as well.
  int openCount = 0;

  // Forgets the instances that have gone.
  void Prune();
};

// Serves one request at once, whatever else is open, and sees its popup off again.
class PopCommand : public Command {
 public:
  void Execute(const PopModel& request) { StartRoutine(Serve(request)); }

 private:
  Routine Serve(PopModel request);
  Ref<Object> TakeParked(const PopModel& request);
  Ref<Object> Instantiate(const PopModel& request);

  Inject<PopCacheModel> cacheModel;
  Inject<PopOpenedSignal> opened;
  Inject<PopClosedSignal> closed;
};

class DestoryPopCommand : public Command {
 public:
  void Execute(const std::string& path);

 private:
  Inject<PopCacheModel> cacheModel;
};

}  // namespace marvolune
