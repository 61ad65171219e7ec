/*
 * Takes a chosen song from the tap to the game scene: it checks the level and the energy, plays a
 * start sound, waits, then saves and loads. The run model is filled before the wait, and the
 * preview's assets are released once loading has been asked for.
 */
#include "menu/run_starter.h"

#include "app/signals/app_signals.h"
#include "app/sound/audio_inject.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "catalogue/preview/song_preview.h"
#include "data/config/prefabs_paths.h"
#include "data/loading/asset_loader.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "menu/view/menu_view.h"
#include "popups/framework/pop_model.h"
#include "services/purchases/iap_model.h"
#include "store/power_model.h"

namespace marvolune {

void RunStarter::Start(Ref<MenuView> view, Ref<AudioSource> audioSource) {
  _view = std::move(view);
  _audioSource = std::move(audioSource);
}

// An unknown level leaves the run model's level and entry as they were. Lack of energy is found
// only after they are set, and opens the energy popup instead. Both exits clear IsPressPlayed; a
// run that goes ahead leaves it alone. VIPs pass with no energy, which is tested here but not
// deducted.
void RunStarter::CheckPower(int level) {
  const LevelPtr entry = levelConfigModel->Find(level);
  if (!entry) {
    runModel->IsPressPlayed = false;
    return;
  }
  runModel->level = level;
  runModel->SetLevelEntry(entry);
  if (powerModel->CurPower() <= 0 && !iapModel->IsVip()) {
    runModel->IsPressPlayed = false;
    return PowerClick();
  }
  StartRoutine(PlayStartGameSound(level));
}

void RunStarter::PowerClick() {
  if (iapModel->IsVip() || !_view) return;
  popSignal->Open(PrefabsPaths::PowerPop, _view->MenuTopCanvas);
}

Routine RunStarter::PlayStartGameSound(int level) {
  const int sound = Engine::Get<Random>().Range(1, 3);
  audioInject->Dispatch({
      .Path = AssetBundleModel::AbResPrefix + ("Audio/sound/sfx_play_" + std::to_string(sound)) + ".mp3",
      .audioSource = _audioSource,
      .OneShot = true,
  });
  co_await Seconds(kStartSoundSeconds);
  StartGame(level);
}

void RunStarter::StartGame(int level) {
  // Set before the sync is dispatched, so that the save it handles already names this level.
  usrDataModel->LastPlayLevel = level;
  syncUsrData->Dispatch();
  if (_view) _view->ActiveCanvasSwitchLoading(true);
  loadScene->Dispatch("GameScene");
  _preview.UnloadPreviewAssetBundle();
  ++sessionModel->StartGameCount;
}

// For leaving the menu without starting a run: the same loading canvas and release of the preview,
// but no save, scene request or start count.
void RunStarter::LoadAnotherScene() {
  if (_view) _view->ActiveCanvasSwitchLoading(true);
  _preview.UnloadPreviewAssetBundle();
}

}  // namespace marvolune
