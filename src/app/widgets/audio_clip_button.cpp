#include "app/widgets/audio_clip_button.h"

#include "app/sound/audio_inject.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "kit/buttons.h"

namespace marvolune {
namespace {

constexpr const char* kPlaySoundTag = "PlaySound";

AudioInjectModel ClickSound(const std::string& name, Ref<AudioSource> source) {
  return {.Path = "Audio/sound/" + name + ".mp3", .audioSource = source, .OneShot = true, .Cache = true};
}

// Sounds the clicks of all the kit's controls that have no sound of their own.
class DefaultClickSound : public Component {
  void OnAwake() override {
    object.KeepAcrossScenes();
    Listen(Engine::Get<kit::ControlClicked>(), [this](const Ref<Object>& control) {
      if (control && control->Get<AudioClipButtonMediator>()) return;
      audioInject->Dispatch(ClickSound(kDefaultClickSound, object.Get<AudioSource>()));
    });
  }

  Inject<AudioInjectSignal> audioInject;
};

}  // namespace

void AudioClipButton::Init() {
  // The resident speaker is made as the game starts, and a click sound belongs on a button.
  audioSource = Object::FindWithTag(kPlaySoundTag)->Get<AudioSource>();
  Listen(object.Get<Button>()->onClick, [this] { playSoundSignal.Dispatch(audioName); });
}

void AudioClipButtonMediator::OnRegister() {
  Listen(view->playSoundSignal,
         [this](const std::string& name) { audioInject->Dispatch(ClickSound(name, view->audioSource)); });
  view->Init();
}

Node ClickSoundTemplate() {
  return Node("PlaySound")
      .Tag(kPlaySoundTag)
      .With<AudioSource>([](AudioSource& speaker) { speaker.kind = AudioKind::Sound; })
      .With<DefaultClickSound>();
}

}  // namespace marvolune
