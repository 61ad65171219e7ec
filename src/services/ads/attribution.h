#pragma once

#include "app/util/singleton.h"
#include "data/config/prefabs_paths.h"
#include "engine/inject/view.h"
#include "platform/analytics/analytics.h"

namespace marvolune {

struct ApplicationPauseSignal;

constexpr const char* kAttributionPath = PrefabsPaths::Attribution;

// Whether the service that tells which campaign brought the player has been started. That happens once a launch.
class IAttributionModel {
 public:
  virtual ~IAttributionModel() = default;
  virtual void InstantiateAttribution() = 0;
  bool AttributionInitializeComplete = false;
};

class AttributionModel final : public IAttributionModel {
 public:
  void InstantiateAttribution() override;
};

class AttributionView : public View {
 public:
  void Init();
};

class AttributionMediator : public Mediator<AttributionView> {
  void OnRegister() override { view->Init(); }
};

// Connects the service at start and on every return to the foreground, and keeps its answer as user properties.
class AttributionController : public DontDestroySingleton<AttributionController> {
 public:
  void AttributionConnect();
  void OnGetAttributionInfo(const platform::TextMap& info);

 private:
  void OnAwake() override;
  void Start() override;
  void OnApplicationPause(bool paused);

  Inject<ApplicationPauseSignal> pauseSignal;
};

}  // namespace marvolune
