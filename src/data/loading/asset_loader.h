#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/assets/asset_bundle.h"
#include "engine/core/owner.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "kit/prelude.h"

namespace marvolune {

class CombinedLoader;

using ProgressAction = std::function<void(float)>;  // from 0 to 1
template <class T>
using Loaded = std::function<void(std::shared_ptr<T>)>;
using TextAction = std::function<void(const std::string&)>;
// A short result, such as "ProtocolError404", and the details.
using DownloadErrorAction = std::function<void(const std::string&, const std::string&)>;

// Calls a callback that may be absent.
template <class Callback, class... Args>
void Notify(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// Each load is a routine of `host`: it ends on a later frame with one of its callbacks, or silently with the host.
// So the callbacks may capture the host. `progress` and `failure` may be absent.
class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;

  // From the server, unless the profile has this version already.
  virtual void LoadAssetBundle(Owner& host, std::string url, uint32_t version, ProgressAction progress,
                               Loaded<AssetBundle> success, DownloadErrorAction failure) = 0;
  // From the package. A missing or damaged file succeeds with a null bundle.
  virtual void LoadAssetBundleFile(Owner& host, std::string path, ProgressAction progress,
                                   Loaded<AssetBundle> success) = 0;
  // Gives up after 8 seconds; with `isReTry` it then tries once more, if there is a network.
  virtual void LoadText(Owner& host, std::string url, ProgressAction progress, TextAction success, Action failure,
                        bool isReTry) = 0;
  virtual void LoadByte(Owner& host, std::string url, ProgressAction progress, TextAction success, Action failure) = 0;
  virtual void LoadSprite(Owner& host, std::string url, ProgressAction progress, Loaded<Sprite> success,
                          Action failure) = 0;
  virtual void LoadAudioClip(Owner& host, std::string url, ProgressAction progress, Loaded<AudioClip> success,
                             Action failure) = 0;

  // Does nothing at all for a host that is switched off. The callback comes on a frame after `asked`, the one in which
  // the asset was asked for: for a bundle that was asked for on an earlier frame and has just arrived, at once if
  // nothing is left to wait for.
  template <class T>
  void LoadAsset(Owner& host, const AssetBundlePtr& bundle, const std::string& name, Loaded<T> success,
                 Action failure = {}, int64_t asked = engine::Time::Frame()) {
    const std::shared_ptr<T> asset = bundle ? bundle->LoadAsset<T>(name) : nullptr;
    // A picture is taken out to be shown: it is decoded meanwhile, off the game's thread, and handed over once it is,
    // so that no frame waits for it.
    if constexpr (std::is_same_v<T, Sprite>) {
      if (asset) {
        asset->texture->DecodeAhead();
        return CallWhenDecoded(host, asked, asset->texture, std::bind_front(std::move(success), asset));
      }
    }
    CallAfterFrame(host, asked, asset ? Action(std::bind_front(std::move(success), asset)) : std::move(failure));
  }

  // Needs "data/loading/combined_loader.h".
  CombinedLoader Multi(Owner& host);

 private:
  // On the first frame after `asked`: at once if this is one.
  static void CallAfterFrame(Owner& host, int64_t asked, Action action);
  // Likewise, or on a later frame if the picture is still being decoded then.
  static void CallWhenDecoded(Owner& host, int64_t asked, TexturePtr texture, Action action);
};

class AssetLoader : public IAssetLoader {
 public:
  void LoadAssetBundle(Owner& host, std::string url, uint32_t version, ProgressAction progress,
                       Loaded<AssetBundle> success, DownloadErrorAction failure) override;
  void LoadAssetBundleFile(Owner& host, std::string path, ProgressAction progress,
                           Loaded<AssetBundle> success) override;
  void LoadText(Owner& host, std::string url, ProgressAction progress, TextAction success, Action failure,
                bool isReTry) override;
  void LoadByte(Owner& host, std::string url, ProgressAction progress, TextAction success, Action failure) override;
  void LoadSprite(Owner& host, std::string url, ProgressAction progress, Loaded<Sprite> success,
                  Action failure) override;
  void LoadAudioClip(Owner& host, std::string url, ProgressAction progress, Loaded<AudioClip> success,
                     Action failure) override;
};

// The names of assets inside bundles.
namespace AssetBundleModel {
inline constexpr const char* AbResPrefix = "Assets/RawResources/";
inline std::string ThumbName(int level) { return AbResPrefix + ("Image/level" + std::to_string(level)) + "_thumb.jpg"; }
}  // namespace AssetBundleModel

}  // namespace marvolune
