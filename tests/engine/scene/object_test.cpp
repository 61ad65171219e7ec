/*
 * Pins down the order and timing of object life: waking, frame steps, routines, destruction,
 * copying, placement, scene changes and resource loading. Probe components append "name:event " to
 * one shared Diary held by the engine, and a test drives frames by hand, then compares the whole
 * text, so a missing, extra or misplaced event fails it. Tests without a diary check query results
 * and positions directly.
 */
#include "engine/scene/object.h"

#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Diary {
  // Taking the text also empties it, so the next expectation covers only what happened since.
  static std::string Take() { return std::exchange(Engine::Get<Diary>().text, {}); }
  std::string text;
};

struct Probe : Component {
  void Note(std::string_view what) { Engine::Get<Diary>().text += fmt::format("{}:{} ", object.name, what); }
  void OnAwake() override { Note("awake"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("off"); }
  // The two words show whether the object still had a parent when it was told: children destroyed
  // along with their parent report "destroy", a root "destroy-top".
  void OnDestroy() override { Note(object.Parent() ? "destroy" : "destroy-top"); }
  Routine NoteNextFrame() {
    co_await NextFrame();
    Note("routine");
  }
};

struct Stepper : Probe {
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  Routine NoteAtEnd() {
    co_await EndOfFrame();
    Note("end");
  }
};

struct Pointer : Component {
  // The map turns a reference to something within the copied tree into its counterpart in the copy
  // and leaves other references as they are. The signal is left out, so listeners stay with the
  // source.
  void CopyFrom(const Pointer& source, const CopyMap& copies) {
    inside = copies(source.inside);
    outside = copies(source.outside);
  }
  Ref<Probe> inside;
  Ref<Object> outside;
  Signal<> pressed;
};

using ObjectTest = EngineTest;

TEST_F(ObjectTest, AFrameRunsItsStepsInOrder) {
  const auto stepper = Object::Create("a")->Add<Stepper>();
  // Started before the other routine yet noted after it, because the end of the frame comes after
  // the late update.
  stepper->StartRoutine(stepper->NoteAtEnd());
  stepper->StartRoutine(stepper->NoteNextFrame());
  // Destruction waits for the end of the frame, so every step still runs, and the second request
  // adds no second "off" or "destroy-top".
  stepper->object.Destroy();
  stepper->object.Destroy();
  Frames(1, 0.025);
  EXPECT_EQ(Diary::Take(), "a:awake a:start a:fixed a:update a:routine a:late a:end a:off a:destroy-top ");
  EXPECT_FALSE(stepper);
}

TEST_F(ObjectTest, OnlyActiveObjectsWakeAndOnlyTheyAreFoundSceneWide) {
  // The inactive b keeps c asleep although c itself is active, so only a wakes.
  const auto root = Node("a", {Node("b", {Node("c").With<Probe>().Tag("T")}).Inactive()}).With<Probe>().Instantiate();
  const auto hidden = root->Find("b/c");
  EXPECT_EQ(Diary::Take(), "a:awake ");
  EXPECT_TRUE(hidden->ActiveSelf() && !hidden->ActiveInHierarchy());
  // Lookups that start from a known object still reach inactive ones, unlike the scene-wide
  // searches below.
  EXPECT_EQ(root->GetBelow<Component>("c"), hidden->Get<Component>());
  EXPECT_FALSE(Object::FindWithTag("T") || Object::FindInScene("c"));

  // Leaving the inactive b for the active a wakes c at once, without a frame passing.
  hidden->SetParent(root);
  EXPECT_EQ(Diary::Take(), "c:awake ");
  EXPECT_EQ(Object::FindWithTag("T"), hidden);
  EXPECT_EQ(Object::FindInScene("a/c"), hidden);
  hidden->SetSiblingIndex(0);
  EXPECT_EQ(root->Find("b")->SiblingIndex(), 1);
}

TEST_F(ObjectTest, DeactivationEndsRoutinesButNotTimedCalls) {
  const auto root = Node("a", {Node("b").With<Probe>()}).Instantiate();
  const auto probe = root->GetBelow<Probe>();
  Frames(1);
  // Drops the waking and starting notes.
  Diary::Take();
  probe->StartRoutine(probe->NoteNextFrame());
  probe->CallAfter(0, [&] { probe->Note("call"); });
  root->SetActive(false);
  Frames(1);
  root->SetActive(true);
  Frames(1);
  // The timed call ran while the object was inactive. The routine never resumed, not even after
  // reactivation.
  EXPECT_EQ(Diary::Take(), "b:off b:call ");
}

TEST_F(ObjectTest, AComponentMayDestroyItsOwnParentInTheMiddleOfAStep) {
  struct Wrecker : Probe {
    void Update() override {
      // This destroys b and c while b's own update is still running. The note after it reads the
      // object's name, so component and object must both outlive the step, and c must be skipped:
      // it gets no update.
      object.Parent()->DestroyNow();
      Note("survived");
    }
  };
  const auto root = Node("a", {Node("b").With<Wrecker>(), Node("c").With<Stepper>()}).Instantiate();
  Frames(2);
  EXPECT_EQ(Diary::Take(), "b:awake c:awake b:start c:start b:off b:destroy c:off c:destroy b:survived ");
  EXPECT_FALSE(root);
}

TEST_F(ObjectTest, ACopyPointsIntoItselfAndHasNoListeners) {
  const auto outside = Object::Create("outside");
  const auto source = Node("a", {Node("b").With<Probe>().Size(30, 40)}).With<Pointer>().Instantiate();
  const auto pointer = source->Get<Pointer>();
  pointer->inside = source->GetBelow<Probe>();
  pointer->outside = outside;
  pointer->Listen(pointer->pressed, [] {});

  // Placing the copy under another parent makes its path differ from the source's, so the path
  // check proves that the reference was redirected.
  const auto copy = source->Clone(outside);
  EXPECT_EQ(copy->Get<Pointer>()->inside->object.Path(), "outside/a/b");
  EXPECT_EQ(copy->Get<Pointer>()->outside, outside);
  EXPECT_FALSE(copy->Get<Pointer>()->pressed.HasListeners());
  EXPECT_EQ(copy->Child(0).Rectangle().Size(), Vec2(30, 40));
}

TEST_F(ObjectTest, PlacesFollowTheParent) {
  const auto root = Node("a", {Node("b").At({0, 0, 1})}).At({10, 0, 0}).Rotated({0, 90, 0}).Scaled(2).Instantiate();
  const auto child = root->Find("b");
  // The child's offset of 1 along z doubles to 2, the quarter turn swings it onto x, and the
  // parent's 10 makes 12.
  EXPECT_LT(glm::distance(child->Position(), Vec3(12, 0, 0)), 1e-5f);
  root->SetLocalPosition({20, 0, 0});
  // Keeping the world placement bakes the parent's move and scale into the child: 20 + 2 = 22, at
  // scale 2.
  child->SetParent(nullptr, true);
  EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(22, 0, 0)), 1e-5f);
  EXPECT_EQ(child->LocalScale(), Vec3(2));
}

