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
  _ttCopyBtn = _tikTok->GetBelow<Button>("Copy");
  _ttClickBtn = _tikTok->GetBelow<Button>("ClickTT");
  _fbCopyBtn = _faceBook->GetBelow<Button>("Copy");
  _fbClickBtn = _faceBook->GetBelow<Button>("ClickFB");
  // The handles are the words on the networks' buttons.
  _tiktokStr = _ttClickBtn->object.GetBelow<Text>("Text")->GetText();
  _faceBookStr = _fbClickBtn->object.GetBelow<Text>("Text")->GetText();
  Listen(_ttCopyBtn->onClick, [this] { Copy(*_ttCopyBtn, _tiktokStr); });
  Listen(_fbCopyBtn->onClick, [this] { Copy(*_fbCopyBtn, _faceBookStr); });
  Listen(_ttClickBtn->onClick, [this] { Toggle(*_ttCopyBtn, *_fbCopyBtn); });
  Listen(_fbClickBtn->onClick, [this] { Toggle(*_fbCopyBtn, *_ttCopyBtn); });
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
                network("TikTok", "ClickTT", marvolune::Icon::Music, "@marvolune.beats"),
                network("FaceBook", "ClickFB", marvolune::Icon::User, "Marvolune Runners"),
                PrimaryButton("Close", Term("Common/OK"))},
               {.closeName = ""})
      .With<SeasonEndedPopView>();
}

}  // namespace marvolune
