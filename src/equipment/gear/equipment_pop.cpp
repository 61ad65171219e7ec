/*
 * Runs the Gear page: one content page shows at a time under a row of tabs, with coin and energy
 * counts above. The view holds pages and tabs as two lists matched only by position, and switches
 * pages through the ITabContent component found on each page object. The mediator turns app
 * signals into view calls, and view signals into popups or further app signals. The template at
 * the end builds the node tree, and its node names are the keys that the header's view and click
 * bindings use, so the two must change together.
 */
#include "equipment/gear/equipment_pop.h"

#include "app/signals/app_signals.h"
#include "app/state/data_model.h"
#include "app/state/run_model.h"
#include "data/save/save_signals.h"
#include "engine/core/log.h"
#include "engine/locale/numbers.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "equipment/emotes/meme_pop.h"
#include "equipment/gear/shop_tab.h"
#include "equipment/gear/tab_content.h"
#include "equipment/preview/load_mono.h"
#include "equipment/scenes/scene_switch.h"
#include "equipment/shop/shop_parts.h"
#include "equipment/shop/unlock_actions.h"
#include "kit/kit.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "services/purchases/iap_model.h"
#include "store/power_model.h"
#include "store/store_signals.h"

namespace marvolune {

void EquipmentPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  _pages = _content->Children();
  _tabs.clear();
  // The loop keeps _tabs in step with the row's children: a child without a Button still gets its
  // entry, otherwise later indexes would slip against _pages.
  for (const Ref<Object>& tab : _tabRow->Children()) {
    // Taken before the push, so the first tab gets 0, and captured by value because each press
    // needs its own index.
    const int i = static_cast<int>(_tabs.size());
    if (const Ref<Button> press = tab->Get<Button>()) Listen(press->onClick, [this, i] { SelectPage(i); });
    _tabs.push_back(std::make_unique<EquipmentTab>());
    _tabs.back()->BindTo(tab);
  }
  // With all pages hidden and _activePage still -1, SelectPage(0) passes its equality guard, finds
  // no old page to close and opens the first one.
  for (const Ref<Object>& page : _pages) page->SetActive(false);
  SelectPage(0);
}

void EquipmentTab::BindParts() { BINDER_PROLOGUE(); }

// Finds the page's controller by casting each component in turn; the pointer is borrowed, not
// owned. The result is null for an index out of range, such as the initial -1, or for a page
// without such a component, so callers test it.
ITabContent* EquipmentPopView::Page(int index) const {
  if (index < 0 || index >= static_cast<int>(_pages.size())) return nullptr;
  for (const auto& component : _pages[index]->Components()) {
    if (auto* page = dynamic_cast<ITabContent*>(component.get())) return page;
  }
  return nullptr;
}

void EquipmentPopView::SelectPage(int index) {
  // A press on the tab already shown stops here, so its page is not closed and shown again.
  if (index == _activePage || index < 0 || index >= static_cast<int>(_pages.size())) return;
  // The old page must close before the new one shows. Between two shop pages, TabClose lifts the
  // rule that only the shown preview draws and TabShow sets it; reversed, the rule would end up
  // lifted.
  if (ITabContent* old = Page(_activePage)) old->TabClose();
  _activePage = index;
  if (ITabContent* page = Page(index)) page->TabShow();
  for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
    _tabs[i]->lit->SetActive(i == index);
    _tabs[i]->dim->SetActive(i != index);
  }
}

void EquipmentPopView::Show() {
  PopView::Show();
  if (!_closedOnce) return;  // the first showing follows Init, which opened the first page
  // Close ran TabClose on this page but left _activePage as it was, so SelectPage with the same
  // index would return early; the page has to be shown again directly.
  if (ITabContent* page = Page(_activePage)) page->TabShow();
}

void EquipmentPopView::Close() {
  // A repeated close ends here, so the mediator's closing signals are not sent for a page already
  // hidden.
  if (!object.ActiveSelf()) return;
  closePopSignal.Dispatch();
  if (ITabContent* page = Page(_activePage)) page->TabClose();
  _closedOnce = true;
  object.SetActive(false);
}

void EquipmentPopView::UpdateCoin(int coins) { _coinText->SetText(Grouped(coins)); }

void EquipmentPopView::PlayCoinFly(const Ref<Object>& from) {
  // Without a source object nothing flies; the count itself is set separately through UpdateCoin.
  if (from) FlyCoins(Ref<Object>(object), from->Position(), _coinText->object.Position());
}

void EquipmentPopView::UpdatePower(int power, int maxPower) { _powerText->SetText(kit::EnergyCount(power, maxPower)); }

void EquipmentPopMediator::OnRegister() {
  // The coin signal refreshes the energy count too, which has no listener of its own here.
  Listen(*coinUpdate, &EquipmentPopMediator::UpdateCoinAndPower);
  Listen(*showSignal, &EquipmentPopMediator::ShowPage);
  Listen(*closeSignal, [this] { view->Close(); });
  Listen(*coinFly, [this](Ref<Object> from) { view->PlayCoinFly(from); });
  Listen(view->closePopSignal, &EquipmentPopMediator::ClosePop);
  Listen(view->coinsPressed, &EquipmentPopMediator::OpenCoins);
  Listen(view->energyPressed, &EquipmentPopMediator::OpenEnergy);
  view->Init();
  // Init has bound the texts by now; the signal only tells of later changes, so the first counts
  // are read from the models.
  UpdateCoinAndPower();
  christmasView->Dispatch();
}

