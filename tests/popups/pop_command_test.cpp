#include <gmock/gmock.h>

#include <concepts>
#include <memory>
#include <string>

#include "data/config/prefabs_paths.h"
#include "engine/scene/resources.h"
#include "popups/framework/pop_context.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_view.h"
#include "support/engine_test.h"

namespace marvolune {
namespace {

constexpr PopPath<std::string> kCard{"Card", Opens::Menu};

// Whether a request for `Path` with these arguments after the canvas compiles.
template <class Path, class... Arguments>
concept Requestable = requires(const PopSignal& signal, const Path& path, Ref<Canvas> canvas, Arguments... arguments) {
  signal.Open(path, canvas, arguments...);
};

// A request carries the record that its path names, something that converts to it, or nothing; nothing else.
static_assert(Requestable<PopPath<std::string>, std::string>);
static_assert(Requestable<PopPath<std::string>, const char*, PopCaching>);
static_assert(Requestable<PopPath<std::string>>);
static_assert(Requestable<PopPath<std::string>, PopCaching>);
static_assert(!Requestable<PopPath<std::string>, int>);
static_assert(!Requestable<PopPath<std::string>, bool>);
static_assert(!Requestable<PopPath<>, std::string>);
static_assert(!Requestable<PopPath<>, bool>);
static_assert(!Requestable<PopPath<>, const int*>, "a pointer doesn't pass for the caching either");
// The game's own: a record that once read as none on the wrong path.
static_assert(Requestable<decltype(PrefabsPaths::StorePop), OpenStoreExtraDataModel>);
static_assert(!Requestable<decltype(PrefabsPaths::StorePop), SettingPopExtraDataModel>);
static_assert(!Requestable<decltype(PrefabsPaths::SettingPop), OpenStoreExtraDataModel>);
static_assert(!Requestable<decltype(PrefabsPaths::NoAdPop), VipExtraDataModel>);
static_assert(!Requestable<decltype(PrefabsPaths::PowerPop), OpenStoreExtraDataModel>);
static_assert(!Requestable<decltype(GiftPaths::GetPopPath(Theme{})), OpenStoreExtraDataModel>);
// Nor does a bare text pass for a path.
static_assert(!Requestable<const char*>);
static_assert(!Requestable<std::string, std::string>);

// The view reads the record as the same path names it.
static_assert(requires(const PopView& view) {
  { view.ExtraData(kCard) } -> std::same_as<std::string*>;
  { view.ExtraData(PrefabsPaths::SettingPop) } -> std::same_as<SettingPopExtraDataModel*>;
});

struct CardView : PopView {
  void Init() override {
    PopView::Init();
    story += "init ";
  }
  void PostShow() override {
    const std::string* argument = ExtraData(kCard);
    story += (argument ? *argument : "none") + " ";
  }
  std::string story;
};

// A popup that no context mediates.
struct StrayView : PopView {};
constexpr PopPath<> kStray{"Stray", Opens::Menu};

struct SceneContext : Context {
  void MapBindings() override { BindMediator<CardView, PlainPopMediator<CardView>>(); }
};

struct SceneBootstrap : ContextView {
  void OnAwake() override { StartContext<SceneContext>(); }
};

struct PopCommandTest : EngineTest {
  void SetUp() override {
    Node("popups").With<PopBootstrap>().Instantiate();
    Resources::AddTemplate(kCard, [] { return Node("Card").With<CardView>(); });
    canvas->Listen(*Inject<PopOpenedSignal>(), [this](int count) { EXPECT_EQ(count, ++open); });
    canvas->Listen(*Inject<PopClosedSignal>(), [this](int count) { EXPECT_EQ(count, --open); });
    canvas->object.Add<SceneBootstrap>();
  }
  Ref<CardView> Open(std::string argument, PopCaching caching = PopCaching::Cache) {
    Inject<PopSignal>()->Open(kCard, canvas, std::move(argument), caching);
    return Shown();
  }
  Ref<CardView> Shown() {
    Frames(1);
    return canvas->object.Children().back()->Get<CardView>();
  }

