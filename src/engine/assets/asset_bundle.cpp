#include "engine/assets/asset_bundle.h"

#include <filesystem>

#include "engine/assets/bundle.h"
#include "engine/assets/package.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::Load(std::string_view path) {
  std::optional<std::string> text = GetService<Package>().Read(path);
  return text ? std::make_shared<TextAsset>(std::move(*text)) : nullptr;
}

AssetBundlePtr AssetBundle::Open(std::string_view archive, std::shared_ptr<const platform::OpenFile> file) {
  const auto bundle = std::make_shared<AssetBundle>();
  bundle->_archive = Bundle::Open(archive, std::move(file));
  return bundle->IsLoaded() ? bundle : nullptr;
}

const std::string* AssetBundle::Find(std::string_view name, std::initializer_list<std::string_view> extensions) const {
  for (const std::string_view extension : extensions) {
    if (const std::string* bytes = _archive ? _archive->Find(name, extension) : nullptr) return bytes;
  }
  return nullptr;
}

template <>
std::shared_ptr<TextAsset> AssetBundle::LoadAsset(const std::string& name) {
  const std::string* text = Find(name, {".json", ".txt"});
  return text ? std::make_shared<TextAsset>(*text) : nullptr;
}

template <>
std::shared_ptr<Sprite> AssetBundle::LoadAsset(const std::string& name) {
  const std::string* file = Find(name, {".jpg", ".png"});
  if (!file) return nullptr;
  SpritePtr& sprite = _sprites[name];
  if (!sprite) {
    // It reads the bundle's own bytes, as a clip does: a cover kept in a cache of bundles is not held twice.
    TexturePtr texture = Texture::FromFile(std::shared_ptr<const std::string>(_archive, file));
    if (texture) texture->name = name;
    sprite = Sprite::Of(std::move(texture));
  }
  return sprite;
}

template <>
std::shared_ptr<AudioClip> AssetBundle::LoadAsset(const std::string& name) {
  const Bundle::Entry* entry = nullptr;
  for (const std::string_view extension : {".mp3", ".wav"}) {
    if (!entry && _archive) entry = _archive->FindEntry(name, extension);
  }
  if (!entry) return nullptr;
  std::shared_ptr<AudioClip>& clip = _clips[name];
  if (!clip || !clip->IsLoaded()) {
    // It reads the bundle's own bytes, and keeps the bundle's files while it is loaded; or, stored on disk, its place
    // in the bundle's file.
    clip = entry->onDisk ? AudioClip::Decode(name, *entry->onDisk)
                         : AudioClip::Decode(name, std::shared_ptr<const std::string>(_archive, &entry->bytes));
    // Its spectrum lies beside it, by the same name.
    std::filesystem::path spectrum(name);
    if (spectrum.extension() == ".mp3" || spectrum.extension() == ".wav") spectrum.replace_extension(".bands");
    if (const std::string* bands = clip ? Find(spectrum.native(), {".bands"}) : nullptr) {
      clip->spectrum = SpectrumTrack::Read(*bands);
      if (!clip->spectrum) LogWarning("the spectrum of {} can't be read; it is measured while it plays", name);
    }
  }
  return clip;
}

void AssetBundle::Unload(bool withAssets) {
  for (const auto& [name, clip] : _clips) {
    if (withAssets && clip) clip->Unload();
  }
  *this = {};
}

}  // namespace engine
