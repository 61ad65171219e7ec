#include "support/popup_test.h"

#include <cstdlib>

#include "catalogue/item_signals.h"
#include "catalogue/views/bindings.h"
#include "data/save/save_signals.h"
#include "kit/kit.h"
#include "popups/bindings.h"

namespace marvolune {
namespace {

class StageContext : public Context {
  void MapBindings() override {
    BindMenuPopups(*this);
    BindCatalogueViews(*this);  // the song items that popups show
    BindMenuCatalogueViews(*this);
    // The menu's own, which a song of the notice board and a share of the records board raise.
    BindLocalSignals<NoticeCLoseSignal, ReCheckShareRDSignal>();
  }
};

class StageBootstrap : public ContextView {
  void OnAwake() override { StartContext<StageContext>(); }
};

}  // namespace

void PopupTest::OpenStage() {
  driver.reset();
  driver.emplace(*host);
  canvas = kit::Screen("Stage", {kit::Backdrop()}).With<StageBootstrap>().Instantiate()->Get<Canvas>();
}

void PopupTest::Picture(const std::string& name) {
  if (const char* folder = std::getenv("MARVOLUNE_PICTURES"))
    driver->Shot(std::filesystem::path(folder) / (name + ".png"));
}

void PopupTest::TearDown() {
  driver.reset();
  GameTest::TearDown();
}

}  // namespace marvolune
