#include "menu/view/menu_view.h"

#include "app/clock/time_tool.h"
#include "app/state/run_model.h"
#include "catalogue/search/search_part.h"
#include "data/config/config_model.h"
#include "data/config/prefabs_paths.h"
#include "data/save/usr_data_model.h"
#include "engine/core/log.h"
#include "engine/locale/numbers.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "equipment/gear/gear_chance.h"
#include "kit/kit.h"
#include "kit/motion.h"
#include "menu/menu_rules.h"
#include "menu/view/guidance_mask.h"
#include "menu/view/menu_scroll_view.h"
#include "menu/view/tab_scroll_view.h"
#include "popups/feedback/feedback_panel.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

constexpr float kPaddingTweenSeconds = 0.25f;
constexpr float kSearchDragLeast = 10;  // pixels
constexpr float kNoticeGap = 8;         // between the foot of the list and the new-songs notice, in canvas units

Ref<MenuView>& TheView() {
  static Ref<MenuView> view;
  return view;
}

}  // namespace

Ref<MenuView> MenuView::Instance() { return TheView(); }

void MenuView::OnDestroy() {
  if (TheView() == this) TheView() = nullptr;
}

void MenuView::Init() {
  BINDER_PROLOGUE();
  TheView() = this;

  Listen(_powerBtn->onClick, [this] { powerClickSignal.Dispatch(); });
  Listen(_setBtn->onClick, [this] { setClickSignal.Dispatch(); });
  Listen(_statsBtn->onClick, [this] { ShowStatsBoardSignal.Dispatch(); });
  Listen(_debugBtn->onClick, [this] { debugClickSignal.Dispatch(); });
  Listen(_menuScrollView->masterScroller->onScrolled, &MenuView::OnListScrolled);
  Listen(_tabs.chosen, &MenuView::OnTabChosen);
  Listen(_tabs.badgeWanted,
         [this](const std::shared_ptr<Tab>& tab, bool isSwitch) { GetTabRedPointSignal.Dispatch(tab, isSwitch); });
  Listen(_tabs.tappedAgain, [this] { ButtonDoubleClickSignal.Dispatch(); });
  Listen(_tabs.tapped, [](const std::string& name, int place) { AnalyticsHelper::ReportClickTabID(name, place); });

  // The Gear page is made when it first opens; the draws that it takes as it is made come from the game's chance as
  // it stands now, as they would have had the page come with the menu.
  gearChance->Keep();
  _pages.Init(_pageContainer, _pageCanvases, _pagePanels, _pageButtons, _pageSelects, object.Rectangle().Size().x);
  Listen(_pages.pageChosen, [this](MenuTabPage page) { SwitchMenuTabPage(page, false); });
  Listen(_pages.pageShown, [this](MenuTabPage page) {
    if (page == MenuTabPage::MainMenu) _updatePanel->SetActive(_updatePanelActive);
  });
  Listen(_pages.switching, [this](MenuTabPage page, MenuTabPage before) {
    if (page == MenuTabPage::Store || before == MenuTabPage::Store)
      storePageSignal.Dispatch(page == MenuTabPage::Store);
  });
  Listen(*popOpened, &MenuView::OnPopOpened);
  Listen(*popClosed, &MenuView::OnPopClosed);
  _guidanceMask->Init();
  ShowOfferButtons();
  ShowNoAdBtn();
  InitListPages();
  ShowBottomBar();
  SwitchMenuTabPage(MenuTabPage::MainMenu, true);
}

void MenuView::ShowNoAdBtn() {
  _noAdBtn->object.SetActive(true);
  Listen(_noAdBtn->onClick, [this] { noAdPopSignal.Dispatch([] {}); });
}

