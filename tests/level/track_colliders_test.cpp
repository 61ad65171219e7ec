#include "engine/physics/box_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "level/track/parkour_view.h"
#include "level/track/track_measures.h"
#include "level/track/track_templates.h"
#include "support/engine_test.h"

namespace marvolune {
namespace {

// What the runner's blade meets when it sweeps along the track: the templates' own colliders, in place.
class TrackCollidersTest : public EngineTest {
 protected:
  void SetUp() override {
    runner = Node("runner")
                 .At(track::kStart)
                 .With<BoxCollider>([](BoxCollider& box) {
                   box.centre = track::kRunnerBox.centre;
                   box.size = track::kRunnerBox.size;
                 })
                 .Instantiate()
                 ->Add<ContactSensor>();
    runner->Listen(runner->contactBegan, [this](Ref<BoxCollider> other) {
      // A sting's collider is on its child "Cube".
      const Object& object = other->object.name == "Cube" ? *other->object.Parent() : other->object;
      touched.push_back(object.name + "@" + std::to_string(static_cast<int>(object.Position().z)));
    });
  }
  static Ref<Object> Place(const Node& made, int lane, float z) {
    const Ref<Object> object = made.Instantiate();
    object->SetPosition({static_cast<float>(lane), track::kObjectY, z});
    return object;
  }
  void SweepTo(float x, float z) { runner->SweepTo({x, track::kStart.y, z}); }

  Ref<ContactSensor> runner;
  std::vector<std::string> touched;
};

TEST_F(TrackCollidersTest, ALongStepMeetsWhatIsInItsLaneInOrderAndSparesTheNeighbours) {
  Place(CubeTemplate().Named("cube"), 0, 40);
  Place(JiucaiTemplate().Named("gem"), 0, 25);
  Place(StingTemplate().Named("sting"), 0, 55);
  for (int lane : {-1, 1}) {
    Place(CubeTemplate().Named("beside"), lane, 30);
    Place(StingTemplate().Named("beside"), lane, 35);
  }
  // A slow frame carries the runner 60 units at once.
  SweepTo(0, 70);
  EXPECT_EQ(touched, (std::vector<std::string>{"gem@25", "cube@40", "sting@55"}));
}

// What the whole of a template shows, in its own space, its halves and far models left out.
Bounds Extent(const Node& made) {
  const Ref<Object> object = made.Instantiate();
  Bounds all{Vec3(1e9f), Vec3(-1e9f)};
  for (const Ref<MeshRenderer>& shown : object->GetAllBelow<MeshRenderer>()) {
    if (!shown->object.ActiveInHierarchy() || shown->object.name.starts_with("box_")) continue;
    const Vec3 offset = shown->object.Position() - object->Position();
    all.min = glm::min(all.min, shown->mesh->bounds.min + offset);
    all.max = glm::max(all.max, shown->mesh->bounds.max + offset);
  }
  return all;
}

// The sting, the one thing that kills, towers over the cubes and gems at a glance, while across it stays within a
// spike of its lane; and it never sinks into the road.
TEST_F(TrackCollidersTest, AStingTowersOverTheTargetsAndKeepsToItsLane) {
  const Bounds sting = Extent(StingTemplate()), cube = Extent(CubeTemplate()), gem = Extent(JiucaiTemplate());
  EXPECT_GT(sting.Size().y, 2 * std::max(cube.Size().y, gem.Size().y));
  EXPECT_LT(sting.Size().x, 2.0f) << "a lane is one unit wide";
  EXPECT_GE(sting.min.y, track::kRoadY - track::kObjectY - 0.05f) << "the ring lies on the road";
}

// Far down the track a target shows a lighter model in its place: it must stand where the near one does and be as
// large, or it would jump as it comes near.
TEST_F(TrackCollidersTest, FarModelsAreLighterAndCoverWhatTheNearOnesDo) {
  const std::pair<const char*, Node> templates[] = {
      {"cube", CubeTemplate()}, {"gem", JiucaiTemplate()}, {"sting", StingTemplate()}};
  int withFar = 0;
  for (const auto& [name, made] : templates) {
    for (const Ref<MeshRenderer>& shown : made.Instantiate()->GetAllBelow<MeshRenderer>()) {
      if (!shown->farMesh) continue;
      ++withFar;
      const Mesh &near = *shown->mesh, &far = *shown->farMesh;
      const std::string part = std::string(name) + "/" + shown->object.name;
      EXPECT_LE(far.indices.size() * 4, near.indices.size() * 3) << part;
      const float tolerance = 0.1f * glm::length(near.bounds.Size());
      EXPECT_LE(glm::distance(far.bounds.min, near.bounds.min), tolerance) << part;
      EXPECT_LE(glm::distance(far.bounds.max, near.bounds.max), tolerance) << part;
    }
  }
  EXPECT_EQ(withFar, 2) << "the cube and the gem";
}

TEST_F(TrackCollidersTest, PassingTheFinishCountsAsTouchingItOnce) {
  const Ref<Object> track = TrackTemplate().Instantiate();
  const Ref<Object> end = track->Find("endentity");
  end->SetActive(true);
  end->SetPosition({0, track::kObjectY, 200});
  SweepTo(0, 150);
  EXPECT_TRUE(touched.empty());
  // However far one frame leaps, it lands inside the finish.
  SweepTo(0, 900);
  SweepTo(0, 901);
  Frames(3);
  EXPECT_EQ(touched, (std::vector<std::string>{"endentity@200"}));
}

}  // namespace
}  // namespace marvolune

namespace marvolune {
namespace {

TEST(TrackLasersTest, ALaserShakesWhenTheRunnerLandsInItsOuterLane) {
  using Side = TrackLasers::Side;
  constexpr float kOffset = 0.4f;
  struct Case {
    float x, lastX;
    Side side;
  };
  for (const Case& move : {Case{2, 1.5f, Side::Right}, Case{2, 1.7f, Side::None}, Case{2, 2, Side::None},
                           Case{-1.95f, -1, Side::Left}, Case{1, 2, Side::None}, Case{0, -2, Side::None}}) {
    EXPECT_EQ(TrackLasers::LandingSide(move.x, move.lastX, kOffset), move.side) << move.lastX << " to " << move.x;
  }
}

}  // namespace
}  // namespace marvolune
