#pragma once

#include "data/config/prefabs_paths.h"
#include "engine/inject/view.h"
#include "kit/prelude.h"

namespace platform {
struct Device;
}

namespace marvolune {

class IRunModel;
class IUsrDataModel;
struct PerformanceRunScoreSignal;
struct SyncUsrDataSignal;

bool IsHighEnd(const platform::Device& device);

// Shows nothing: it only brings its mediator.
class PerformanceRunScoreView : public View {
 public:
  static constexpr const char* kTemplate = PrefabsPaths::PerformanceRunScore;
};

// Chooses the render quality from the machine's figures, unless one is saved already.
class PerformanceRunScoreMediator : public Mediator<PerformanceRunScoreView> {
  void OnRegister() override;

  Inject<IRunModel> runModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<PerformanceRunScoreSignal> scored;
};

}  // namespace marvolune
