/*
 * Runs loads as routines on the host that asks for them and reports the outcome through callbacks.
 * Text, bytes and bundles are handed over as fetched, while sprites and audio clips go through
 * LoadByte with a decoder wrapped round their success callback. CallAfterFrame and CallWhenDecoded
 * run an action only once the frame it was asked in has passed, and drop it if the host is a
 * component that is switched off.
 */
#include "data/loading/asset_loader.h"

#include "data/loading/combined_loader.h"
#include "data/loading/fetch.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace marvolune {
namespace {

// The parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle across the co_await.
Routine StartLoadAssetBundle(BundleSource source, ProgressAction progress, Loaded<AssetBundle> success,
                             DownloadErrorAction failure) {
  BundleFetch fetch;
  co_await fetch.Run(source, progress);
  // A local load ends in success even without a bundle, so its callback must be ready for null.
  // Only a remote load reports a failure.
  if (fetch.bundle || source.isLocal) {
    success(fetch.bundle);
  } else {
    Notify(failure, fetch.result, fetch.detail);
  }
}

Routine StartLoadText(std::string url, ProgressAction progress, TextAction success, Action failure, bool isReTry) {
  Download download;
  co_await download.Run(url, kTextTimeoutSeconds, progress);
  // One more attempt at most, and only if the caller asked for it and the network is reachable.
  // The checks below then judge the second request, since it runs on the same Download.
  if (!download.request->Succeeded() && isReTry && GetService<platform::Web>().IsReachable()) {
    LogError("request Retry {}", url);
    co_await download.Run(url, kTextTimeoutSeconds);
  }
  if (download.request->Succeeded()) {
    success(download.request->body);
  } else {
    LogError("request Error{}", download.request->error);
    Notify(failure);
  }
}

Routine StartLoadByte(std::string url, ProgressAction progress, TextAction success, Action failure) {
  Download download;
  co_await download.Run(url, 0, progress);
  if (download.request->Succeeded()) {
    success(download.request->body);
  } else {
    Notify(failure);
  }
}

// Bytes that can't be decoded are a failed load too.
template <class T, class Decode>
TextAction Decoding(Decode decode, Loaded<T> success, Action failure) {
  // Captures copies, as the bytes arrive long after Decoding has returned.
  return [=](const std::string& bytes) {
    const std::shared_ptr<T> asset = decode(bytes);
    asset ? success(asset) : Notify(failure);
  };
}

Routine AfterAFrame(Action action) {
  co_await NextFrame();
  Notify(action);
}

// A picture decodes in a few milliseconds, behind the others asked for with it; past this, its upload decodes it.
constexpr int kMostFramesForADecode = 30;

Routine AfterItsDecode(TexturePtr texture, Action action) {
  co_await NextFrame();
  // With the wait above, the action comes after 1 frame at the earliest and 31 at the latest.
  for (int frame = 0; texture->IsDecodingAhead() && frame < kMostFramesForADecode; ++frame) co_await NextFrame();
  Notify(action);
}

}  // namespace

namespace {

bool IsSwitchedOn(const Owner& host) {
  // A host that isn't a component has no switch, so it counts as on.
  const auto* component = dynamic_cast<const Component*>(&host);
  return !component || component->IsActiveAndEnabled();
}

}  // namespace

void IAssetLoader::CallAfterFrame(Owner& host, int64_t asked, Action action) {
  if (!IsSwitchedOn(host)) return;
  // Asked in frame 100 and called in 101, the action runs at once; called still in 100, it waits
  // for the next frame.
  if (Time::Frame() > asked) return Notify(action);
  host.StartRoutine(AfterAFrame(std::move(action)));
}

void IAssetLoader::CallWhenDecoded(Owner& host, int64_t asked, TexturePtr texture, Action action) {
  if (!IsSwitchedOn(host)) return;
  // A later frame isn't enough here: a texture still decoding takes the routine as well.
  if (Time::Frame() > asked && !texture->IsDecodingAhead()) return Notify(action);
  host.StartRoutine(AfterItsDecode(std::move(texture), std::move(action)));
}

CombinedLoader IAssetLoader::Multi(Owner& host) { return CombinedLoader(host); }

void AssetLoader::LoadAssetBundle(Owner& host, std::string url, uint32_t version, ProgressAction progress,
                                  Loaded<AssetBundle> success, DownloadErrorAction failure) {
  host.StartRoutine(StartLoadAssetBundle({url, version}, progress, success, failure));
}

void AssetLoader::LoadAssetBundleFile(Owner& host, std::string path, ProgressAction progress,
                                      Loaded<AssetBundle> success) {
  // No failure callback is needed, because a local source reports a missing bundle through
  // success.
  host.StartRoutine(StartLoadAssetBundle({.path = path, .isLocal = true}, progress, success, {}));
}

void AssetLoader::LoadText(Owner& host, std::string url, ProgressAction progress, TextAction success, Action failure,
                           bool isReTry) {
  host.StartRoutine(StartLoadText(url, progress, success, failure, isReTry));
}

void AssetLoader::LoadByte(Owner& host, std::string url, ProgressAction progress, TextAction success, Action failure) {
  host.StartRoutine(StartLoadByte(url, progress, success, failure));
}

void AssetLoader::LoadSprite(Owner& host, std::string url, ProgressAction progress, Loaded<Sprite> success,
                             Action failure) {
  const auto decode = [](const std::string& bytes) { return Sprite::Of(Texture::FromFile(bytes)); };
  // The failure callback is passed twice, for bytes that don't arrive and for bytes that don't
  // decode; one load reaches at most one of them.
  LoadByte(host, url, progress, Decoding(decode, success, failure), failure);
}

void AssetLoader::LoadAudioClip(Owner& host, std::string url, ProgressAction progress, Loaded<AudioClip> success,
                                Action failure) {
  // The url is captured by value because decoding happens after this method has returned.
  const auto decode = [url](const std::string& bytes) { return AudioClip::Decode(url, bytes); };
  LoadByte(host, url, progress, Decoding(decode, success, failure), failure);
}

}  // namespace marvolune
