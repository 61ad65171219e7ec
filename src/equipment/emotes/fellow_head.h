#pragma once

#include <string>

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// A speech bubble with an emote, which stays over the runner's head.
class FellowHead : public Component {
 public:
  // An id without a picture shows nothing.
  void SetMemeImage(const std::string& id);
  // Call it every frame.
  void UpdateMeme(Ref<Object> head);

  Vec3 offsetVec{0.25f, 0.3f, 0};  // from the head to the bubble's tip, in the world
};

// "MemePanel". It pops up whenever it is shown.
Node MemePanelTemplate();

}  // namespace marvolune
