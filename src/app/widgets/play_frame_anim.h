#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace engine {
class Image;
}

namespace marvolune {

// Plays a row of sprites on an image, a frame at a time, as a flip book does.
class PlayFrameAnim : public Component {
 public:
  // Set before the object first runs; the frames' pace and count are taken then.
  float animSpeed = 10;  // frames a second
  bool isLoop = false;   // otherwise it stops on the last frame
  // The image that shows the frames: that of this object, unless another is given.
  Ref<Image> animRenderer;
  std::vector<SpritePtr> SpriteArray;

  // Back to the first frame, which shows at once.
  void ResetData();

  void CopyFrom(const PlayFrameAnim& source, const CopyMap& copies);

 private:
  void Start() override;
  void Update() override;
  void ShowFrame();

  float _animTimeInterval = 0;  // seconds
  int _frameIndex = 0, _animLength = 0;
  float _animTimer = 0;  // seconds gathered towards the next frame
};

}  // namespace marvolune
