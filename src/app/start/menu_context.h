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

// For the root context: the menu's signals that cells, pages and services share.
void BindMenuShared(Context& context);
// For a run: the menu's signals that its popups and cells use in either scene.
void BindMenuAndGameSignals(Context& context);
// "MenuScene", and the templates of all that is in it.
void AddMenuTemplates();

}  // namespace marvolune