// The store is the bottom bar's third page (`ShowBottomBar`); the balances lead to it too.
void MenuView::ShowStoreParts() {
  if (_storePanel->ChildCount() == 0) {
    // Made awake, so that it is ready before it first slides in.
    const Ref<Object> canvas = _storePanel->Parent();
    const bool shown = canvas->ActiveSelf();
    canvas->SetActive(true);
    Resources::Instantiate(PrefabsPaths::StorePop.Name(), _storePanel);
    canvas->SetActive(shown);
  }
  Listen(_coinBtn->onClick, [this] { coinClickSignal.Dispatch(); });
  Listen(_diamondBtn->onClick, [this] { diamondClickSignal.Dispatch(); });
}

void MenuView::ShowOfferButtons() {
  const std::pair<Ref<Button>, MenuOffer> offers[] = {{_songBoxBtn, MenuOffer::SongBox},
                                                      {_dailySongsBtn, MenuOffer::DailySongs},
                                                      {_rollingMachineBtn, MenuOffer::RollingMachine},
                                                      {_rollingMachineBanner, MenuOffer::RollingMachine}};
  for (const auto& [button, offer] : offers) {
    button->object.SetActive(true);
    Unlisten(button->onClick);
    Listen(button->onClick, [this, pressed = offer] { openPopSignal.Dispatch(pressed); });
  }
  bool any = false;
  for (const Ref<Object>& child : _btnGroup->Children()) any |= child->ActiveSelf();
  _btnGroup->SetActive(any);
  _setBtn->object.SetActive(true);
  _statsBtn->object.SetActive(true);
  ShowSlotMachineBtn();
}

// The Gear page belongs to the menu, never to the popup cache. It is made when it is first asked for: made hidden
// with the menu, it took longer than all the rest of the menu's first frame. It is made awake on its canvas, so that
// it and its pages stand before it slides in.
void MenuView::MakeGearPage() {
  if (_gearPanel->ChildCount() > 0) return;
  const Ref<Object> canvas = _gearPanel->Parent();
  const bool shown = canvas->ActiveSelf();
  canvas->SetActive(true);
  Resources::Instantiate(PrefabsPaths::EquipmentPop, _gearPanel);
  canvas->SetActive(shown);
  gearChance->LetGo();
}

// The bar's buttons stand in the order of the pages.
void MenuView::ShowBottomBar() {
  _gearPageBtn->SetActive(true);
  _storePageBtn->SetActive(true);
  _bottomBar->SetActive(true);
}

void MenuView::UpdateStoreRD(bool show) { _storeBadge->SetActive(show); }

void MenuView::ReCheckShareRD() { Log("ReCheckShareRD"); }

void MenuView::ShowFeedBack() {
  if (!_feedBackPanel) {
    _feedBackPanel = Resources::Instantiate(PrefabsPaths::FeedBackPanel, &MenuTopCanvas->object)->Get<FeedBackPanel>();
  }
  // Each opening brings the form to the front on its input page, the message cleared.
  _feedBackPanel->Show();
}

void MenuView::ShowDebugBtn(bool shown) {
  _debugBtn->object.SetActive(shown);
  _btnGroup->SetActive(_btnGroup->ActiveSelf() || shown);
}

void MenuView::SetSlotMachineOrGiftActive(bool isSlot) {
  _slotMachineWanted = isSlot;
  ShowSlotMachineBtn();
  if (!_slotMachineWanted) return;
  Unlisten(_slotMachineBtn->onClick);
  Listen(_slotMachineBtn->onClick, [this] { openPopSignal.Dispatch(MenuOffer::SlotMachine); });
}

void MenuView::SetRollingMachineActive(bool holiday) {
  if (!holiday) {
    _rollingMachineBtn->object.SetActive(false);
    _rollingMachineBanner->object.SetActive(false);
  }
  ShowSlotMachineBtn();
}

