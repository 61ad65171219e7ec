/*
 * Checks dependency injection across nested contexts: what is bound where, how long commands live
 * and which context mediates a view. Each test starts with a root context, and some add a scene or
 * panel context below it. Commands and mediators append to the Journal that their context gives
 * them, so its text shows both the order of events and the context that handled them.
 */
#include "engine/inject/context.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Journal {
  std::string text;
};
// Declared ahead because Hen and Egg refer to each other; the cycle works only if neither needs
// the other while it is being made.
struct Egg;
struct LateModel {};
struct Hen {
  Inject<Egg> egg;
  Inject<LateModel> late;
};
struct Egg {
  Inject<Hen> hen;
};
struct Loader {};
struct StartSignal : Signal<> {};
struct SlowSignal : Signal<std::string> {};

struct StartCommand : Command {
  void Execute() { journal->text += "start "; }
  Inject<Journal> journal;
};

// The destructor writes too, so the journal shows when the command goes away and not just when it
// ran.
struct SlowCommand : Command {
  ~SlowCommand() override { journal->text += "gone "; }
  void Execute(std::string word) { StartRoutine(Say(word)); }
  // The word is taken by value because the routine resumes a frame later, when Execute and its
  // argument are gone.
  Routine Say(std::string word) {
    co_await NextFrame();
    journal->text += word;
  }
  Inject<Journal> journal;
};

struct LampView : View {};
struct LampMediator : Mediator<LampView> {
  void OnRegister() override { journal->text += "+" + view->object.name; }
  void OnRemove() override { journal->text += "-" + view->object.name; }
  Inject<Journal> journal;
};

// Launch dispatches StartSignal, so the root's journal begins with "start " in each test that
// reads it.
struct RootContext : Context {
  void MapBindings() override {
    BindShared<Journal>();
    BindShared<Hen>();
    BindShared<Egg>();
    BindSharedPerInjection<Loader>();
    BindSharedSignals<SlowSignal>();
    BindCommandOnce<StartSignal, StartCommand>();
    BindCommand<SlowSignal, SlowCommand>();
    BindMediator<LampView, LampMediator>();
  }
  void Launch() override { Get<StartSignal>().Dispatch(); }
};

// Binds a Journal of its own, which keeps the scene's entries apart from the root's. LateModel is
// bound as shared, and the tests below count on it staying available after the scene is destroyed.
struct SceneContext : Context {
  void MapBindings() override {
    BindLocal<Journal>();
    BindShared<LateModel>();
    BindCommand<SlowSignal, StartCommand>();
    BindMediator<LampView, LampMediator>();
  }
};

// A panel's mediator that asks for one thing its context binds, one the root binds, one nobody binds and one that it
// may go without.
struct Mirror {};
struct ShadeView : View {};
struct ShadeMediator : Mediator<ShadeView> {
  void OnRegister() override { journal->text += "registered "; }
  Inject<Journal> journal;
  Inject<Hen> hen;
  Inject<Mirror> mirror;
  OptionalInject<Loader> loader;
};

struct PanelContext : Context {
  void MapBindings() override {
    BindLocal<Journal>();
    BindMediator<ShadeView, ShadeMediator>();
  }
};

// Starts the context when its object awakes, so instantiating the node is enough to have the
// bindings in place.
template <class C>
struct Bootstrap : ContextView {
  void OnAwake() override { StartContext<C>(); }
};

struct ContextTest : EngineTest {
  // Runs as a member initialiser, so the root context has started before a test body begins.
  Ref<Object> root = Node("root").With<Bootstrap<RootContext>>().Instantiate();
  Ref<Object> StartScene() { return Node("scene").With<Bootstrap<SceneContext>>().Instantiate(); }
  Inject<Journal> journal;
};

TEST_F(ContextTest, SingletonsAreLazyMayFormCyclesAndMayBeBoundLater) {
  const Inject<Hen> hen;
  // Follows the cycle from hen to egg and back, and has to arrive at the same Hen.
  EXPECT_EQ(&*hen->egg->hen, &*hen);
  EXPECT_THROW(*hen->late, std::logic_error);
  // The scene only has to have started once: its shared binding remains, and the injection that
  // threw before now finds it.
  StartScene()->DestroyNow();
  EXPECT_NO_THROW(*hen->late);

  // Loader is bound per injection, so two declarations get two objects, while one declaration
  // keeps the object it got.
  const Inject<Loader> one, other;
  EXPECT_NE(&*one, &*other);
  EXPECT_EQ(&*one, &*one);
}

