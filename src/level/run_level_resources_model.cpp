/*
 * Manages the lifetime of the loaded level's clip, watch and bundle. Stopping or starting without
 * a watch does nothing, and Reset drops them all.
 */
#include "level/run_level_resources_model.h"

#include "engine/assets/asset_bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace marvolune {

void IRunLevelResourcesModel::SetAudioClip(Clip clip) {
  _audioClip = std::move(clip);
  if (_audioClip) AudioClipLength = _audioClip->length;
}

void IRunLevelResourcesModel::DoWatch(WatchAction action, double now) {
  // A restart replaces the watch with a new one, then falls through to the line that starts it.
  if (action == WatchAction::ReStart) levelWatch.emplace();
  if (!levelWatch) return;
  action == WatchAction::Stop ? levelWatch->Stop(now) : levelWatch->Start(now);
}

void IRunLevelResourcesModel::Reset() {
  Log("qwv Reset watch");
  levelWatch.reset();
  // A designer's music comes from no bundle, and must fall silent too.
  if (_audioClip) _audioClip->Unload();
  _audioClip = nullptr;
  BeatModels.clear();
  LastBeatSeconds.reset();
  BeatBlockObj = JiucaiObj = StingObj = MissIconObj = nullptr;
  GameRunningView = nullptr;
  // The bundle goes last, after the clip and the templates held here have been let go.
  ResetAb();
}

void IRunLevelResourcesModel::ResetAb() {
  if (LevelAssetBundle) LevelAssetBundle->Unload(true);
  LevelAssetBundle = nullptr;
  Log("qwv reset Ab");
}

}  // namespace marvolune