// The dice comes with the pass's button, which a player sees from the third game on, and goes with it. The holiday's
// hat stands beside them while the holiday lasts, and alone it is a button across the row that names its machine.
// Their row takes no room while none shows, nor while searching.
void MenuView::ShowSlotMachineBtn() {
  const bool pass = _battlePassBtn->ActiveSelf();
  _slotMachineBtn->object.SetActive(_slotMachineWanted && pass);
  // The hat is wanted while either of its two buttons is shown; which one stands follows the pass's button.
  Object& hat = _rollingMachineBtn->object;
  Object& banner = _rollingMachineBanner->object;
  const bool hatWanted = hat.ActiveSelf() || banner.ActiveSelf();
  hat.SetActive(hatWanted && pass);
  banner.SetActive(hatWanted && !pass);
  _passRow->SetActive(pass || (hatWanted && !_searching));
}

void MenuView::ActiveSlotMachineNewTag(bool freeSpinUsed, bool newTag) {
  _slotMachineDot->SetActive(!freeSpinUsed);
  _slotMachineTag->SetActive(freeSpinUsed && newTag);
}

void MenuView::SetChristmasActive(bool active) {
  ActiveChristmasSnowUIBtn(active);
  SetChristmasBGEffect(active);
}

void MenuView::ActiveChristmasSnowUIBtn(bool active) {
  for (const Ref<Object>& hat : _offerHats) hat->SetActive(active);
}

void MenuView::SetChristmasBGEffect(bool active) {
  if (_bgEffect) _bgEffect->Destroy();
  _bgEffect = Resources::Instantiate(PrefabsPaths::BGEffectOf(active), _background);
}

// The header.

void MenuView::UpdatePower(int power, int maxPower) {
  _powerText->SetText(kit::EnergyCount(power, maxPower));
  // Energy past its most, from ads and rewards, has no cap: the balances beside it give way for it.
  kit::KeepCountWhole(_powerBtn->object, *_powerText);
}

void MenuView::UpdatePowerTime(int minutes, int seconds) {
  _timeText->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
}

void MenuView::UpdatePowerTimeShow(bool show) { _timeText->object.SetActive(show); }

void MenuView::UpdateAddPowerIcon(bool show) { _plusIcon->SetActive(show); }

void MenuView::UpdateCoin(int coins) { _coinText->SetText(Grouped(coins)); }

void MenuView::UpdateDiamond(int diamonds) { _diamondText->SetText(Grouped(diamonds)); }

void MenuView::UpdateVipUI(bool subscribedVip) {
  _infinitePower->SetActive(subscribedVip);
  _powerText->object.SetActive(!subscribedVip);
  UpdateAddPowerIcon(!subscribedVip);
}

// The pages.

void MenuView::SwitchMenuTabPage(MenuTabPage page, bool isInit) {
  const MenuTabPage before = _pages.Shown();
  if (!_pages.SwitchMenuTabPage(page, isInit)) return;
  if (page == MenuTabPage::MainMenu) {
    if (!isInit) RefreshList();
    _battlePassBtn->SetActive(_battlePassWanted && CurTab() != TabStrip::kSearchTab);
    ShowSlotMachineBtn();
  } else if (before == MenuTabPage::MainMenu) {
    _updatePanelActive = _updatePanel->ActiveSelf();
    _updatePanel->SetActive(false);
  }
  SwitchGearPage(page);
}

// The Gear page opens after two finished runs; before that it shows what opens it.
void MenuView::SwitchGearPage(MenuTabPage page) {
  if (page == MenuTabPage::Equipment) {
    MakeGearPage();
    equipPopShow->Dispatch(usrDataModel->GamesCount < kRunsToOpenGear);
  } else {
    equipPopClose->Dispatch();
  }
}

void MenuView::SetMenuActive(bool active) {
  _staticCanvas->SetActive(active);
  // The bar (`_bottomBar`) comes back with the menu, the guide's mask stays away until the guide shows it, and
  // anything else put on the canvas at run time follows the bar.
  for (const Ref<Object>& child : MenuBottomCanvas->object.Children()) {
    child->SetActive(active && child != Ref<Object>(_guidanceMask->object));
  }
  if (usrDataModel->PassBeginnerGuide) _guidanceMask->object.SetActive(false);
}

void MenuView::OnPopOpened(int open) {
  popupsOpen = open;
  MenuBottomCanvas->object.SetActive(false);
}

