#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/script/script_ui.h"
#include "engine/tween/tween.h"
#include "kit/prelude.h"

namespace engine {
class Image;
}

namespace marvolune {

// Where the story's pictures show: the chapter's place behind everything, and the one who speaks in front of it.
// `@Back Backstage` shows "Story/Backgrounds/Backstage"; `@Char Mira.smile` shows "Story/Portraits/Mira_smile", or
// "Story/Portraits/Mira" when the speaker has no picture of that mood.
class StoryStage : public Component, public IScriptStage {
 public:
  void ShowBackground(std::string picture, float seconds) override;
  void ShowSpeakerPicture(std::string speaker, std::string picture, bool visible, float seconds) override;

 protected:
  BINDER_INJECT void OnAwake() override;

 private:
  void FadeIn(Image& image, Tween& fade, float seconds);

  BIND_VIEW("Background") Ref<Image> _background;
  BIND_VIEW("Portrait") Ref<Image> _portrait;
  Tween _backgroundFade, _portraitFade;
};

Node StoryStageTemplate();

}  // namespace marvolune
