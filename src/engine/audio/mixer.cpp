#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using platform::kOutputSampleRate;

constexpr float kGainStep = 1 / (0.005f * kOutputSampleRate);        // a frame; from full to silent in 5 ms
constexpr float kLimiterRecovery = 1 / (0.25f * kOutputSampleRate);  // a frame
constexpr size_t kMostVoices = 48;
// A voice that waited longer than this for its first buffer (the device stalled) starts where it was started.
constexpr double kLongestCatchUpSeconds = 0.1;
// The device's pace is the earliest of the recent buffers' wakes, less the sound taken before each (about 0.7 s).
constexpr size_t kPaceBuffers = 64;

}  // namespace

// One clip on its way to the output, resampled to the output's rate.
class Mixer::Voice {
 public:
  Voice(VoiceId id, std::unique_ptr<SampleReader> reader, double fromSeconds, Controls controls, std::string clip)
      : id(id),
        clip(std::move(clip)),
        controls(controls),
        _reader(std::move(reader)),
        _step(static_cast<double>(_reader->sampleRate) / kOutputSampleRate),
        _next(std::clamp<int64_t>(std::llround(fromSeconds * _reader->sampleRate), 0, _reader->frameCount)),
        // A sound keeps its attack; only one taken up in the middle fades in.
        _gain(_next == 0 ? controls.volume : 0) {
    // The first read, with its seek, is paid for here and not on the device's thread.
    _from = Take();
    _to = Take();
  }

  bool HasEnded() const { return _framesPastEnd >= 2 || (stopping && (_gain == 0 || parked)); }

  // Moves a voice taken up in the middle on by the time between its start and its first buffer.
  void CatchUp(double now) {
    if (std::exchange(_caughtUp, true) || !(startedAt >= 0) || _next <= 2) return;
    const double late = now - startedAt;
    if (!(late > 0 && late <= kLongestCatchUpSeconds)) return;
    for (_between += late * _reader->sampleRate; _between >= 1; _between -= 1) _from = std::exchange(_to, Take());
  }
  double Seconds() const { return (_next - 2 + _between) / _reader->sampleRate; }

  void AddTo(std::span<float> samples) {
    const float target = stopping ? 0 : controls.volume;
    for (size_t i = 0; i + 1 < samples.size() && !HasEnded(); i += 2) {
      _gain = std::clamp(target, _gain - kGainStep, _gain + kGainStep);
      const float t = static_cast<float>(_between);
      samples[i] += _gain * (_from.left + (_to.left - _from.left) * t);
      samples[i + 1] += _gain * (_from.right + (_to.right - _from.right) * t);
      for (_between += _step; _between >= 1; _between -= 1) _from = std::exchange(_to, Take());
    }
  }

  const VoiceId id;
  const std::string clip;
  Controls controls;
  bool stopping = false;
  bool parked = false;
  double startedAt = -1;  // by the mixer's clock, if it has one

 private:
  StereoFrame Take() {
    if (_next == _reader->frameCount) {
      if (!controls.loop) {
        ++_framesPastEnd;
        return {};
      }
      _next = 0;
      _taken = _block.size();
    }
    if (_taken == _block.size()) {
      _reader->Read(_next, _block);
      _taken = 0;
    }
    ++_next;
    return _block[_taken++];
  }

  std::unique_ptr<SampleReader> _reader;
  const double _step;  // frames of the clip for each frame of output
  int64_t _next;       // the frame of the clip that `Take` gives next
  float _gain;
  std::array<StereoFrame, 512> _block;
  size_t _taken = _block.size();
  StereoFrame _from, _to;  // the output stands `_between` of the way from one to the other
  double _between = 0;
  int _framesPastEnd = 0;
  bool _caughtUp = false;
};

Mixer::Mixer(std::function<double()> clock) : _clock(std::move(clock)) {}
Mixer::~Mixer() = default;

Mixer::VoiceId Mixer::Start(std::unique_ptr<SampleReader> reader, double fromSeconds, Controls controls,
                            std::string clip, std::optional<double> at) {
  // The moment is read before the voice opens its file, which takes time.
  const double startedAt = _clock ? at.value_or(_clock()) : -1;
  auto voice = std::make_unique<Voice>(++_lastId, std::move(reader), fromSeconds, controls, std::move(clip));
  voice->startedAt = startedAt;
  return Add(std::move(voice));
}

