#pragma once

#include <map>
#include <vector>

#include "engine/inject/command.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_view.h"

namespace marvolune {

// The instances that are kept for reuse, by template path and oldest first.
struct PopCacheModel {
  std::map<std::string, std::vector<std::shared_ptr<PopCache>>> PopCacheDictionary;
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
