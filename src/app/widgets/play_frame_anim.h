#pragma once

#include <vector>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "kit/prelude.h"

namespace marvolune {

// Flips an image through a list of sprites, never by more than one in a frame.
class PlayFrameAnim : public Component {
 public:
  float animSpeed = 10;  // sprites a second
  bool isLoop = false;
  Ref<Image> animRenderer;
  std::vector<SpritePtr> SpriteArray;

  void ResetData() {
    _animTimer = 0;
    Show(0);
  }

  void CopyFrom(const PlayFrameAnim& source, const CopyMap& copies) {
    animSpeed = source.animSpeed;
    isLoop = source.isLoop;
    animRenderer = copies(source.animRenderer);
    SpriteArray = source.SpriteArray;
  }

 private:
  void Update() override {
    const float interval = 1 / animSpeed;
    _animTimer += Time::Delta();
    if (_animTimer <= interval) return;
    _animTimer -= interval;
    Show(isLoop && _frameIndex + 1 >= SpriteArray.size() ? 0 : _frameIndex + 1);
  }

  void Show(size_t index) {
    _frameIndex = index;
    if (index < SpriteArray.size()) animRenderer->sprite = SpriteArray[index];
  }

  size_t _frameIndex = 0;
  float _animTimer = 0;
};

}  // namespace marvolune
