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
  for (int64_t first = 0; first < std::min(reader->frameCount, kFramesRead); first += block.size()) {
    reader->Read(first, block);
  }
  // The mixer seeks when a song restarts or skips ahead.
  reader->Read(reader->frameCount / 2, block);
  reader->Read(0, block);
}

RootGame::RootGame() = default;

RootGame::~RootGame() { Kill(); }

void RootGame::Boot(std::optional<std::string_view> save) {
  Kill();
  if (save) platform::Preferences(_profile.path).SetString(marvolune::IUsrDataModel::Key, *save);
  drive::VirtualHost::Options options;
  options.profile = _profile.path;
  _engine.emplace(_host.emplace(options));
  marvolune::StartRootOnly();
}

void RootGame::MapConfiguration() { marvolune::MapConfiguration(); }

void RootGame::ClearProfile() {
  Kill();
  for (const auto& entry : std::filesystem::directory_iterator(_profile.path)) std::filesystem::remove_all(entry);
}

void RootGame::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    _host->Advance(1.0 / 60);
    _engine->Step();
  }
}

void RootGame::Kill() {
  _engine.reset();
  _host.reset();
}

bool RootGame::StoreAndReread() {
  Get<marvolune::SyncUsrDataSignal>().Dispatch();
  const std::string stored = platform::Preferences(_profile.path).GetString(marvolune::IUsrDataModel::Key);
  return engine::TryFromJson<marvolune::UsrData>(stored).has_value();
}

}  // namespace fuzz
