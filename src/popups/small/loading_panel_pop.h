#pragma once

#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_signals.h"
#include "popups/framework/pop_view.h"

namespace marvolune {

// Blocks the screen while a purchase runs, and gives up waiting after half a minute.
class LoadingPanelPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::LoadingPanelPop;

  void Init() override;
  void ClosePanel();
};

class LoadingPanelPopMediator : public Mediator<LoadingPanelPopView> {
  void OnRegister() override;
  void ClosePanel();

  Inject<CloseLoadingPanelPopSignal> closeSignal;
};

Node LoadingPanelPopTemplate();

}  // namespace marvolune
