#include "engine/audio/audio_source.h"

#include <algorithm>
#include <array>

#include "engine/audio/playback.h"
#include "engine/audio/spectrum.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/application.h"

namespace engine {
namespace {

// Connects a mixer to the host's sound card, if it has one.
class Speakers {
 public:
  Speakers() {
    if (!_output) return;
    // The engine's real time, which the playbacks follow: the music is heard where they say it is. It is read on the
    // device's thread, which must not ask the engine.
    const double start = Engine::Current().host.Seconds() - Time::Real();
    mixer = std::make_shared<Mixer>([&host = Engine::Current().host, start] { return host.Seconds() - start; });
    _output->SetFeed(mixer.get());
  }
  ~Speakers() {
    if (_output) _output->SetFeed(nullptr);
  }

  std::shared_ptr<Mixer> mixer;
  std::array<float, 3> masterVolumes{1, 1, 1};  // by `AudioKind`; that of `Own` stays 1

 private:
  platform::AudioOutput* _output = Engine::Current().host.Find<platform::AudioOutput>();
};

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() { Play(Time::Real()); }

void AudioSource::Play(double now) {
  if (_playback && _playback->IsPaused() && _playback->Clip() == clip) return UnPause(now);
  _analyser.reset();
  _playback = Begin(clip, loop, now);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound) {
  if (auto playback = Begin(std::move(sound), false, Time::Real())) _oneShots.push_back(std::move(playback));
}

void AudioSource::Stop() {
  _playback.reset();
  _oneShots.clear();
  _analyser.reset();
}

void AudioSource::Pause() { Pause(Time::Real()); }

void AudioSource::Pause(double now) {
  if (_playback) _playback->Pause(now);
  for (const auto& oneShot : _oneShots) oneShot->Pause(now);
}

void AudioSource::UnPause() { UnPause(Time::Real()); }

void AudioSource::UnPause(double now) {
  if (_playback) _playback->Resume(now);
  for (const auto& oneShot : _oneShots) oneShot->Resume(now);
}

bool AudioSource::IsPlaying() const { return _playback && !_playback->IsPaused() && !_playback->IsOver(Time::Real()); }

double AudioSource::Seconds() const { return _playback ? _playback->Seconds(Time::Real()) : 0; }

void AudioSource::GetSpectrum(std::span<float> bands) {
  if (!IsPlaying() || bands.empty()) {
    std::ranges::fill(bands, 0.0f);
    return;
  }
  // A song measured ahead of time needn't be decoded a second time.
  if (const auto& measured = _playback->Clip()->spectrum; measured && measured->BandCount() == bands.size()) {
    measured->At(Seconds(), bands);
    return;
  }
  if (!_analyser || _analyser->BandCount() != bands.size()) {
    // The spectrum is of the left side alone.
    _analyser = std::make_unique<SpectrumAnalyser>(_playback->Clip()->OpenReader(Sides::LeftOnly), bands.size());
  }
  _analyser->Measure(Seconds(), bands);
}

std::vector<std::shared_ptr<AudioClip>> AudioSource::OneShots() const {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const auto& oneShot : _oneShots) clips.push_back(oneShot->Clip());
  return clips;
}

void AudioSource::CopyFrom(const AudioSource& source, const CopyMap&) {
  clip = source.clip;
  volume = source.volume;
  kind = source.kind;
  loop = source.loop;
  playOnAwake = source.playOnAwake;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
  if (!_playback && _oneShots.empty()) return;
  const double now = Time::Real();
  const auto isOverAfterFollowing = [&](Playback& playback, bool looping) {
    playback.Follow({Loudness(), looping}, now);
    return playback.IsOver(now);
  };
  std::erase_if(_oneShots, [&](const auto& oneShot) { return isOverAfterFollowing(*oneShot, false); });
  if (_playback && isOverAfterFollowing(*_playback, loop)) {
    _playback.reset();
    _analyser.reset();
  }
}

std::unique_ptr<Playback> AudioSource::Begin(std::shared_ptr<AudioClip> sound, bool looping, double now) const {
  if (!sound || !IsActiveAndEnabled()) return nullptr;
  return std::make_unique<Playback>(std::move(sound), Engine::Get<Speakers>().mixer,
                                    Mixer::Controls{Loudness(), looping}, now);
}

void AudioSource::SetMasterVolume(AudioKind kind, float volume) {
  if (kind != AudioKind::Own) Engine::Get<Speakers>().masterVolumes[static_cast<size_t>(kind)] = volume;
}

float AudioSource::MasterVolume(AudioKind kind) {
  return Engine::Get<Speakers>().masterVolumes[static_cast<size_t>(kind)];
}

// A minimised game is not heard. The volumes come from the save, so they may be anything.
float AudioSource::Loudness() const {
  const float loudness = volume * MasterVolume(kind);
  return Application::Get().IsPaused() || !(loudness > 0) ? 0 : Clamp01(loudness);
}

}  // namespace engine