// Asking whether it is bound is for a declaration that says so; any other fails where it is used.
TEST_F(ContextTest, OnlyAnOptionalInjectionMayBeAskedWhetherItIsBound) {
  // Checked at compile time: a plain injection can't even be written as a condition.
  static_assert(!std::is_constructible_v<bool, const Inject<LateModel>&>);
  const OptionalInject<LateModel> late;
  EXPECT_FALSE(late);
  EXPECT_THROW(*late, std::logic_error);
  StartScene()->DestroyNow();
  EXPECT_TRUE(late);
  EXPECT_EQ(&*late, &*Inject<LateModel>());
}

TEST_F(ContextTest, ACommandIsFreshLivesAsLongAsItsRoutineAndEndsWithItsContext) {
  // Starting and destroying the scene first shows that its own binding of SlowSignal to
  // StartCommand ends with it; otherwise the dispatches below would run that command as well.
  StartScene()->DestroyNow();
  // Adds nothing to the journal, since the command was bound to run once and the launch has used
  // it up.
  Context::Root()->Get<StartSignal>().Dispatch();
  Inject<SlowSignal>()->Dispatch("a ");
  // The second dispatch comes while the first command still waits. Each has its own command
  // object, so both words survive until the next frame.
  Inject<SlowSignal>()->Dispatch("b ");
  EXPECT_EQ(journal->text, "start ");
  Frames(1);
  EXPECT_EQ(journal->text, "start a b gone gone ");
}

TEST_F(ContextTest, ViewsAreMediatedByTheNearestContextAsSoonAsTheyCanBe) {
  const auto scene = StartScene();
  const auto lamp = [](std::string name) -> Node { return Node(name).With<LampView>(); };
  // Children register before their parent, which gives "+inner+outer"; the inactive one waits
  // until it is activated.
  const auto outer = lamp("outer").Add({lamp("inner"), lamp("hidden").Inactive()}).Instantiate(scene);
  const auto adopted = lamp("adopted").Instantiate();
  lamp("stray").Instantiate();
  // The move happens before a frame has passed, so adopted registers with the scene and leaves no
  // trace in the root's journal. The stray lamp stays outside and falls to the root.
  adopted->SetParent(scene);
  // This refers into the scene's own Journal, so it is read only before the scene is destroyed.
  const std::string& local = Context::Above(*scene)->Get<Journal>().text;
  EXPECT_EQ(local, "+inner+outer");

  Frames(1);
  outer->Find("hidden")->SetActive(true);
  adopted->DestroyNow();
  EXPECT_EQ(local, "+inner+outer+adopted+hidden-adopted");
  EXPECT_EQ(journal->text, "start +stray");

  // A view that outlives its scene falls back on the context that it is under now.
  outer->Find("inner")->SetParent(root);
  // The lamp moved to the root registered with the scene, so the root's journal shows its "-inner"
  // without a "+inner".
  scene->DestroyNow();
  root->Find("inner")->DestroyNow();
  EXPECT_EQ(journal->text, "start +stray-inner");
}

TEST_F(ContextTest, AContextNamesWhatItsMediatorsRequireAndNothingBinds) {
  EXPECT_THAT(Context::Root()->UnboundForMediators(), testing::IsEmpty());

  const Ref<Object> panel = Node("panel").With<Bootstrap<PanelContext>>().Instantiate();
  const Ref<Context> context = panel->Get<ContextView>()->GetContext();
  const std::vector<std::string> unbound = context->UnboundForMediators();
  // Only Mirror is missing: the panel binds Journal, the root binds Hen, and Loader is optional.
  ASSERT_EQ(unbound.size(), 1u);
  EXPECT_THAT(unbound[0], testing::MatchesRegex(".*ShadeMediator needs .*Mirror"));
  // The mediator was only made to be looked at.
  EXPECT_EQ(context->Get<Journal>().text, "");
  // The panel doesn't bind Hen itself, so the answer takes in what the root shares.
  EXPECT_TRUE(context->Binds(TypeOf<Hen>()));
  EXPECT_FALSE(context->Binds(TypeOf<Mirror>()));
}

}  // namespace
}  // namespace engine
