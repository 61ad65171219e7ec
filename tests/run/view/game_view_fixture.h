#pragma once

#include <string>

#include "run/view/game_view.h"
#include "support/popup_test.h"

namespace marvolune {

// The run's screen on its own, over a lit track, driven call by call as the run would drive it.
class GameViewTest : public PopupTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A song as the catalogue would hand it over.
  static Level Song();
  // The first object of that name below the screen, or with "A/b" a child's child of it.
  Ref<Object> Find(std::string_view path) const;
  Vec2 AnchoredOf(std::string_view name) const;
  std::string TextOf(std::string_view name) const { return driver->TextOf(name); }
  bool Shown(std::string_view name) const;

  Ref<Object> backdrop;
  Ref<GameView> view;
};

}  // namespace marvolune