Mixer::VoiceId Mixer::Park(std::unique_ptr<SampleReader> reader, double fromSeconds, Controls controls,
                           std::string clip) {
  auto voice = std::make_unique<Voice>(++_lastId, std::move(reader), fromSeconds, controls, std::move(clip));
  voice->parked = true;
  return Add(std::move(voice));
}

Mixer::VoiceId Mixer::Add(std::unique_ptr<Voice> voice) {
  const VoiceId id = voice->id;
  const std::scoped_lock lock(_mutex);
  std::erase_if(_voices, [](const auto& other) { return other->HasEnded(); });
  if (_voices.size() < kMostVoices) _voices.push_back(std::move(voice));
  return id;
}

// Given a moment, the voice goes on from it even if the device's thread, which holds the voices while it decodes,
// keeps this call waiting.
void Mixer::Unpark(VoiceId id, std::optional<double> at) {
  const std::scoped_lock lock(_mutex);
  if (Voice* voice = Find(id)) {
    voice->parked = false;
    voice->startedAt = _clock ? at.value_or(_clock()) : -1;
  }
}

void Mixer::Adjust(VoiceId id, Controls controls) {
  const std::scoped_lock lock(_mutex);
  if (Voice* voice = Find(id)) voice->controls = controls;
}

void Mixer::Stop(VoiceId id) {
  const std::scoped_lock lock(_mutex);
  if (Voice* voice = Find(id)) voice->stopping = true;
}

std::optional<double> Mixer::Seconds(VoiceId id) {
  const std::scoped_lock lock(_mutex);
  const Voice* voice = Find(id);
  return voice ? std::optional(voice->Seconds()) : std::nullopt;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
  const auto found = std::ranges::find(_voices, id, &Voice::id);
  return found == _voices.end() || (*found)->HasEnded() ? nullptr : found->get();
}

// A thread is woken late, never early: the wake that came soonest after its buffer was due tells the pace. A wake
// later than the pace by more than a catch-up is a device that stalled and started again, and sets the pace anew.
double Mixer::HeardAt(double now, size_t frames) {
  const double before = std::exchange(_takenSeconds, _takenSeconds + double(frames) / kOutputSampleRate);
  const double start = now - before;
  if (!_paceStarts.empty() && start - std::ranges::min(_paceStarts) > kLongestCatchUpSeconds) _paceStarts.clear();
  _paceStarts.push_back(start);
  if (_paceStarts.size() > kPaceBuffers) _paceStarts.pop_front();
  return std::ranges::min(_paceStarts) + before;
}

void Mixer::Fill(std::span<float> samples) {
  std::ranges::fill(samples, 0.0f);
  const double now = _clock ? HeardAt(_clock(), samples.size() / 2) : 0;
  const std::scoped_lock lock(_mutex);
  bool sounding = false;
  for (const auto& voice : _voices) {
    if (voice->parked) continue;
    sounding |= !voice->HasEnded();
    if (_clock) voice->CatchUp(now);
    voice->AddTo(samples);
  }
  if (sounding || _limiterGain < 1) Limit(samples);
}

std::vector<Mixer::Heard> Mixer::Playing() {
  const std::scoped_lock lock(_mutex);
  std::vector<Heard> playing;
  for (const auto& voice : _voices) {
    if (!voice->stopping && !voice->parked && !voice->HasEnded())
      playing.push_back({voice->clip, voice->controls.volume, voice->Seconds()});
  }
  return playing;
}

// Cuts over loud music pass full scale. Ducking the whole mix for a moment sounds better than clipping it.
void Mixer::Limit(std::span<float> samples) {
  // Within full scale and with the gain recovered, the mix passes as it is: the usual case, and all of a long silence.
  if (_limiterGain == 1 && std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1; })) return;
  for (size_t i = 0; i + 1 < samples.size(); i += 2) {
    const float peak = std::max({1.0f, std::abs(samples[i]), std::abs(samples[i + 1])});
    _limiterGain = std::min(_limiterGain + kLimiterRecovery, 1 / peak);
    samples[i] *= _limiterGain;
    samples[i + 1] *= _limiterGain;
  }
}

}  // namespace engine
