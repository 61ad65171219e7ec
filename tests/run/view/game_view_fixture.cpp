/*
 * Builds the screen that the view tests share: a booted root and stage, a backdrop, a scene object
 * that starts the popup context, and the view's canvas below it. The order matters, as the context
 * has to stand above the canvas. Tests begin on the ready screen, with the loading panel already
 * off.
 */
#include "run/view/game_view_fixture.h"

#include "catalogue/records/level.h"
#include "engine/scene/resources.h"
#include "menu/language/global_parameters_model.h"
#include "popups/bindings.h"
#include "support/neon_backdrop.h"

namespace marvolune {
namespace {

// As in the game's scene, a context above the screen mediates the popups that the run opens over it.
class RunPopupsContext : public Context {
  void MapBindings() override { BindRunPopups(*this); }
};

class RunPopupsBootstrap : public ContextView {
  void OnAwake() override { StartContext<RunPopupsContext>(); }
};

}  // namespace

void GameViewTest::SetUp() {
  BootRoot();
  OpenStage();
  Get<IGlobalParametersModel>().OnEnable();
  backdrop = NeonBackdrop().Instantiate();
  const Ref<Object> scene = Node("Game").With<RunPopupsBootstrap>().Instantiate();
  const Ref<Object> canvas = Resources::Instantiate(GameView::kPath, scene);
  view = canvas->Add<GameView>();
  view->Init();
  view->UpdateGameLoadingPanelActive(false);
  Frames(2);
}

void GameViewTest::TearDown() {
  // The test lets go of the view before the base class tears down what the view lives in.
  view = nullptr;
  PopupTest::TearDown();
}

Level GameViewTest::Song() {
  Level level;
  level.level = 7;
  level.title = "Glass Comet";
  level.artist = "Vela Nine";
  level.difficulty = Difficulty::Hard;
  return level;
}

// For "CutStingStoreBtn/On/Text" the first name is searched for below the view and "On/Text" is
// then followed from there. Without a slash the whole path is the first name. A first name that
// isn't found gives null.
Ref<Object> GameViewTest::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const Ref<Object> first = view->object.FindBelow(path.substr(0, slash));
  return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

// The object must exist, since the result of Find is used unchecked.
Vec2 GameViewTest::AnchoredOf(std::string_view path) const { return Find(path)->Rectangle().AnchoredPosition(); }

// False means either hidden or not found, so a false alone doesn't prove that the name exists.
bool GameViewTest::Shown(std::string_view path) const {
  const Ref<Object> found = Find(path);
  return found && found->ActiveInHierarchy();
}

}  // namespace marvolune
