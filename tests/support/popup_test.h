#pragma once

#include <any>

#include "drive/driver.h"
#include "engine/ui/canvas.h"
#include "support/game_test.h"

namespace marvolune {

// The real game with an empty scene in place of the menu, on which the general popups can be opened and driven.
class PopupTest : public GameTest {
 protected:
  // Call it after booting.
  void OpenStage();
  // Returns once the popup has eased in.
  void Open(std::string path, std::any extraData = {}, bool dontCache = true);
  // Leaves a picture in the folder that MARVOLUNE_PICTURES names, if it is set.
  void Picture(const std::string& name);

  void TearDown() override;

  Ref<Canvas> canvas;
  std::optional<drive::Driver> driver;
};

}  // namespace marvolune
