#include "engine/scene/resources.h"
#include "popups/framework/pop_context.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_view.h"
#include "support/engine_test.h"

namespace marvolune {
namespace {

struct CardView : PopView {
  void Init() override {
    PopView::Init();
    story += "init ";
  }
  void PostShow() override { story += *ExtraData<std::string>() + " "; }
  std::string story;
};

struct SceneContext : Context {
  void MapBindings() override { BindMediator<CardView, PlainPopMediator<CardView>>(); }
};

struct SceneBootstrap : ContextView {
  void OnAwake() override { StartContext<SceneContext>(); }
};

struct PopCommandTest : EngineTest {
  void SetUp() override {
    Node("popups").With<PopBootstrap>().Instantiate();
    Resources::AddTemplate("Card", [] { return Node("Card").With<CardView>(); });
    canvas->Listen(*Inject<PopOpenedSignal>(), [this] { ++open; });
    canvas->Listen(*Inject<PopClosedSignal>(), [this] { --open; });
    canvas->object.Add<SceneBootstrap>();
  }
  Ref<CardView> Open(std::string argument, bool dontCache = false) {
    Inject<PopSignal>()->Dispatch({"Card", canvas, argument, dontCache});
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

  EXPECT_EQ(Open("c", true), first);
  EXPECT_EQ(first->story, "init a c ");
  first->Close();
  Frames(1);
  EXPECT_TRUE(first) << "it stays cached, whatever the later request said";
}

TEST_F(PopCommandTest, UncachedAndDestroyedPopupsAreMadeAnew) {
  const auto uncached = Open("a", true), parked = Open("b"), showing = Open("c");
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

TEST_F(PopCommandTest, ARequestWithoutACanvasFailsWithoutTroublingTheRequester) {
  Inject<PopSignal>()->Dispatch({"Card"});
  EXPECT_EQ(log.TakeExceptions(), std::vector<std::string>{"Canvas can not be null!"});
  EXPECT_EQ(open, 0);
}

}  // namespace
}  // namespace marvolune
