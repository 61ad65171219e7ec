/*
 * Presses lanes in a small scene and checks that the lane's halo and key answer. A context on the
 * scene's root binds the pointer signals and pairs track and key views with their mediators. The
 * test calls a track view's pointer methods as the input system would, the signals carry the
 * lane's number, and the result is read from the halo object and the key's animator.
 */
#include "level/player/lane_input.h"

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/inject/context.h"
#include "engine/render/particle_system.h"
#include "level/level_signals.h"
#include "support/engine_test.h"

namespace marvolune {
namespace {

struct LaneContext : Context {
  void MapBindings() override {
    BindLocalSignals<InputPointerDownSignal, InputPointerUpSignal, InputPointerExitSignal, InputPointerEnterSignal,
                     DispatchPointerEnterToDownSignal, OutputPointerDownSignal, OutputPointerHoldingDownSignal,
                     OutputPointerHoldingReleaseSignal>();
    BindMediator<TrackView, TrackMediator>();
    BindMediator<KeyView, KeyMediator>();
  }
};

struct LaneBootstrap : ContextView {
  void OnAwake() override { StartContext<LaneContext>(); }
};

// A key sinks while its flag is up.
std::shared_ptr<const AnimatorController> KeyController() {
  AnimatorController::Layer layer{"Base"};
  layer.states = {AnimationClip{"Up", 0.1f, true}, AnimationClip{"Down", 0.1f, true}};
  // The state names are what `KeyState` returns, so the tests depend on "Up" and "Down" as written
  // here.
  layer.transitions = {{"Up", "Down", "HitPointerDown"}, {"Down", "Up", "HitPointerUp"}};
  return std::make_shared<const AnimatorController>(AnimatorController{{layer}});
}

Node Lanes(int count) {
  Node lanes("Lanes");
  for (int i = 0; i < count; ++i) {
    const std::string index = std::to_string(i);
    // The halo starts inactive, so that an active one can only come from a press. No `TrackView`
    // is added here; `Track` finds one because it is put on the lane while the scene is set up.
    lanes.Add(Node("Track" + index, {Node("TrackHalo").Inactive()}));
    lanes.Add(Node("Key" + index, {Node("pCylinder6").With<Animator>([](Animator& animator) {
                                     animator.SetController(KeyController());
                                   }),
                                   Node("HitPs").With<ParticleSystem>(), Node("LongPressPs").With<ParticleSystem>()}));
  }
  return Node("Scene", {lanes.With<GameRunningView>()}).With<LaneBootstrap>();
}

class LaneInputTest : public EngineTest {
 protected:
  LaneInputTest() {
    scene = Lanes(3).Instantiate();
    // The count must match the lanes built above, and the context has to exist by now, which
    // instantiating the scene's root sees to.
    scene->GetBelow<GameRunningView>()->Init(3);
    Frames(2);
  }

  bool HaloOn(int lane) const {
    return scene->FindBelow("Track" + std::to_string(lane))->Find("TrackHalo")->ActiveSelf();
  }
  std::string KeyState(int lane) const {
    return std::string(scene->FindBelow("Key" + std::to_string(lane))->GetBelow<Animator>()->State());
  }
  TrackView& Track(int lane) const { return *scene->FindBelow("Track" + std::to_string(lane))->Get<TrackView>(); }

  Ref<Object> scene;
};

TEST_F(LaneInputTest, APressLightsItsOwnLaneAndSinksItsOwnKey) {
  Track(2).OnPointerDown({});
  // The animator needs frames to take its transition, so the key is read only after them.
  Frames(2);
  EXPECT_TRUE(HaloOn(2));
  EXPECT_FALSE(HaloOn(0) || HaloOn(1));
  EXPECT_EQ(KeyState(2), "Down");
  EXPECT_EQ(KeyState(1), "Up");

  Track(2).OnPointerUp({});
  Frames(2);
  EXPECT_FALSE(HaloOn(2));
  EXPECT_EQ(KeyState(2), "Up");
}

TEST_F(LaneInputTest, AFingerThatSlidesInPressesOnlyWhenAskedTo) {
  Track(1).OnPointerDown({});
  PointerEvent slide;
  // The finger went down on lane 1, which makes its arrival on lane 2 a slide and not a press.
  slide.pressed = scene->FindBelow("Track1");
  Track(2).OnPointerEnter(slide);
  EXPECT_FALSE(HaloOn(2));
  // The signal carries the lane, and the halo is checked without a frame in between: the press
  // takes effect within the dispatch.
  Context::Above(*scene)->Get<DispatchPointerEnterToDownSignal>().Dispatch(2);
  EXPECT_TRUE(HaloOn(2));
}

}  // namespace
}  // namespace marvolune
