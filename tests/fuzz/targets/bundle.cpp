// A bundle archive as it comes from the song server, taken apart as a run's load takes it: its texts read, its
// pictures decoded as drawing them would, and the first seconds of its sounds decoded as the mixer would.

#include "engine/assets/bundle.h"

#include "engine/assets/asset_bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::AssetBundlePtr bundle = engine::AssetBundle::Open(fuzz::Text(data, size));
  if (!bundle) return 0;
  // The names come from the archive itself, so that every entry is reached.
  const std::shared_ptr<engine::Bundle> archive = engine::Bundle::Open(fuzz::Text(data, size));
  for (const engine::Bundle::Entry& entry : archive->Entries()) {
    bundle->LoadAsset<engine::TextAsset>(entry.name);
    if (const std::shared_ptr<engine::Sprite> sprite = bundle->LoadAsset<engine::Sprite>(entry.name)) {
      sprite->texture->Pixels();
    }
    if (const std::shared_ptr<engine::AudioClip> clip = bundle->LoadAsset<engine::AudioClip>(entry.name)) {
      fuzz::Play(*clip);
    }
  }
  bundle->Unload(true);
  return 0;
}