  Ref<Canvas> canvas = Object::Create("scene")->Add<Canvas>();
  int open = 0;
};

TEST_F(PopCommandTest, AParkedPopupIsReusedWithTheNewArgumentAndAnOpenOneIsNot) {
  const auto first = Open("a"), second = Open("b");
  EXPECT_NE(first, second);
  first->Close();
  Frames(1);
  EXPECT_EQ(first->object.Path(), "pop/Card");
  EXPECT_EQ(open, 1);

  EXPECT_EQ(Open("c", PopCaching::DontCache), first);
  EXPECT_EQ(first->story, "init a c ");
  first->Close();
  Frames(1);
  EXPECT_TRUE(first) << "it stays cached, whatever the later request said";
}

TEST_F(PopCommandTest, APathMadeAtRunTimeCarriesItsRecordAndARequestWithoutOneReadsAsNone) {
  const PopPath<std::string> made(std::string("Ca") + "rd", Opens::Menu);
  Inject<PopSignal>()->Open(made, canvas, "made", PopCaching::DontCache);
  const auto first = Shown();
  EXPECT_EQ(first->story, "init made ");
  first->Close();
  Frames(1);
  EXPECT_FALSE(first) << "uncached";

  Inject<PopSignal>()->Open(kCard, canvas);
  EXPECT_EQ(Shown()->story, "init none ");
}

TEST_F(PopCommandTest, UncachedAndDestroyedPopupsAreMadeAnew) {
  const auto uncached = Open("a", PopCaching::DontCache), parked = Open("b"), showing = Open("c");
  uncached->Close();
  parked->Close();
  Inject<DestoryPopSignal>()->Dispatch("Card");
  const auto fresh = Open("d");
  EXPECT_EQ(fresh->story, "init d ");
  EXPECT_TRUE(!uncached && !parked && showing);

  Inject<DestoryPopSignal>()->Dispatch(DestoryPopSignal::kAll);
  Frames(2);
  EXPECT_EQ(canvas->object.ChildCount(), 0);
  EXPECT_EQ(open, 0);
}

TEST_F(PopCommandTest, APopupDestroyedInAnyWayIsForgottenWithItsRecord) {
  // Each request for a path destroys another of its instances, not the first one again.
  const auto first = Open("a"), second = Open("b");
  first->Close();
  second->Close();
  Inject<DestoryPopSignal>()->Dispatch("Card");
  Frames(1);
  Inject<DestoryPopSignal>()->Dispatch("Card");
  Frames(1);
  EXPECT_TRUE(!first && !second);

  // One that goes with its canvas, not through the cache, keeps nothing of its request alive.
  constexpr PopPath<std::shared_ptr<int>> kHolding{"Card", Opens::Menu};
  auto record = std::make_shared<int>(7);
  const std::weak_ptr<int> heldRecord = record;
  Inject<PopSignal>()->Open(kHolding, canvas, std::move(record));
  const auto holding = Shown();
  holding->object.Destroy();
  Frames(2);
  EXPECT_FALSE(holding);
  EXPECT_TRUE(heldRecord.expired());
  EXPECT_EQ(Open("c")->story, "init c ");
}

// Unserved, it would wait for its start for ever and show nothing: the game says which popup, where, and what it lacks.
TEST_F(PopCommandTest, APopupOpenedWhereNoMediatorServesItIsReported) {
  Resources::AddTemplate(kStray, [] { return Node("Stray").With<StrayView>(); });
  Inject<PopSignal>()->Open(kStray, canvas);
  Frames(2);
  EXPECT_THAT(log.TakeExceptions(),
              testing::ElementsAre("scene/Stray opens under scene, but that context binds no mediator for "
                                   "marvolune::(anonymous namespace)::StrayView"));
  EXPECT_FALSE(canvas->object.Find("Stray")->Get<StrayView>()->hasInit);
  EXPECT_EQ(Open("a")->story, "init a ") << "one that is served opens as ever, unreported";
}

TEST_F(PopCommandTest, ARequestWithoutACanvasFailsWithoutTroublingTheRequester) {
  Inject<PopSignal>()->Open(kCard, Ref<Canvas>());
  EXPECT_EQ(log.TakeExceptions(), std::vector<std::string>{"Canvas can not be null!"});
  EXPECT_EQ(open, 0);
}

}  // namespace
}  // namespace marvolune
