#include "engine/audio/playback.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// A device takes its sound in bursts, so it counts as adrift only when it stays this far off for this long.
constexpr double kDriftSeconds = 2.0 * platform::kOutputBufferFrames / platform::kOutputSampleRate;
constexpr double kDriftPatienceSeconds = 0.5;

}  // namespace

Playback::Playback(std::shared_ptr<AudioClip> clip, std::shared_ptr<Mixer> mixer, Mixer::Controls controls, double now)
    : _clip(std::move(clip)), _mixer(std::move(mixer)), _controls(controls), _origin(now) {
  Sound(now);
}

double Playback::Seconds(double now) const {
  const double played = _pausedAt.value_or(now) - _origin;
  return _controls.loop ? std::fmod(played, _clip->length) : std::min<double>(played, _clip->length);
}

bool Playback::IsOver(double now) const { return !_clip->IsLoaded() || Seconds(now) >= _clip->length; }

// The voice that goes on after a pause is opened and read up to its place during the pause, so that going on costs
// no time: a clock that the game starts right after `Resume` would otherwise fall behind the music at each pause.
void Playback::Pause(double now) {
  if (_pausedAt) return;
  _pausedAt = now;
  Silence();
  Park();
}

void Playback::Resume(double now) {
  if (!_pausedAt) return;
  _origin += now - *_pausedAt;
  _pausedAt.reset();
  if (!_parked || IsOver(now)) {
    Silence();
    return Sound(now);
  }
  _voice = std::exchange(_parked, 0);
  _mixer->Unpark(_voice, now);
  _lastInStep = now;
}

void Playback::Park() {
  if (_mixer && !IsOver(*_pausedAt) && _clip->IsLoaded())
    _parked = _mixer->Park(_clip->OpenReader(), Seconds(*_pausedAt), _controls, _clip->name);
}

void Playback::Follow(Mixer::Controls controls, double now) {
  // A loop that is switched off plays its present round to the end.
  if (_controls.loop && !controls.loop) _origin = _pausedAt.value_or(now) - Seconds(now);
  _controls = controls;
  if (!_voice) return;
  _mixer->Adjust(_voice, controls);
  if (!_clip->IsLoaded()) {
    Silence();
  } else if (IsOver(now)) {
    _voice = 0;  // the device is up to a buffer behind: let it play the tail
  } else {
    CorrectDrift(now);
  }
}

void Playback::Sound(double now) {
  if (_mixer && !IsOver(now)) _voice = _mixer->Start(_clip->OpenReader(), Seconds(now), _controls, _clip->name, now);
  _lastInStep = now;
}

void Playback::Silence() {
  for (Mixer::VoiceId* voice : {&_voice, &_parked}) {
    if (*voice) _mixer->Stop(*voice);
    *voice = 0;
  }
}

void Playback::CorrectDrift(double now) {
  const std::optional<double> mixed = _mixer->Seconds(_voice);
  if (!mixed || std::abs(std::remainder(*mixed - Seconds(now), _clip->length)) <= kDriftSeconds) _lastInStep = now;
  if (now - _lastInStep < kDriftPatienceSeconds) return;
  Silence();
  Sound(now);
}

}  // namespace engine
