#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/service.h"

namespace platform {

// It changes only at the start of a frame.
struct TimeAnswer {
  bool isDone = false;
  bool success = false;
  int64_t millisecondsSince1900 = 0;  // UTC, at the frame on which the answer came.
};

// An SNTP client that always answers, even while a name lookup is stuck.
class NetworkTime : public Service {
 public:
  explicit NetworkTime(double abortSeconds = 2) : _abortSeconds(abortSeconds) {}

  // `server` is "host" or "host:port". An empty one fails on the next frame.
  std::shared_ptr<const TimeAnswer> Ask(const std::string& server);

  void Poll(double seconds) override;
  bool IsBusy() const override { return !_queries.empty(); }

 private:
  struct Query;

  double _abortSeconds;
  std::vector<std::shared_ptr<Query>> _queries;
};

}  // namespace platform
