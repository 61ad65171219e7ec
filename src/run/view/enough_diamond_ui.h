#pragma once

#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace marvolune {

// The result's hint that the player can afford a song box. Its owner wires its buttons.
class EnoughDiamondUI : public Component {
 public:
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
};

}  // namespace marvolune