// One opened from another counts too: the bar stays away until the last has gone. A list page keeps it away itself.
void MenuView::OnPopClosed(int open) {
  popupsOpen = open;
  if (popupsOpen <= 0 && _pages.Container()->ActiveSelf()) MenuBottomCanvas->object.SetActive(true);
}

void MenuView::ActiveCanvasSwitchLoading(bool active) { _scenePrepareObj->SetActive(active); }

// The tabs.

void MenuView::InitTab(const std::string& templatePath) {
  _tabs.InitTab(*_tabScroller, *_searchTabBtn, *_tabIndicator, templatePath);
}

void MenuView::InvalidateTab(const std::vector<std::shared_ptr<Tab>>& tabs, const std::shared_ptr<Tab>& beforeGameTab,
                             bool forCheck) {
  _tabs.InvalidateTab(tabs, beforeGameTab, forCheck);
}

void MenuView::OnTabChosen(const std::shared_ptr<Tab>& tab) {
  const bool search = tab->id == TabStrip::kSearchTab;
  ActiveLevelSearchArea(search);
  SetBattlePassAndBtnGroupActive(search);
  if (search) _updatePanel->SetActive(false);
  switchTabSignal.Dispatch(tab);
  if (search) searchAgainSignal.Dispatch(SearchText());
}

void MenuView::DragSwitchTab(int direction) {
  // A swipe brings in the tab on the side it comes from, whichever end the strip starts at.
  if (_tabs.RightToLeft()) direction = -direction;
  if (const std::optional<int> next = _tabs.GetTabCurDirId(direction)) _tabs.SwitchTab(*next);
}

const LevelFtrCondition* MenuView::GetLevelFtrCondition(int id) const {
  const Tab* tab = _tabs.Find(id);
  return tab && id != TabStrip::kSearchTab ? &tab->levelFtrCondition : nullptr;
}

void MenuView::RefreshFavoriteList() {
  const LevelFtrCondition* condition = GetLevelFtrCondition(CurTab());
  if (condition && condition->withCondition == WithCondition::Favorite) _tabs.SwitchTab(CurTab());
}

void MenuView::UpdateTextCol(std::string choose, std::string uncheck) {
  _tabs.ChooseCol = std::move(choose);
  _tabs.UncheckCol = std::move(uncheck);
}

void MenuView::SetTabScrollActive(bool active) { _tabScrollView->SetActive(active); }

std::string MenuView::SearchText() const { return _searchInput->GetText(); }

void MenuView::ActiveLevelSearchArea(bool active) {
  searchPartView->object.SetActive(active);
  _searchIcon->SetActive(!active);
  _searchOpenIcon->SetActive(active);
}

void MenuView::SetBattlePassAndBtnGroupActive(bool activeSearch) {
  _searching = activeSearch;
  _battlePassBtn->SetActive(_battlePassWanted && !activeSearch);
  ShowSlotMachineBtn();
  bool any = false;
  for (const Ref<Object>& child : _btnGroup->Children()) any |= child->ActiveSelf();
  _btnGroup->SetActive(!activeSearch && any);
  LayOutNow();
  scrollViewPaddingTopTween.Kill();
  _paddingTweening = false;
  _menuScrollView->SetPaddingTop(MenuScrollViewPadding());
}

// The list.

void MenuView::SetListData(LevelRows rows) {
  ShowFavouritesEmpty(false);
  menu_rules::RemoveRepeatedSongs(rows);
  _menuScrollView->masterScroller->SetPosition(0);
  _menuScrollView->UpdateData(std::move(rows));
}

void MenuView::ShowFavouritesEmpty(bool show) { _favouritesEmpty->SetActive(show); }

void MenuView::RefreshList() {
  Inject<ClearLastLevelSignal>()->Dispatch();
  _menuScrollView->DoRefresh();
}

void MenuView::MoveListTo(int index, float seconds, Ease ease) {
  _menuScrollView->ScrollTo(index, seconds, ease, ListAlignment::Middle);
}

