#pragma once

#include <deque>
#include <vector>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace marvolune {

// The hearts that float up over the live stream of a story level: eleven that take turns.
class HeartFloat : public Component {
 public:
  static constexpr int kCopies = 10;
  static constexpr float startSize = 0.8f;

  // Makes the hearts from the child "Heart".
  BINDER_INJECT void InitHeartPool();
  // Sends one heart up, if one is free.
  void PushHeart();
  // Every heart is free again: those in flight land at once.
  void RefreshHeartPool();

  BIND_VIEW("Heart") Ref<Object> _heartOri;
  std::deque<Ref<Object>> heartPool;
  std::vector<Ref<Object>> heartList;

 private:
  Routine Fly(Ref<Object> heart);
};

}  // namespace marvolune
