#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/loading/asset_loader.h"

namespace marvolune {

struct LoadTask {
  // Counts the task as ended, and then tells its caller.
  void End(bool hasSucceeded, const Action& success, const Action& failure);

  float progress = 0;
  std::optional<bool> succeeded;
};
using LoadTaskPtr = std::shared_ptr<LoadTask>;

// Tasks that start together as routines of one host, and end with it. A batch is loaded once, and may then be dropped.
class LoadBatch {
 public:
  explicit LoadBatch(Owner& host) : _host(host) {}

  // Reports the tasks' mean progress every frame. Once all have ended it calls `success` or, if any failed, `error`,
  // and then `complete`; with no task that happens at once. Each callback may be absent.
  void Load(ProgressAction progress, Action success, Action error, Action complete);

 protected:
  // The routine gets its `LoadTask` and then the arguments. It must end the task.
  template <class Function, class... Args>
  void Add(Function routine, Args... args) {
    if (!_host) throw std::logic_error("Call LoadMulti method first!");
    _routines.push_back(routine(_tasks.emplace_back(std::make_shared<LoadTask>()), std::move(args)...));
  }

 private:
  Ref<Owner> _host;
  std::vector<LoadTaskPtr> _tasks;
  std::vector<Routine> _routines;
};

}  // namespace marvolune
