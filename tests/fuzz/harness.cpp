/*
 * Runs the game's root on a virtual host over a temporary profile, so that a fuzz target can feed
 * it saves, step its frames and check what it stored. Boot must come first, as it makes the host
 * and engine that loading, stepping and storing rely on. Boot and MapConfiguration note the files
 * present when they finish, and ForgetInputFiles deletes whatever isn't among them.
 */
#include "harness.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "app/start/game.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "data/splash/mapping.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sample_reader.h"
#include "engine/core/owner.h"
#include "engine/core/record.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"

namespace fuzz {

void QuietLog() {
  platform::SetLogSink([](platform::LogLevel level, std::string_view message) {
    if (level != platform::LogLevel::Exception) return;
    fmt::print(stderr, "Uncaught: {}\n", message);
    std::abort();
  });
}

void Fail(std::string_view why) {
  fmt::print(stderr, "Fault: {}\n", why);
  std::abort();
}

void Play(const engine::AudioClip& clip) {
  constexpr int64_t kFramesRead = 48000;
  const std::unique_ptr<engine::SampleReader> reader = clip.OpenReader();
  if (!reader) return;
  std::array<engine::StereoFrame, 1024> block;
  // A sound of 2500 frames is read at 0, 1024 and 2048, so the last block runs past its end; a
  // long one stops after the block at 47104.
  for (int64_t first = 0; first < std::min(reader->frameCount, kFramesRead); first += block.size()) {
    reader->Read(first, block);
  }
  // The mixer seeks when a song restarts or skips ahead.
  reader->Read(reader->frameCount / 2, block);
  reader->Read(0, block);
}

RootGame::RootGame() : _profile(std::filesystem::exists("/dev/shm") ? "/dev/shm" : "") {}

RootGame::~RootGame() {
  // The engine was built on the host, so it goes first.
  _engine.reset();
  _host.reset();
}

void RootGame::Boot() {
  drive::VirtualHost::Options options;
  options.profile = _profile.path;
  _engine.emplace(_host.emplace(options));
  marvolune::StartRootOnly();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(_profile.path)) _bootFiles.insert(entry);
}

void RootGame::MapConfiguration() {
  marvolune::MapConfiguration();
  // Whatever is in the profile now counts as kept, an earlier input's leftovers included.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(_profile.path)) _bootFiles.insert(entry);
}

void RootGame::ForgetInputFiles() {
  // Collected first, since deleting during the walk could upset the iterator.
  std::vector<std::filesystem::path> made;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(_profile.path)) {
    if (!_bootFiles.contains(entry)) made.push_back(entry);
  }
  // A folder may go before its listed contents; remove_all accepts a path already gone.
  for (const auto& path : made) std::filesystem::remove_all(path);
}

bool RootGame::LoadSave(std::string_view text) {
  _host->Get<platform::Preferences>().SetString(marvolune::IUsrDataModel::Key, text);
  bool refused = false;
  engine::Owner listener;
  // The answer is read right after Dispatch, so it counts on the error arriving during that call.
  listener.Listen(Get<marvolune::InjectUsrDataErrorSignal>(), [&refused] { refused = true; });
  Get<marvolune::InjectUsrDataSignal>().Dispatch();
  return !refused;
}

void RootGame::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    _host->Advance(1.0 / 60);
    _engine->Step();
  }
}

bool RootGame::StoreAndReread() {
  Get<marvolune::SyncUsrDataSignal>().Dispatch();
  return StoredSaveLoads();
}

bool RootGame::StoredSaveLoads() {
  std::string stored = _host->Get<platform::Preferences>().GetString(marvolune::IUsrDataModel::Key);
  // Unchanged text skips the parse; refused text is never remembered, so it fails again.
  if (stored == _readBack) return true;
  if (!engine::TryFromJson<marvolune::UsrData>(stored)) return false;
  _readBack = std::move(stored);
  return true;
}

}  // namespace fuzz
