#pragma once

#include <string>

#include "binder/runtime/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/script/script_ui.h"
#include "kit/prelude.h"

namespace engine {
class Text;
}

namespace marvolune {

class NewDialog;

// The box at the foot of the story's screen: who speaks, and the words that type themselves out. A tap anywhere on
// it shows all of a line that still types, and the next tap goes on.
class DialogueBox : public Component, public IDialoguePrinter {
 public:
  void ShowSpeaker(std::string name) override;
  IRevealableText& Text() override;

 protected:
  BINDER_INJECT void OnAwake() override;

 private:
  ON_CLICK("TapArea") void OnTap();

  BIND_VIEW("SpeakerText") Ref<engine::Text> _speakerText;
  BIND_VIEW("SpeakerPlate") Ref<Object> _speakerPlate;
  BIND_VIEW("DialogText") Ref<NewDialog> _dialog;
};

// Its height, with room for five lines of words.
inline constexpr float kDialogueBoxHeight = 360;
Node DialogueBoxTemplate();

}  // namespace marvolune
