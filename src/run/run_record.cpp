#include "run/run_record.h"

#include "app/sound/audio_inject.h"
#include "data/loading/asset_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/resources.h"

namespace marvolune {

bool PopupExists(const std::string& path) { return Resources::Load<Node>(path) != nullptr; }

void PlayRunSound(AudioInjectSignal& audioInject, const RunRecord& run, const std::string& name) {
  audioInject.Dispatch({.Path = AssetBundleModel::AbResPrefix + ("Audio/sound/" + name),
                        .audioSource = run.audioSource,
                        .OneShot = true});
}

}  // namespace marvolune
