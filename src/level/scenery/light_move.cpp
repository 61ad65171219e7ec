/*
 * Builds two rows of lights and streams them towards the runner in a loop. SetPos moves the parent
 * object while Step moves the lights in local space, so the ride and the stream do not disturb
 * each other. Start fills the lists and the loop's ends before Update uses them.
 */
#include "level/scenery/light_move.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "level/scenery/scenery_measures.h"

namespace marvolune {

void LightMove::CopyFrom(const LightMove& source, const CopyMap&) {
  rightLightOri = source.rightLightOri;
  leftLightOri = source.leftLightOri;
  Speed = source.Speed;
  rightOriPos = source.rightOriPos;
  leftOriPos = source.leftOriPos;
}

void LightMove::SetPos(Vec3 position) {
  const Vec3 here = object.Position();
  object.SetPosition({here.x, here.y, position.z + scenery::kLightRowAhead});
}

void LightMove::Start() {
  const Ref<Object> self = &object;
  for (int i = 0; i < kLightCount; ++i) {
    const Vec3 along{0, 0, kSpacing * static_cast<float>(i)};
    const Ref<Object> right = rightLightOri.Instantiate(self);
    right->name = Format("right_{0}", i);
    // With the default places the first light stands at z -75 and the tenth at -75 + 9 * 75 = 600.
    right->SetLocalPosition(rightOriPos + along);
    right->SetActive(true);
    rightList.push_back(right);
    const Ref<Object> left = leftLightOri.Instantiate(self);
    left->name = Format("left_{0}", i);
    left->SetLocalPosition(leftOriPos + along);
    left->SetActive(true);
    leftList.push_back(left);
  }
  // The rows are built in rising z, so the front and back of a list are the two ends of its loop.
  rightStartPos = rightList.front()->LocalPosition();
  leftStartPos = leftList.front()->LocalPosition();
  rightEndPos = rightList.back()->LocalPosition();
  leftEndPos = leftList.back()->LocalPosition();
}

void LightMove::Step(std::vector<Ref<Object>>& lights, Vec3 start, Vec3 end) {
  // The step is Speed times this share: at Speed 60 a frame of 1/120 second gives 0.5 and moves a
  // light 30 units. The clamp limits one frame to Speed units.
  const float share = Clamp01(Time::Delta() * Speed);
  for (const Ref<Object>& light : lights) {
    if (!light) continue;
    const Vec3 from = light->LocalPosition();
    Vec3 to = Mix(from, from + Vec3(0, 0, -Speed), share);
    // A light that passes the near end goes exactly to the far end, whatever its overshoot.
    if (to.z < start.z) to = end;
    light->SetLocalPosition(to);
  }
}

void LightMove::Update() {
  if (!isMove) return;
  Step(rightList, rightStartPos, rightEndPos);
  Step(leftList, leftStartPos, leftEndPos);
}

}  // namespace marvolune
