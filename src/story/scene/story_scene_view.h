#pragma once

#include <memory>
#include <string>

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/inject/view.h"
#include "engine/scene/node.h"
#include "kit/prelude.h"

namespace engine {
class ScriptSource;
}

namespace marvolune {

class DialogueBox;
class NameInputPanel;
class StoryStage;

// The story's screen: the stage, the dialogue box, the choices, the input panel, the loading panel over them all,
// and the way home. `Init` shows the loading panel and starts the script player, and `startStorySignal` says that
// its scripts can be read.
class StorySceneView : public View {
 public:
  static constexpr const char* kPath = PrefabsPaths::StoryCanvas;

  Signal<> startStorySignal;
  Signal<> backToMenuSignal;

  BINDER_INJECT void Init();
  void LoadingPanelActive(bool active) { _loadingPanel->SetActive(active); }

 private:
  Routine StartEngine();

  ON_CLICK("BackToMenuBtn") void OnBack() { backToMenuSignal.Dispatch(); }
  BIND_VIEW("LoadingPanel") Ref<Object> _loadingPanel;
  BIND_VIEW("DialogueBox") Ref<DialogueBox> _dialogue;
  BIND_VIEW("NameInputPanel") Ref<NameInputPanel> _input;
  BIND_VIEW("Stage") Ref<StoryStage> _stage;
  BIND_VIEW("ChoiceLayer") Ref<Object> _choiceLayer;
};

// The scripts from the server that `address` names, checked as any download is, or else those in the package.
std::shared_ptr<ScriptSource> StoryScripts(const std::string& address);

Node StorySceneTemplate();

}  // namespace marvolune
