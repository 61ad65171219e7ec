/*
 * Runs the popup that offers two handles to copy. A tap on a network's button goes through
 * `Toggle`, which shows or hides the copy button under it, and a tap on that goes through `Copy`,
 * which puts the handle kept by `Init` on the clipboard. The template's node names must match the
 * paths that the view binds.
 */
#include "battlepass/page/season_ended_pop.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "menu/menu_signals.h"
#include "platform/window/desktop.h"

namespace marvolune {

void SeasonEndedPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  _clipsHandle = _clipsHandleText->GetText();
  _circleHandle = _circleHandleText->GetText();
}

void SeasonEndedPopView::OnClose() {
  Log("CLOSE");
  Close();
}

void SeasonEndedPopView::Copy(Button& copy, const std::string& handle) {
  copy.object.SetActive(false);
  GetService<platform::Desktop>().SetClipboard(handle);
}

// The other button is hidden first, so at most one copy button shows after a tap; a second tap on
// the same network hides its own.
void SeasonEndedPopView::Toggle(Button& mine, Button& other) {
  other.object.SetActive(false);
  mine.object.SetActive(!mine.object.ActiveSelf());
}

void SeasonEndedPopMeadiator::OnRegister() {
  Listen(*listPageSwitched, [this](ListPage page) {
    if (page != ListPage::BattlePass) view->Close();
  });
  view->Init();
}

Node SeasonEndedPopTemplate() {
  using namespace kit;
  auto network = [](std::string name, std::string click, marvolune::Icon icon, const char* handle) {
    return Column(
        std::move(name),
        {SecondaryButton(std::move(click), Words::Name(handle), {.icon = icon}),
         PrimaryButton("Copy", Term("SeasonEnded/Copy"), {.icon = marvolune::Icon::Copy, .scale = Scale::Small})
             .Inactive()},
        {.gap = space::kS});
  };
  return Popup("SeasonEndedPop", Term("SeasonEnded/Title"),
               {Body("Text", Term("SeasonEnded/Text")),
                network("ClipsPage", "ClickClips", marvolune::Icon::Music, "@marvolune.beats"),
                network("CirclePage", "ClickCircle", marvolune::Icon::User, "Marvolune Runners"),
                PrimaryButton("Close", Term("Common/OK"))},
               {.closeName = ""})
      .With<SeasonEndedPopView>();
}

}  // namespace marvolune
