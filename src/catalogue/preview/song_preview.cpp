/*
 * Plays a short preview of one song at a time and tells the cells what state a song is in. A
 * request stops the current sound, then plays from a bundle already held or loads one; a finished
 * load goes back through `PreviewAudio`, which now finds the bundle. `_previewLevel` and the state
 * map together decide whether a late arrival may still sound. `Start` must come first, as it
 * supplies the audio source.
 */
#include "catalogue/preview/song_preview.h"

#include "app/clock/time_tool.h"
#include "app/sound/audio_inject.h"
#include "app/util/player_prefs.h"
#include "app/widgets/song_text_move.h"
#include "data/config/ab_version_model.h"
#include "data/config/config_model.h"
#include "data/loading/asset_loader.h"
#include "data/loading/thumb_cache_model.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"

namespace marvolune {

void SongPreview::Start(Ref<AudioSource> audioSource) {
  _audioSource = std::move(audioSource);
  _audioSource->kind = AudioKind::Music;  // the player's music volume
  Listen(*Inject<PreviewAudioSignal>(), &SongPreview::PreviewAudio);
  Listen(*Inject<PausePreviewAudioSignal>(), &SongPreview::PausePreviewAudio);
  Listen(*Inject<RequestPreviewStateSignal>(), &SongPreview::RequestPreviewState);
}

void SongPreview::PreviewAudio(int level) {
  // The song asked for before goes idle first, while `_previewLevel` still names it. The same song
  // asked for again passes through idle on its way to loading or playing.
  SetPreviewState(_previewLevel, PreviewState::Preview);
  _audioSource->Stop();
  _previewLevel = usrDataModel->LastPlayLevel = level;
  chosen.Dispatch();

  const auto held = _previewAssetBundles.find(level);
  if (held == _previewAssetBundles.end()) return Load(level);
  Play(level, held->second);
}

void SongPreview::Play(int level, const AssetBundlePtr& bundle) {
  // The cell that asked has left its scrolling title in the save model.
  if (_lastTextMove && _lastTextMove != usrDataModel->TextMove) _lastTextMove->isStartMove = false;
  _lastTextMove = usrDataModel->TextMove;

  SetPreviewState(level, PreviewState::Previewing);
  audioInject->Dispatch({
      .Path = AssetBundleModel::AbResPrefix + ("Audio/music/level" + std::to_string(level)) + "_preview.mp3",
      .audioSource = _audioSource,
      .assetBundle = bundle,
      .readFrom = ReadFrom::AssetBundle,
  });
}

// The covers on the screen come first: a preview asked for as the menu opens waits until their bundles are read,
// a few frames at most, so that the two don't share the frame that brings the covers.
constexpr int kMostFramesBehindCovers = 30;

void SongPreview::Load(int level) {
  // Set before the wait, because `LoadAfterCovers` looks for this state to see whether the request
  // still stands.
  SetPreviewState(level, PreviewState::Loading);
  if (!thumbCache->IsLoading()) return LoadNow(level);
  StartRoutine(LoadAfterCovers(level));
}

Routine SongPreview::LoadAfterCovers(int level) {
  for (int frame = 0; thumbCache->IsLoading() && frame < kMostFramesBehindCovers; ++frame) co_await NextFrame();
  // Another song may have been asked for meanwhile, or this one let go of.
  if (level == _previewLevel && StateOf(level) == PreviewState::Loading) LoadNow(level);
}

void SongPreview::LoadNow(int level) {
  const std::string key = "previewlevel" + std::to_string(level);
  const auto progress = Bind([this, level](float share) { previewLoading->Dispatch({level, share}); });
  // The clock starts here, so frames spent waiting for the covers don't count towards the time
  // that `loaded` reports.
  const auto success = Bind(&SongPreview::LoadPreviewSuccess, level, TimeTool::CurTime());

  if (abVersionModel->fetchWay(key) == FetchWay::Remote) {
    return assetLoader->LoadAssetBundle(*this, configModel->SongHost + "/" + key, abVersionModel->AbVersion(key),
                                        progress, success, Bind(&SongPreview::DiscardPreviewLoad, level));
  }
  assetLoader->LoadAssetBundleFile(*this, configModel->LocalAssetBundlePath + "/" + key, progress,
                                   Bind([this, level, key, success](const AssetBundlePtr& bundle) {
                                     // A null bundle means that the local file failed to load. The
                                     // song then goes idle, so its cell doesn't stay at loading.
                                     if (bundle) return success(bundle);
                                     DiscardPreviewLoad(level);
                                     abVersionModel->ErrorAndResetVer(key);
                                   }));
}

void SongPreview::LoadPreviewSuccess(int level, DateTime startTime, const AssetBundlePtr& bundle) {
  _previewAssetBundles[level] = bundle;
  // Only the song asked for last, and not let go of since, starts by itself. Otherwise the bundle
  // is just kept, and a later request plays it without loading.
  if (level == _previewLevel && StateOf(level) == PreviewState::Loading) PreviewAudio(level);
  loaded.Dispatch((TimeTool::CurTime() - startTime).TotalSeconds(), level);
}

void SongPreview::PausePreviewAudio(int level) {
  _lastTextMove = nullptr;
  SetPreviewState(level, PreviewState::Preview);
  _audioSource->Stop();
  PlayerPrefsTool::SetIntKeyBool(kAudioIsPlayingKey, false);
}

void SongPreview::PreviewPauseOnly() {
  // The stored flag counts too: a second pause in a row finds the source silent, and going by that
  // alone would forget that the sound should come back.
  const bool wanted = _audioSource->IsPlaying() || PlayerPrefsTool::CheckIntKeyBool(kAudioIsPlayingKey);
  PlayerPrefsTool::SetIntKeyBool(kAudioIsPlayingKey, wanted);
  if (wanted) _audioSource->Pause();
}

void SongPreview::PreviewPlayOnly() {
  if (PlayerPrefsTool::CheckIntKeyBool(kAudioIsPlayingKey)) _audioSource->Play();
}

void SongPreview::UnloadPreviewAssetBundle() {
  // The map is emptied first, so the destructor can run this again after an explicit call without
  // unloading a bundle twice.
  for (const auto& [level, bundle] : std::exchange(_previewAssetBundles, {})) bundle->Unload(true);
}

PreviewState SongPreview::StateOf(int level) const {
  const auto found = _previewState.find(level);
  return found == _previewState.end() ? PreviewState::Preview : found->second;
}

void SongPreview::SetPreviewState(int level, PreviewState state) {
  _previewState[level] = state;
  RequestPreviewState(level);
}

void SongPreview::RequestPreviewState(int level) { injectPreviewState->Dispatch({level, StateOf(level)}); }

}  // namespace marvolune
