/*
 * Asks for a one-shot sound on the run's own audio source; the caller gives the bare file name
 * with its extension, such as "sfx_star.mp3".
 */
#include "run/run_record.h"

#include "app/sound/audio_inject.h"
#include "data/loading/asset_loader.h"

namespace marvolune {

void PlayRunSound(AudioInjectSignal& audioInject, const RunRecord& run, const std::string& name) {
  audioInject.Dispatch({.Path = AssetBundleModel::AbResPrefix + ("Audio/sound/" + name),
                        .audioSource = run.audioSource,
                        .OneShot = true});
}

}  // namespace marvolune
