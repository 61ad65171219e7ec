#pragma once

#include <map>

#include "catalogue/preview/preview_signals.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/date_time.h"
#include "engine/core/owner.h"
#include "engine/core/routine.h"
#include "engine/inject/inject.h"

namespace engine {
class AudioSource;
}

namespace marvolune {

class IABVersionModel;
class IAssetLoader;
class IConfigModel;
class IUsrDataModel;
class SongTextMove;
class ThumbCacheModel;
struct AudioInjectSignal;

// Plays a taste of one song at a time, for the menu and for the result screen. The bundles stay until it ends.
class SongPreview : public Owner {
 public:
  explicit SongPreview(Owner& parent) : Owner(parent) {}
  ~SongPreview() override { UnloadPreviewAssetBundle(); }

  // From here on it answers the cells' signals.
  void Start(Ref<AudioSource> audioSource);

  // From the beginning, once the song's bundle has loaded.
  void PreviewAudio(int level);
  void PausePreviewAudio(int level);
  // The load goes on, but its song won't play.
  void DiscardPreviewLoad(int level) { SetPreviewState(level, PreviewState::Preview); }
  // Around an ad or a popup with sound. A preview that was stopped doesn't come back.
  void PreviewPauseOnly();
  void PreviewPlayOnly();
  void UnloadPreviewAssetBundle();

  // The song asked for last.
  int PreviewLevel() const { return _previewLevel; }
  PreviewState StateOf(int level) const;

  // A song was asked for: `PreviewLevel` has changed.
  Signal<> chosen;
  // The seconds from the request to the bundle's arrival, and the level.
  Signal<double, int> loaded;

 private:
  void Play(int level, const AssetBundlePtr& bundle);
  void Load(int level);
  Routine LoadAfterCovers(int level);
  void LoadNow(int level);
  void LoadPreviewSuccess(int level, DateTime startTime, const AssetBundlePtr& bundle);
  void SetPreviewState(int level, PreviewState state);
  void RequestPreviewState(int level);

  Inject<IABVersionModel> abVersionModel;
  Inject<IAssetLoader> assetLoader;
  Inject<IConfigModel> configModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<AudioInjectSignal> audioInject;
  Inject<InjectPreviewStateSignal> injectPreviewState;
  Inject<PreviewLoadingSignal> previewLoading;
  Inject<ThumbCacheModel> thumbCache;

  Ref<AudioSource> _audioSource;
  Ref<SongTextMove> _lastTextMove;
  std::map<int, AssetBundlePtr> _previewAssetBundles;
  std::map<int, PreviewState> _previewState;
  int _previewLevel = 0;
};

}  // namespace marvolune
