#pragma once

#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "kit/prelude.h"

namespace marvolune {

// The hearts that float up over the live stream of a story level: eleven that take turns.
class HeartFloat : public Component {
 public:
  static constexpr int kCopies = 10;
  static constexpr float startSize = 0.8f;

  // Makes the hearts from the child "Heart".
  void InitHeartPool();
  // Sends one heart up, if one is free.
  void PushHeart();
  // Every heart is free again, those in flight too.
  void RefreshHeartPool();

  Ref<Object> _heartOri;
  std::deque<Ref<Object>> heartPool;
  std::vector<Ref<Object>> heartList;

 private:
  Routine Fly(Ref<Object> heart);
};

// A number that rises from the same place for a moment each time it is shown.
class coinNumberEffect : public Component {
 public:
  static constexpr float kShowSeconds = 0.8f;

  float speed = 2;  // units a frame
  Vec3 position{0};

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  Routine HideLater();

  bool _started = false;
};

// Marks the place where a level's run begins.
class StartLevel : public Component {};

}  // namespace marvolune