TEST_F(ObjectTest, RectanglesFollowTheirAnchors) {
  const auto root = Node("a", {Node("corner").Size(20, 10).Anchor(anchor::kTopRight, {-5, -5}),
                               Node("band").AlongBottom(10, {.left = 4, .right = 6, .bottom = 2})})
                        .Size(100, 100)
                        .Pivot(anchor::kBottomLeft)
                        .Instantiate();
  // Resizing after creation makes the children follow. The corner's top right lands at (195, 295),
  // so it begins at (175, 285), and the band is 200 - 4 - 6 = 190 wide.
  root->Rectangle().SetSize({200, 300});
  EXPECT_EQ(root->Child(0).Rectangle().WorldRect(), (Rect{{175, 285}, {20, 10}}));
  EXPECT_EQ(root->Child(1).Rectangle().WorldRect(), (Rect{{4, 2}, {190, 10}}));
  root->Child(0).SetLocalPosition({0, 0, 0});
  // Local zero is the parent's bottom left pivot, while the anchored position counts from its top
  // right, at (200, 300).
  EXPECT_EQ(root->Child(0).Rectangle().AnchoredPosition(), Vec2(-200, -300));
}

TEST_F(ObjectTest, ASceneHoldsUntilAllowedAndSparesWhatIsKept) {
  Scenes::Add("Next", [] { return std::vector{Node("new")}; });
  const auto old = Object::Create("old"), kept = Object::Create("kept"), adopted = Object::Create("adopted", old);
  kept->KeepAcrossScenes();
  // Being kept does not save a child whose parent goes: adopted disappears together with old.
  adopted->KeepAcrossScenes();

  EXPECT_FALSE(Scenes::LoadMovesNextFrame());
  const auto load = Scenes::LoadAsync("Next");
  load->allowActivation = false;
  EXPECT_TRUE(Scenes::LoadMovesNextFrame());  // to its hold
  // Once held, further frames change nothing and the old scene stays alive.
  Frames(5);
  EXPECT_TRUE(load->progress == SceneLoad::kHeld && old);
  EXPECT_FALSE(Scenes::LoadMovesNextFrame());
  load->allowActivation = true;
  EXPECT_TRUE(Scenes::LoadMovesNextFrame());
  Frames(1);
  EXPECT_TRUE(load->done && kept && Object::FindInScene("new"));
  EXPECT_FALSE(Scenes::LoadMovesNextFrame());
  EXPECT_FALSE(old || adopted);
}

TEST_F(ObjectTest, ResourcesLoadByPathAndNeverInsideAnAsynchronousCall) {
  // The path is captured by value because the template function outlives the loop variable.
  for (const char* path : {"Fx/b", "Fx/a", "Fx2/c"}) Resources::AddTemplate(path, [path] { return Node(path); });
  EXPECT_THROW(Resources::Instantiate("Fx/none"), std::invalid_argument);
  const auto request = Resources::LoadAsync<Node>("Fx/a");
  // Even a template that is already registered arrives only with a later frame.
  EXPECT_FALSE(request->done);
  Frames(1);
  EXPECT_EQ(request->asset->Name(), "Fx/a");
}

}  // namespace
}  // namespace engine
