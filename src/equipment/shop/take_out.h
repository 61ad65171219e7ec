#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

class PlayFrameAnim;
struct CameraData;

// A newly equipped weapon is drawn: a hand reaches for the preview, a burst flashes where it grips, the weapon is
// pulled away with the hand and springs back into its place. It lies over the preview picture, which it moves.
class TakeOut : public Component {
 public:
  // The hand reaches its grip, the burst lasts, and the picture rests away before it springs back; in seconds.
  static constexpr float kHandSeconds = 0.1f, kBurstSeconds = 0.3f, kAwaySeconds = 0.6f;

  BINDER_INJECT void Init();
  // Puts the model back in its show pose first, undoing the player's turning. Nothing plays without a model.
  void Play(Ref<Object> model, const CameraData& item);
  bool Playing() const { return _playing; }

 protected:
  // A page hidden on the way ends the play: the hand goes and the picture is back in its place for the next.
  void OnDisable() override;

 private:
  Routine Run();
  void Rest();

  bool _playing = false;
  Vec2 _pictureHome{};  // the picture's anchored position, where it rests between plays

  BIND_VIEW("WeaponHandImage") Ref<Object> _hand;
  BIND_VIEW("HandStartPos") Ref<Object> _handStart;
  BIND_VIEW("HandEndPos") Ref<Object> _handEnd;
  BIND_VIEW("WeaponStartPos") Ref<Object> _pictureStart;
  BIND_VIEW("WeaponEndPos") Ref<Object> _pictureEnd;
  BIND_VIEW("TakeOutWeaponAnim") Ref<PlayFrameAnim> _burst;
  BIND_VIEW("BoomAnimPos") Ref<Object> _burstMark;
};

// Over a preview picture of the given side, in canvas units.
Node TakeOutTemplate(float pictureSide);

}  // namespace marvolune
