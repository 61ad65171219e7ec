#pragma once

#include <type_traits>

#include "drive/driver.h"
#include "engine/ui/canvas.h"
#include "popups/framework/pop_model.h"
#include "support/game_test.h"

namespace marvolune {

// The real game with an empty scene in place of the menu, on which the general popups can be opened and driven.
class PopupTest : public GameTest {
 protected:
  // Call it after booting.
  void OpenStage();
  // Each returns once the popup has eased in.
  template <class Extra>
  void Open(const PopPath<Extra>& path, std::type_identity_t<Extra> extra, PopCaching caching = PopCaching::DontCache) {
    Get<PopSignal>().Open(path, canvas, std::move(extra), caching);
    RunFor(kEaseInSeconds);
  }
  template <class Extra>
  void Open(const PopPath<Extra>& path, PopCaching caching = PopCaching::DontCache) {
    Get<PopSignal>().Open(path, canvas, caching);
    RunFor(kEaseInSeconds);
  }
  // Leaves a picture in the folder that MARVOLUNE_PICTURES names, if it is set.
  void Picture(const std::string& name);

  void TearDown() override;

  static constexpr double kEaseInSeconds = 0.5;
  Ref<Canvas> canvas;
  std::optional<drive::Driver> driver;
};

}  // namespace marvolune
