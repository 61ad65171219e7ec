#pragma once

#include "engine/inject/context.h"
#include "kit/prelude.h"

namespace marvolune {

// Wires all that exists only while the menu is shown.
class MenuContext : public Context {
  void MapBindings() override;
  void Launch() override;
};

class MenuBootstrap : public ContextView {
  void OnAwake() override { StartContext<MenuContext>(); }
};

// "MenuScene": the group that the menu's screen goes into, with what every scene has, under the menu's context.
void AddMenuScene();

}  // namespace marvolune
