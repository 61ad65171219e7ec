#pragma once

#include <vector>

#include "app/util/singleton.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace marvolune {

// Two rows of ten lights that stream past on both sides of the track, 75 units apart, in an endless loop.
class LightMove : public Singleton<LightMove> {
 public:
  static constexpr int kLightCount = 10;
  static constexpr float kSpacing = 75;

  // Rides along with the runner, a little ahead.
  void SetPos(Vec3 position);
  void CopyFrom(const LightMove& source, const CopyMap&);

  Node rightLightOri{"RightLight"}, leftLightOri{"LeftLight"};
  float Speed = 60;
  Vec3 rightOriPos{33, 8.8f, -75}, leftOriPos{-43, 8.8f, -75};
  std::vector<Ref<Object>> rightList, leftList;
  Vec3 rightStartPos{0}, leftStartPos{0}, rightEndPos{0}, leftEndPos{0};
  bool isMove = false;

 private:
  void Start() override;
  void Update() override;
  void Step(std::vector<Ref<Object>>& lights, Vec3 start, Vec3 end);
};

}  // namespace marvolune
