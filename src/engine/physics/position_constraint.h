#pragma once

#include "engine/scene/object.h"

namespace engine {

// Keeps its object at a fixed offset from another, for as long as that one exists.
class PositionConstraint : public Component {
 public:
  Ref<Object> source;
  Vec3 offset{0};

 private:
  void LateUpdate() override {
    if (source) object.SetPosition(source->Position() + offset);
  }
};

}  // namespace engine
