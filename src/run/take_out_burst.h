#pragma once

#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// A short flash drawn frame by frame: each child of its object is one frame, shown in turn, once. The last frame stays
// until someone hides the object.
class FrameBurst : public Component {
 public:
  float framesPerSecond = 20;

  // From the first frame again.
  void Restart();
  bool Playing() const { return _frame + 1 < object.ChildCount(); }

  void CopyFrom(const FrameBurst& source, const CopyMap&) { framesPerSecond = source.framesPerSecond; }

 private:
  void Update() override;
  void Show(int frame);

  int _frame = 0;
  float _seconds = 0;  // into the frame shown
};

// The spark that flies where a hand takes hold of a weapon, at the centre of `name`: a hot core, a ring running
// outwards and sparks thrown clear, fading over its frames.
Node TakeOutBurst(std::string name);

}  // namespace marvolune
