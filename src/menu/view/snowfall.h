#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// Snow that drifts down over the menu's background in the holidays. It moves the flakes below it, each at its own
// pace and sway, and lets each that leaves the foot come in again at the top.
class Snowfall : public Component {
 public:
  static constexpr int kFlakes = 36;

 private:
  struct Flake {
    Ref<RectTransform> rect;
    float x = 0, y = 0;  // from the bottom left, as parts of the area
    float fall = 0;      // parts of the area's height a second
    float sway = 0;      // canvas units
    float phase = 0;
  };

  void OnReady() override;
  void Update() override;

  std::vector<Flake> _flakes;
  double _seconds = 0;
};

// The backgrounds of the season and the plain one (`PrefabsPaths::BGEffectOf`).
Node ChristmasBGEffectTemplate();
Node NormalBGEffectTemplate();

}  // namespace marvolune
