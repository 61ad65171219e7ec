// A picture or a sound as a server hands it over on its own: a song's cover, a notice page, a song for a preview or
// a level in design. The bytes say what they are, as they do for the game. A picture baked with its levels, which a
// package that a player replaced or a downloaded bundle may hold, has each level read as its upload reads them.

#include "engine/audio/audio_clip.h"
#include "engine/render/mip_chain.h"
#include "engine/render/texture.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(fuzz::Text(data, size));
  if (const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Of(engine::Texture::FromFile(bytes))) {
    sprite->texture->Pixels();
  }
  if (const std::optional<engine::MipChain> chain = engine::MipChain::Open(bytes)) {
    std::vector<uint8_t> level(chain->BytesOf(0));
    for (int at = 0; at < chain->Levels(); ++at) chain->Read(at, std::span(level).first(chain->BytesOf(at)));
  }
  if (const std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Decode("fuzzed", bytes)) fuzz::Play(*clip);
  return 0;
}
