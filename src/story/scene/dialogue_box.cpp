/*
 * Builds the dialogue box's node tree and passes words and taps between it and the script player.
 * The player sets the speaker and types through the text that `Text` returns, while a tap goes
 * back to it as a request to continue. The node names in the template are the ones that the class
 * binds to, so both must change together.
 */
#include "story/scene/dialogue_box.h"

#include "engine/script/script_runtime.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "story/scene/new_dialog.h"

namespace marvolune {

namespace color = kit::color;
namespace space = kit::space;
namespace type = kit::type;

void DialogueBox::OnAwake() { BINDER_PROLOGUE(); }

void DialogueBox::ShowSpeaker(std::string name) {
  // An empty name hides the plate. The text is set all the same, so no earlier speaker's name
  // stays behind in it.
  _speakerPlate->SetActive(!name.empty());
  _speakerText->SetText(name);
}

IRevealableText& DialogueBox::Text() { return *_dialog; }

void DialogueBox::OnTap() { ScriptRuntime::Get().player.Continue(); }

Node DialogueBoxTemplate() {
  const kit::TextStyle words = type::kBody.Left();
  Node dialog = Node("DialogText").With<NewDialog>([words](NewDialog& text) {
    text.SetFormat({.font = words.font, .size = words.size, .align = TextAlign::TopLeft, .wrap = true});
    text.color = words.color;
  });
  Node speaker =
      kit::On(kit::surface::kFeatured,
              kit::Row("SpeakerPlate", {kit::Label("SpeakerText", kit::Words::Name(), type::kHeading.Sized(30).Left())},
                       {.padding = Insets::Sides(space::kM, space::kXs)}))
          .Inactive();
  Node body = kit::Column({kit::Row({speaker}, {.justify = kit::Justify::Start}),
                           kit::GrowDown(kit::ScrollColumn("ScrollView", {dialog}, 0))},
                          {.gap = space::kS, .padding = Insets::All(space::kM)});
  // The tap area lies over the words, so that a tap on them goes on too.
  Node tap = kit::Floating(kit::Pressable(Node("TapArea"))).Stretch();
  return kit::Surface("DialogueBox", kit::surface::kPanel, {body.Stretch(), tap})
      .Height(kDialogueBoxHeight)
      .With<DialogueBox>();
}

}  // namespace marvolune
