#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "kit/prelude.h"

namespace marvolune {

enum class ServiceMode { Ok, Fail, Cancel, Hang };

// The base of a local service that stands in for an outside one. Like that one it answers on a later frame; while it
// hangs, its answers wait.
template <class Interface>
class StandIn : public Interface {
 public:
  void Poll(double) override {
    if (mode == ServiceMode::Hang) return;
    for (const auto& answer : std::exchange(_answers, {})) Contain(answer);
  }

  bool SetMode(std::string_view name) override {
    using enum ServiceMode;
    for (const auto& [known, value] : {std::pair{"ok", Ok}, {"fail", Fail}, {"cancel", Cancel}, {"hang", Hang}}) {
      if (name != known) continue;
      mode = value;
      return true;
    }
    return false;
  }

 protected:
  // The answer ends with the service, and so may capture `this`.
  void Later(std::function<void()> answer) { _answers.push_back(std::move(answer)); }
  bool Works() const { return mode == ServiceMode::Ok; }

  ServiceMode mode = ServiceMode::Ok;

 private:
  std::vector<std::function<void()>> _answers;
};

}  // namespace marvolune
