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
  _clipsCopyBtn = _clipsPage->GetBelow<Button>("Copy");
  _clipsClickBtn = _clipsPage->GetBelow<Button>("ClickClips");
  _circleCopyBtn = _circlePage->GetBelow<Button>("Copy");
  _circleClickBtn = _circlePage->GetBelow<Button>("ClickCircle");
  // The handles are the words on the networks' buttons.
  _clipsHandle = _clipsClickBtn->object.GetBelow<Text>("Text")->GetText();
  _circleHandle = _circleClickBtn->object.GetBelow<Text>("Text")->GetText();
  Listen(_clipsCopyBtn->onClick, [this] { Copy(*_clipsCopyBtn, _clipsHandle); });
  Listen(_circleCopyBtn->onClick, [this] { Copy(*_circleCopyBtn, _circleHandle); });
  Listen(_clipsClickBtn->onClick, [this] { Toggle(*_clipsCopyBtn, *_circleCopyBtn); });
  Listen(_circleClickBtn->onClick, [this] { Toggle(*_circleCopyBtn, *_clipsCopyBtn); });
  Listen(_closeBtn->onClick, [this] {
    Log("CLOSE");
    Close();
  });
}

void SeasonEndedPopView::Copy(Button& copy, const std::string& handle) {
  copy.object.SetActive(false);
  GetService<platform::Desktop>().SetClipboard(handle);
}

void SeasonEndedPopView::Toggle(Button& mine, Button& other) {
  other.object.SetActive(false);
  mine.object.SetActive(!mine.object.ActiveSelf());
}

void SeasonEndedPopMeadiator::OnRegister() {
  if (listPageSwitched) {
    Listen(*listPageSwitched, [this](ListPage page) {
      if (page != ListPage::BattlePass) view->Close();
    });
  }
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
