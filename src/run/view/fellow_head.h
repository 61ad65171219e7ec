#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"
#include "level/level_signals.h"

namespace engine {
class Image;
}

namespace marvolune {

// The bubble that keeps an emote over the runner's head. It stands on "MemePanel", whose "Parent/MemeImage" shows
// the emote; the run moves it to the head's place on the screen each frame while it shows.
class FellowHead : public Component, public IHeadFollower {
 public:
  // Above the head, in world units.
  Vec3 offsetVec{0, 0.08f, 0};

  void UpdateMeme(const Object& head) override;
  // An empty id, or one without a picture, shows no bubble.
  void SetMemeImage(const std::string& id);
  // The bubble pops up, or goes.
  void PlayAnim();
  void PlayHideAim();

  void CopyFrom(const FellowHead& source, const CopyMap&) { offsetVec = source.offsetVec; }

 private:
  // On first use: the panel stays inactive, and so asleep, until an emote shows, and its picture is set before that.
  BINDER_INJECT void Bind();

  BIND_VIEW("MemeImage") Ref<Image> _memeImage;
  bool _acive = true;
};

// "MemePanel", over the run's screen.
Node MemePanelTemplate();

}  // namespace marvolune