void MenuView::JumpListTo(int index) { _menuScrollView->JumpTo(index, ListAlignment::Middle); }

void MenuView::ToTop(float seconds, Ease ease) { _menuScrollView->ToTop(seconds, ease, ListAlignment::Middle); }

// The list stands below the area above it, which makes room for itself as it grows: the padding is only a margin.
float MenuView::MenuScrollViewPadding() {
  constexpr float kRoom = 10;
  return kRoom;
}

void MenuView::SetUpdateTimePanel(int64_t nextUpdateTime) {
  const Tab* tab = _tabs.Find(CurTab());
  const bool search = CurTab() == TabStrip::kSearchTab;
  const bool show = nextUpdateTime >= TimeTool::CurTotleSecond() && tab && tab->isShowNextTime && !search;
  _updatePanel->SetActive(show);
  if (show) _nextUpdateText->SetActive(false);
  if (!search) {
    UpdatePanelAnim(show, 0.2f);
  } else {
    _menuScrollView->SetPaddingBottom(0);
  }
}

// The notice stands between the foot of the list and the bottom bar: while it shows, the list ends above it, so
// that no song passes under it.
void MenuView::UpdatePanelAnim(bool show, float animTime) {
  scrollViewPaddingTopTween.Kill();
  _paddingTweening = false;
  _menuScrollView->SetPaddingTop(MenuScrollViewPadding());
  _menuScrollView->SetPaddingBottom(0);
  // A notice just shown has its size once it has been laid out.
  if (show) LayOutNow();
  const float notice = show ? _updatePanel->Rectangle().Size().y + kNoticeGap : 0;
  _mainColumn->padding.bottom = kit::kNavBarHeight + notice;
  MarkLayoutDirty(_mainColumn->object);
  LayOutNow();
  if (CurTab() != 0) CallAfter(animTime + 0.1, [this] { ToTop(0, Ease::InOutBounce); });
}

void MenuView::OnListScrolled() {
  if (CurTab() != TabStrip::kSearchTab || _paddingTweening) return;
  const float delta = _dragging->DraggingDelta;
  if (std::abs(delta) <= kSearchDragLeast || !_dragging->IsDragging) return;
  const bool shown = searchPartView->object.ActiveSelf();
  if (delta < 0 && !shown) {
    searchPartView->object.SetActive(true);
  } else if (delta > 0 && shown && _menuScrollView->masterScroller->Position() > 0) {
    searchPartView->object.SetActive(false);
  } else {
    return;
  }
  LayOutNow();
  TweenPaddingTo(MenuScrollViewPadding(), kPaddingTweenSeconds);
}

void MenuView::TweenPaddingTo(float padding, float seconds) {
  scrollViewPaddingTopTween.Kill();
  _paddingTweening = true;
  const Ref<MenuScrollView> list = _menuScrollView;
  scrollViewPaddingTopTween = tween::Value(*list, list->PaddingTop(), padding, seconds, [list](float value) {
                                if (list) list->SetPaddingTop(value);
                              }).OnComplete(Bind([this] { _paddingTweening = false; }));
}

Ref<RectTransform> MenuView::GetRecommendLevelRect(int chosenLevel) const {
  const std::optional<int> place = menu_rules::PlaceOfSong(_menuScrollView->items, chosenLevel);
  const Ref<Object> cell = _menuScrollView->masterScroller->CellAt(place.value_or(0));
  return cell ? &cell->Rectangle() : nullptr;
}

// The first-run guide.

void MenuView::SetMenuGuidanceMask(Ref<RectTransform> target, Ref<RectTransform> pointerTarget, Action maskAction,
                                   Action inFieldAction) {
  _guidanceMask->StartGuide(target, pointerTarget, std::move(maskAction), std::move(inFieldAction));
}

void MenuView::HideGuidanceMask() {
  _guidanceMask->object.SetActive(false);
  AnalyticsHelper::ReportGuidanceTrigger("mask_disappear");
}

}  // namespace marvolune