// The previews stop drawing, and the runner in view gets the equipped weapon back.
void EquipmentPopMediator::ClosePop() {
  // Sent before the cameras go off: a shop page still active answers this signal by switching the
  // shared preview camera on, which would undo the next line if the two were swapped.
  storePopClose->Dispatch();
  LoadMono::Instance()->AllCameraActiveFalse();
  const StoreOpenFrom from = runModel->CurScene() == GameScene::Game ? StoreOpenFrom::InGame : StoreOpenFrom::Menu;
  closeStore->Dispatch(from, OpenUi::WeaponStore);
}

// The counts' pluses: the store at its coins, or the energy popup, over the page.
void EquipmentPopMediator::OpenCoins() { OpenCoinStore(*popSignal, view->object.GetAbove<Canvas>()); }

void EquipmentPopMediator::OpenEnergy() { OpenEnergyPopup(*popSignal, *iapModel, view->object.GetAbove<Canvas>()); }

void EquipmentPopMediator::UpdateCoinAndPower() {
  view->UpdateCoin(dataModel->UsrCoin());
  view->UpdatePower(powerModel->CurPower(), powerModel->MaxPower());
}

// While locked, the page that was open stays chosen under the cover.
void EquipmentPopMediator::ShowPage(bool locked) {
  view->Show();
  view->SetLocked(locked);
  // Show has already reopened the page that was left. If that was page 2, this closes it and opens
  // page 0; if it was page 0, nothing more happens.
  if (!locked) view->SelectPage(0);
  UpdateCoinAndPower();
}

namespace {

using namespace kit;

// Four share the row: the icon stands over the words, so that each keeps the width for them.
Node TabButton(const char* name, marvolune::Icon icon, const char* term) {
  // Both faces fill the tab, and EquipmentTab finds them by the names "Active" and "DisActive";
  // SelectPage keeps exactly one of them on.
  Node tab = Column(name,
                    {Floating(Shape("Active", surface::Neon(color::kCyan))).Stretch(),
                     Floating(Shape("DisActive", surface::kWell)).Stretch(), kit::Icon(icon, size::kIconS),
                     Label("Text", Term(term))},
                    {.gap = 0, .padding = Insets::Sides(space::kXs, space::kXs)});
  return Grow(Pressable(tab.Height(size::kControlM)));
}

// Starts inactive and is switched by SetLocked, which ShowPage calls at every showing.
Node LockCover() {
  return Layer("Lock", {Backdrop(),
                        Column({kit::Icon(marvolune::Icon::Lock, size::kIconL, color::kMuted),
                                Heading("LockTitle", Term("Gear/LockTitle")), Body("LockText", Term("Gear/LockText"))},
                               {.gap = space::kM, .padding = Insets::All(space::kXl)})
                            .Anchor(anchor::kCentre)})
      .Stretch()
      .Inactive();
}

}  // namespace

Node EquipmentPopTemplate() {
  Node wallet = Row("Wallet",
                    {Pressable(CurrencyPill("CoinAreaBtn", marvolune::Icon::Coin, "CoinText")),
                     Pressable(CurrencyPill("TiliAreaBtn", marvolune::Icon::Energy, "PowerText"))},
                    {.gap = space::kS, .justify = Justify::End});
  // The order here decides which page a tab opens, as the names play no part in it: "MemeTab" is
  // third, so it has index 2 and opens the third child of "Content".
  Node tabs = Row("Tabs",
                  {TabButton("WeaponTab", marvolune::Icon::Blade, "Gear/Weapons"),
                   TabButton("DecorationTab", marvolune::Icon::Hat, "Gear/Decorations"),
                   TabButton("MemeTab", marvolune::Icon::Emote, "Gear/Emotes"),
                   TabButton("SceneTab", marvolune::Icon::Display, "Gear/Scenes")},
                  {.gap = space::kS});
  // Must keep the order of the tabs above; a page added or moved here needs the same change there.
  Node content = Node(
      "Content", {ShopTabTemplate(ShopHost::WeaponTab).Stretch(), ShopTabTemplate(ShopHost::DecorationTab).Stretch(),
                  MemePageTemplate().Stretch(), SceneSwitchPageTemplate().Stretch()});
  // The bottom padding adds the navigation bar's height, so that the content ends above the bar.
  Node page =
      Column("Column", {Column("TitleObjs", {wallet, tabs}, {.gap = space::kS}), GrowDown(content)},
             {.gap = space::kS, .padding = {space::kMargin, space::kM, space::kMargin, kNavBarHeight + space::kS}});
  // As wide as the screen, so that its cover hides all of the page on any screen.
  return Layer("EquipmentPop", {page.Stretch(), LockCover(), CloseButton().Inactive()}).With<EquipmentPopView>();
}

}  // namespace marvolune
