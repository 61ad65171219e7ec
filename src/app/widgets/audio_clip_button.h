#pragma once

#include <string>

#include "engine/inject/view.h"
#include "kit/prelude.h"

namespace engine {
class AudioSource;
}

namespace marvolune {

struct AudioInjectSignal;

inline constexpr const char* kDefaultClickSound = "sfx_window";

// Gives the button on its object a click sound. The kit's controls need it only for another sound than the default.
class AudioClipButton : public View {
 public:
  void Init();
  void CopyFrom(const AudioClipButton& source, const CopyMap&) { audioName = source.audioName; }

  std::string audioName = kDefaultClickSound;
  Ref<AudioSource> audioSource;
  Signal<std::string> playSoundSignal;
};

class AudioClipButtonMediator : public Mediator<AudioClipButton> {
  void OnRegister() override;

  Inject<AudioInjectSignal> audioInject;
};

// The resident object, tagged "PlaySound", whose audio source plays the clicks.
Node ClickSoundTemplate();

}  // namespace marvolune
