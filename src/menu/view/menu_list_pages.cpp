#include "app/util/ui_tool.h"
#include "data/config/prefabs_paths.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "menu/view/menu_view.h"

// The list pages over the main page. The season pass's is made here; the story's, which the menu's start puts in
// the canvas group, shows itself over the main page when it hears the switch.
namespace marvolune {

// The pages are made with the menu and stay, so that a page's loading goes on behind the main page: their canvas
// only stops drawing and taking presses.
void MenuView::InitListPages() {
  MenuListPageCanvas->object.SetActive(true);
  MenuListPageCanvas->SetEnabled(false);
  _battlePassPage = Resources::Instantiate(PrefabsPaths::BattlePassPage, &MenuListPageCanvas->object);
  Listen(_battlePassPress->onClick, [this] { battlePassBtnSignal.Dispatch(); });
}

void MenuView::ShowListPage(ListPage page) {
  const bool main = page == ListPage::MainMenu;
  MenuListPageCanvas->SetEnabled(!main);
  _battlePassPage->SetActive(page != ListPage::Story);
  _pages.Container()->SetActive(main);
  // Back on the songs under a popup, the bar waits for it to close.
  MenuBottomCanvas->object.SetActive(main && popupsOpen <= 0);
}

void MenuView::ShowBattlePassBtn(const BattlePassTitleInfo& info) {
  _battlePassWanted = info.show;
  _battlePassBtn->SetActive(_battlePassWanted && CurTab() != TabStrip::kSearchTab);
  ShowSlotMachineBtn();
  if (!_battlePassWanted) return;
  _passFill->fillAmount = info.fill;
  _passExp->SetText(info.expText);
  _passLevel->SetText(info.levelText);
  _passSeason->SetText(Translate(info.seasonTerm));
  LayOutNow();
}

void MenuView::BattlePassFillAmountUpdate(float fill, bool seasonActive) {
  if (!seasonActive) {
    _battlePassBtn->SetActive(false);
    return ShowSlotMachineBtn();
  }
  _passFill->fillAmount = fill;
}

void MenuView::BattlePassRedPointUpdate(int count, bool seasonActive) {
  const bool on = count > 0 && seasonActive;
  _passBadge->SetActive(on);
  _passBadgeCount->SetText(Grouped(count));
  _passGlow->SetActive(on);
}

}  // namespace marvolune
