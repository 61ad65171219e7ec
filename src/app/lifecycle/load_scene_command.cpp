/*
 * Loads a scene in the background while reporting its progress, then lets it take over. Execute
 * turns away a request that can't start, and the routine does the rest over several frames; the
 * run model's IsLoadingScene spans both.
 */
#include "app/lifecycle/load_scene_command.h"

#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "equipment/preview/load_mono.h"
#include "popups/framework/pop_model.h"

namespace marvolune {

void LoadSceneCommand::Execute(const std::string& sceneName) {
  if (runModel->IsLoadingScene) return LogWarning("Not loading {}: another scene is on its way", sceneName);
  runModel->IsPressPlayed = false;
  // Checked before the flag goes up: only the end of Load takes it down, so an unknown name would
  // otherwise block later loads.
  if (!Scenes::Has(sceneName)) return LogError("There is no scene \"{}\"", sceneName);
  runModel->IsLoadingScene = true;
  Log("qwv  IsLoadingScene");
  StartRoutine(Load(sceneName));
}

// Whatever a listener throws, the load goes on: it would otherwise block every later one.
Routine LoadSceneCommand::Load(std::string sceneName) {
  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneName);
  // Holds the new scene back until the full progress is reported and the menu's leftovers are
  // cleared.
  load->allowActivation = false;
  while (load->progress < SceneLoad::kHeld) {
    Contain([&] { progress->Dispatch(load->progress); });
    co_await NextFrame();
  }
  Contain([&] { progress->Dispatch(1); });
  if (runModel->CurScene() == GameScene::Menu) Contain([&] { ClearAfterMenu(); });
  co_await EndOfFrame();
  load->allowActivation = true;
  runModel->IsLoadingScene = false;
}

void LoadSceneCommand::ClearAfterMenu() {
  dataModel->ClearRuntimeThumb();
  destroyPopups->Dispatch(DestoryPopSignal::kAll);
  LoadMono::DestotyAll();
}

}  // namespace marvolune
