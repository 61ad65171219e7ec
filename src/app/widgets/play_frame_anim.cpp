#include "app/widgets/play_frame_anim.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace marvolune {

void PlayFrameAnim::ResetData() {
  _frameIndex = 0;
  _animTimer = 0;
  ShowFrame();
}

void PlayFrameAnim::CopyFrom(const PlayFrameAnim& source, const CopyMap& copies) {
  animSpeed = source.animSpeed;
  isLoop = source.isLoop;
  animRenderer = copies(source.animRenderer);
  SpriteArray = source.SpriteArray;
}

void PlayFrameAnim::Start() {
  _animTimeInterval = 1 / animSpeed;
  _animLength = static_cast<int>(SpriteArray.size());
}

// However long a frame of the game, the animation moves on by one of its own at most, so that no frame goes unseen;
// the time of a stall is made up over the frames that follow.
void PlayFrameAnim::Update() {
  _animTimer += Time::Delta();
  if (_animTimer <= _animTimeInterval) return;
  _animTimer -= _animTimeInterval;
  if (_frameIndex >= _animLength) return;  // stopped on its last frame
  ++_frameIndex;
  if (isLoop && _frameIndex >= _animLength) _frameIndex = 0;
  ShowFrame();
}

void PlayFrameAnim::ShowFrame() {
  if (!animRenderer) animRenderer = object.Get<Image>();
  if (animRenderer && _frameIndex < static_cast<int>(SpriteArray.size())) {
    animRenderer->sprite = SpriteArray[_frameIndex];
  }
}

}  // namespace marvolune
