#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "drive/virtual_host.h"
#include "engine/core/engine.h"
#include "engine/inject/context.h"
#include "support/temp_folder.h"

namespace engine {
class AudioClip;
}

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Keeps the log quiet, since a reader that refuses its input says so on every run, and turns a failure that nobody
// caught (one that reached the frame loop) into a crash that the fuzzer records.
void QuietLog();

// Decodes the first second of a sound, and a moment from its middle, as the mixer would.
void Play(const engine::AudioClip& clip);

// Reports a broken promise of the game's own as a crash, which the fuzzer then records with its input.
[[noreturn]] void Fail(std::string_view why);

// The game's root, as a start leaves it before the splash maps the configuration: the save is loaded and the models
// are bound. It runs in virtual time, on a temporary profile that outlives the boots.
class RootGame {
 public:
  RootGame();
  ~RootGame();

  // Ends the game that runs, if one does, and starts again; with `save`, that text is the stored save.
  void Boot(std::optional<std::string_view> save = std::nullopt);
  // Maps the configuration in the cache, or the packaged one where the cache has none, as the splash does.
  void MapConfiguration();
  // Ends the game, and empties its profile.
  void ClearProfile();
  const std::filesystem::path& Profile() const { return _profile.path; }
  void Frames(int count);
  void Kill();

  // A model, service or signal of the root context.
  template <class T>
  static T& Get() {
    return engine::Context::Root()->Get<T>();
  }

  // Stores the live save as the game does, and answers whether the stored text reads back as a save.
  bool StoreAndReread();

 private:
  TempFolder _profile;
  std::optional<drive::VirtualHost> _host;
  std::optional<engine::Engine> _engine;
};

}  // namespace fuzz
