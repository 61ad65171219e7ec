#pragma once

#include "engine/core/owner.h"
#include "engine/inject/inject.h"
#include "kit/prelude.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

namespace marvolune {

class IConfigModel;
struct AudioInjectSignal;
struct ChristmasAudioPauseSignal;
struct ChristmasAudioPlaySignal;

// The holiday tune that plays while the store covers the menu, in the holiday season. A popup with a song of its own
// pauses it and lets it go on afterwards. Out of the season the menu has no holiday tune at all.
class HolidayMusic : public Owner {
 public:
  static constexpr const char* kTune = "Audio/christmas/christmas_bgm.mp3";

  explicit HolidayMusic(Owner& parent) : Owner(parent) {}
  // Whether it is the season is read once: a change of the configuration counts from the next visit of the menu.
  void Start(Object& host);

  void PlayInStore();
  void StopWithStore();
  void ChristmasAudioPause();
  void ChristmasAudioResume();

  Ref<AudioSource> Source() const { return _christmasAudioSource; }

 private:
  Inject<IConfigModel> configModel;
  Inject<AudioInjectSignal> audioInject;
  Inject<ChristmasAudioPauseSignal> pauseSignal;
  Inject<ChristmasAudioPlaySignal> playSignal;

  Ref<AudioSource> _christmasAudioSource;
};

}  // namespace marvolune
