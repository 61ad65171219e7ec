/*
 * Builds the story screen's node tree and brings up the script player behind it. `Init` raises the
 * loading panel and leaves `StartEngine` running as a routine, which gives the runtime its panels,
 * choice factory and commands before it initialises. Only a successful initialise dispatches
 * `startStorySignal`.
 */
#include "story/scene/story_scene_view.h"

#include "data/config/story_load_path.h"
#include "engine/script/script_runtime.h"
#include "kit/kit.h"
#include "story/scene/choice_panel.h"
#include "story/scene/dialogue_box.h"
#include "story/scene/name_input_panel.h"
#include "story/scene/story_commands.h"
#include "story/scene/story_loading.h"
#include "story/scene/story_stage.h"

namespace marvolune {

namespace space = kit::space;

namespace {

constexpr const char* kPackagedFolder = "Story";

// An empty `layer` gives an empty view, so a choice asked for without a screen builds nothing.
Ref<IChoiceView> MakeChoicePanel(Ref<Object> layer, std::string_view id) {
  return layer ? AddChoicePanel(*layer, id) : Ref<IChoiceView>();
}

}  // namespace

std::shared_ptr<ScriptSource> StoryScripts(const std::string& address) {
  if (address.starts_with("http://") || address.starts_with("https://")) {
    return std::make_shared<DownloadedScripts>(address);
  }
  return std::make_shared<PackagedScripts>(kPackagedFolder);
}

void StorySceneView::Init() {
  BINDER_PROLOGUE();  // finds the panels and hooks the way home
  // Needs the prologue above, which fills `_loadingPanel`.
  LoadingPanelActive(true);
  StartRoutine(StartEngine());
}

Routine StorySceneView::StartEngine() {
  ScriptRuntime& runtime = ScriptRuntime::Get();
  runtime.ui = {_dialogue, _input, _stage};
  // The factory keeps its own `Ref` to the layer and not `this`, since the runtime holds on to it.
  runtime.choices.makeView = [layer = _choiceLayer](std::string_view id) { return MakeChoicePanel(layer, id); };
  AddStoryCommands(runtime.commands);
  Routine initialise = runtime.Initialise(StoryScripts(StoryLoadPath::RemoteLoadPath));
  co_await initialise;
  if (runtime.Initialised()) startStorySignal.Dispatch();
}

Node StorySceneTemplate() {
  Node dialogue = DialogueBoxTemplate()
                      .Anchors(anchor::kBottomLeft, anchor::kBottomRight)
                      .Pivot(anchor::kBottom)
                      .Offset(0, space::kL);
  Node back = kit::Floating(kit::IconButton("BackToMenuBtn", Icon::Back))
                  .Anchors(anchor::kTopLeft, anchor::kTopLeft)
                  .Pivot(anchor::kTopLeft)
                  .Offset(space::kM, -space::kXl);
  // The names here must match those in the view's `BIND_VIEW` and `ON_CLICK` marks.
  Node page = kit::Page("StoryPage", {dialogue, kit::Layer("ChoiceLayer"), back});
  return kit::Screen("StoryCanvas", {StoryStageTemplate(), page, NameInputPanelTemplate(), StoryLoadingTemplate()});
}

}  // namespace marvolune
