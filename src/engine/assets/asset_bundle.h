#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class OpenFile;
}

namespace engine {

class AudioClip;
class Bundle;
struct Sprite;

struct TextAsset {
  // A file of the package, by its path with the extension. Null if there is none.
  static std::shared_ptr<TextAsset> Load(std::string_view path);

  std::string text;
};

// The typed assets of a bundle. Each is made once, and then shared by all who ask for it.
class AssetBundle {
 public:
  // Null unless the bytes are an intact archive. With the open file that they were read from, its songs are read from
  // there as they play.
  static std::shared_ptr<AssetBundle> Open(std::string_view archive,
                                           std::shared_ptr<const platform::OpenFile> file = nullptr);

  // `T` is `TextAsset`, `Sprite` or `AudioClip`; the name is as for `Bundle::Find`. Null if there is no such asset.
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& name);

  // Frees the archive. Assets that were taken out stay valid, except that `withAssets` silences the clips.
  void Unload(bool withAssets);
  bool IsLoaded() const { return _archive != nullptr; }

 private:
  const std::string* Find(std::string_view name, std::initializer_list<std::string_view> extensions) const;

  std::shared_ptr<Bundle> _archive;
  std::map<std::string, std::shared_ptr<Sprite>> _sprites;
  std::map<std::string, std::shared_ptr<AudioClip>> _clips;
};

template <>
std::shared_ptr<TextAsset> AssetBundle::LoadAsset(const std::string& name);
template <>
std::shared_ptr<Sprite> AssetBundle::LoadAsset(const std::string& name);
template <>
std::shared_ptr<AudioClip> AssetBundle::LoadAsset(const std::string& name);

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

}  // namespace engine
