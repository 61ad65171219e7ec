#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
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
// are bound. It runs in virtual time, on a temporary profile in memory where the machine has a folder there (so that
// the game's syncs to disk cost nothing), and it boots once: an input changes only a few things, which its target
// puts back before the next.
class RootGame {
 public:
  RootGame();
  ~RootGame();

  void Boot();
  // Maps the configuration in the cache, or the packaged one where the cache has none, as the splash does.
  void MapConfiguration();
  // Removes what the last input left in the profile: every file that the boot did not make.
  void ForgetInputFiles();
  // Puts the text in place of the stored save and loads it, as a start does. False if it read as no save, and a new
  // one started.
  bool LoadSave(std::string_view text);
  const std::filesystem::path& Profile() const { return _profile.path; }
  void Frames(int count);

  // A model, service or signal of the root context.
  template <class T>
  static T& Get() {
    return engine::Context::Root()->Get<T>();
  }

  // Stores the live save as the game does, and answers whether the stored text reads back as a save.
  bool StoreAndReread();
  // Only the second half of that: whether what the game stored last reads back as a save.
  bool StoredSaveLoads();

 private:
  TempFolder _profile;
  std::set<std::filesystem::path> _bootFiles;
  std::string _readBack;  // the last stored text that read back as a save
  std::optional<drive::VirtualHost> _host;
  std::optional<engine::Engine> _engine;
};

}  // namespace fuzz
