#pragma once

#include "engine/core/signal.h"
#include "kit/prelude.h"

// Between song cells and the scene's `SongPreview`. Every context can inject these; a number is a level.
namespace marvolune {

enum class PreviewState {
  None,
  Preview,  // idle
  Loading,
  Previewing,
};

struct PreviewCacheModel {
  int Level = 0;
  PreviewState previewState = PreviewState::None;
};

struct PreviewLoadModel {
  int Level = 0;
  float Progress = 0;  // from 0 to 1
};

struct PreviewAudioSignal : Signal<int> {};
struct PausePreviewAudioSignal : Signal<int> {};  // -1 for whichever plays
struct RequestPreviewStateSignal : Signal<int> {};
// The answer to a request, and to every change.
struct InjectPreviewStateSignal : Signal<PreviewCacheModel> {};
struct PreviewLoadingSignal : Signal<PreviewLoadModel> {};
// The menu's holiday tune makes way while a screen plays a song, and goes on after it.
struct ChristmasAudioPauseSignal : Signal<> {};
struct ChristmasAudioPlaySignal : Signal<> {};

}  // namespace marvolune
