#pragma once

#include <functional>

#include "binder/runtime/binder.h"
#include "catalogue/records/level_rows.h"
#include "engine/inject/view.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "menu/menu_signals.h"
#include "menu/view/tab_strip.h"

namespace engine {
class Button;
class Canvas;
class Image;
class InputField;
class LayoutGroup;
class ScrollView;
class Text;
}  // namespace engine

namespace marvolune {

class GuidanceMask;
class IConfigModel;
class IUsrDataModel;
class MenuMediator;
class MenuScrollView;
class CheckIfDragging;
class FeedBackPanel;
class SearchPartMediator;
class SearchPartView;
struct EquipPopCloseSignal;
struct EquipPopShowSignal;
struct GearChance;
struct PopClosedSignal;
struct PopOpenedSignal;

// The bottom bar's pages, which slide side by side. Only one switch runs at a time.
class MenuPages : public Owner {
 public:
  static constexpr float kSlideSeconds = 0.2f;

  explicit MenuPages(Owner& parent) : Owner(parent) {}

  // The page canvases side by side, each with the panel that slides in it, and the bar's buttons that choose them,
  // in the same order, each with the face that it shows while its page is shown.
  void Init(Ref<Object> container, std::vector<Ref<Object>> canvases, std::vector<Ref<Object>> panels,
            const std::vector<Ref<Button>>& buttons, std::vector<Ref<Object>> selects, float pageWidth);
  // Shows a page; the same page again, or any page while a slide runs, does nothing.
  bool SwitchMenuTabPage(MenuTabPage page, bool isInit);
  MenuTabPage Shown() const { return lastMenuTabPage; }
  Ref<Object> Container() const { return _container; }

  Signal<MenuTabPage> pageChosen;              // its button was pressed
  Signal<MenuTabPage> pageShown;               // once it has come in
  Signal<MenuTabPage, MenuTabPage> switching;  // to the first from the second, as it starts

 private:
  void SetPageActive(MenuTabPage page);

  Ref<Object> _container;
  std::vector<Ref<Object>> _canvases, _panels, _selects;
  bool canSwitch = true;
  MenuTabPage lastMenuTabPage = MenuTabPage::None;
  float _panelLength = 0;
};

// The offers whose buttons stand on the menu, each opening its popup.
enum class MenuOffer { SongBox, DailySongs, RollingMachine, SlotMachine };

// The menu: the header with the currencies, the strip of song tabs, the list of songs, the offer buttons, the bottom
// bar, and the canvases on which the menu's popups open. It shows what the mediator hands it and reports taps.
class MenuView : public View {
 public:
  static Ref<MenuView> Instance();

  Signal<> powerClickSignal;
  Signal<> coinClickSignal, diamondClickSignal;
  // The search panel's filters, which the song tabs ask for the songs found.
  BIND_VIEW("LevelSearchPart") Ref<SearchPartMediator> searchPart;
  // The store's page comes in, or goes.
  Signal<bool> storePageSignal;
  Signal<> setClickSignal;
  Signal<> storeBtnClickSignal;
  Signal<> weaponStoreSignal;
  Signal<> ShowStatsBoardSignal;
  Signal<> debugClickSignal;
  Signal<std::shared_ptr<Tab>> switchTabSignal;
  Signal<std::string> searchLevelSignal;
  // The search tab was chosen: search again with the words in its field.
  Signal<std::string> searchAgainSignal;
  Signal<std::shared_ptr<Tab>, bool> GetTabRedPointSignal;
  Signal<> ButtonDoubleClickSignal;
  // An offer's button was pressed: its popup opens, with no record.
  Signal<MenuOffer> openPopSignal;
  Signal<> battlePassBtnSignal;
  // With what to do once the no-ads offer has closed.
  Signal<Action> noAdPopSignal;

  BINDER_INJECT void Init();

  // The canvases, from the bottom up. Popups that the player opens go on the top one; those that open by themselves
  // when the menu comes up go on the prepare canvas.
  BIND_VIEW("MenuBottomCanvas") Ref<Canvas> MenuBottomCanvas;
  BIND_VIEW("MenuTopCanvas") Ref<Canvas> MenuTopCanvas;
  BIND_VIEW("MenuPrepareCanvas") Ref<Canvas> MenuPrepareCanvas;
  BIND_VIEW("MenuListPageCanvas") Ref<Canvas> MenuListPageCanvas;
  int popupsOpen = 0;  // of every scene's, as the popups' framework last counted them
  Ref<MenuMediator> mediator;

  // The header.
  void UpdatePower(int power, int maxPower);
  void UpdatePowerTime(int minutes, int seconds);
  void UpdatePowerTimeShow(bool show);
  void UpdateAddPowerIcon(bool show);
  void UpdateCoin(int coins);
  void UpdateDiamond(int diamonds);
  void UpdateVipUI(bool subscribedVip);
  // The bottom bar's Store button: its badge.
  void UpdateStoreRD(bool show);

  // The pages.
  void SwitchMenuTabPage(MenuTabPage page, bool isInit);
  MenuTabPage ShownPage() const { return _pages.Shown(); }
  // Makes the store's page, and turns the balances into ways to it.
  void ShowStoreParts();
  void SetMenuActive(bool active);
  static constexpr int kRunsToOpenGear = 2;
  void ActiveCanvasSwitchLoading(bool active);
  float GetSwitchAnimTime() const { return MenuPages::kSlideSeconds; }

  // The list pages over the main page, and the season pass's button, which shows what its page shows.
  void InitListPages();
  void ShowListPage(ListPage page);
  void ShowBattlePassBtn(const BattlePassTitleInfo& info);
  void BattlePassFillAmountUpdate(float fill, bool seasonActive);
  void BattlePassRedPointUpdate(int count, bool seasonActive);

  // The tabs.
  void InitTab(const std::string& templatePath);
  void InvalidateTab(const std::vector<std::shared_ptr<Tab>>& tabs, const std::shared_ptr<Tab>& beforeGameTab,
                     bool forCheck);
  void SwitchTab(int id) { _tabs.SwitchTab(id); }
  void SetTabRedPoint(int id, int num) { _tabs.SetTabRedPoint(id, num); }
  void DragSwitchTab(int direction);
  const LevelFtrCondition* GetLevelFtrCondition(int id) const;
  // Shows the favourites again, if they are shown.
  void RefreshFavoriteList();
  void UpdateTextCol(std::string choose, std::string uncheck);
  void SetTabScrollActive(bool active);
  int CurTab() const { return _tabs.CurTab; }
  void SetLanguageChanged() { _tabs.LanguageChangeFlag = true; }
  std::string SearchText() const;

  // The list.
  void SetListData(LevelRows rows);
  void ShowFavouritesEmpty(bool show);
  void RefreshList();
  void MoveListTo(int index, float seconds, Ease ease);
  void JumpListTo(int index);
  void ToTop(float seconds, Ease ease);
  static float MenuScrollViewPadding();
  // The new-songs notice, when the tab has one and a batch lies ahead.
  void SetUpdateTimePanel(int64_t nextUpdateTime);
  void UpdatePanelAnim(bool show, float animTime);
  // The cell of the song that the first-run guide points at.
  Ref<RectTransform> GetRecommendLevelRect(int chosenLevel) const;

  // The first-run guide.
  void SetMenuGuidanceMask(Ref<RectTransform> target, Ref<RectTransform> pointerTarget, Action maskAction,
                           Action inFieldAction);
  void HideGuidanceMask();

  // Shows the offer buttons, each opening its popup, and the buttons of the settings and the statistics.
  void ShowOfferButtons();
  void ShowNoAdBtn();
  // The feedback panel, made on first use.
  void ShowFeedBack();
  // The records board paid its weekly share reward. The menu shows no mark for it, and only logs the call.
  void ReCheckShareRD();
  // The developers' tools, in debug mode.
  void ShowDebugBtn(bool shown);
  // The holiday dress: hats on the offer buttons, and snow over the background.
  void SetChristmasActive(bool active);
  // The slot machine's button shows when the configuration has it; its dot or tag as `ActiveSlotMachineNewTag` says.
  void SetSlotMachineOrGiftActive(bool isSlot);
  void ActiveSlotMachineNewTag(bool freeSpinUsed, bool newTag);
  void SetRollingMachineActive(bool holiday);
  void ShowSlotMachineBtn();
  void ActiveChristmasSnowUIBtn(bool active);
  void SetChristmasBGEffect(bool active);

 private:
  void OnDestroy() override;
  void MakeGearPage();
  void ShowBottomBar();
  void SwitchGearPage(MenuTabPage page);
  void ActiveLevelSearchArea(bool active);
  void SetBattlePassAndBtnGroupActive(bool activeSearch);
  void OnListScrolled();
  void OnTabChosen(const std::shared_ptr<Tab>& tab);
  // A popup over the menu hides the bottom bar, which comes back once none is open, under the pages.
  void OnPopOpened(int open);
  void OnPopClosed(int open);
  void TweenPaddingTo(float padding, float seconds);

  Inject<IConfigModel> configModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<EquipPopShowSignal> equipPopShow;
  Inject<EquipPopCloseSignal> equipPopClose;
  Inject<GearChance> gearChance;
  Inject<PopOpenedSignal> popOpened;
  Inject<PopClosedSignal> popClosed;

  TabStrip _tabs{*this};
  MenuPages _pages{*this};

  BIND_VIEW("PowerText") Ref<Text> _powerText;
  BIND_VIEW("TimeText") Ref<Text> _timeText;
  BIND_VIEW("TiliAreaBtn/PlusIcon") Ref<Object> _plusIcon;
  BIND_VIEW("InfinitePowerImg") Ref<Object> _infinitePower;
  BIND_VIEW("CoinText") Ref<Text> _coinText;
  BIND_VIEW("DiamondText") Ref<Text> _diamondText;
  BIND_VIEW("TiliAreaBtn") Ref<Button> _powerBtn;
  BIND_VIEW("CoinAreaBtn") Ref<Button> _coinBtn;
  BIND_VIEW("DiamondAreaBtn") Ref<Button> _diamondBtn;
  BIND_VIEW("AndroidNoAdBtn") Ref<Button> _noAdBtn;
  BIND_VIEW("SetBtn") Ref<Button> _setBtn;
  BIND_VIEW("StatsBtn") Ref<Button> _statsBtn;
  BIND_VIEW("DebugBtn") Ref<Button> _debugBtn;
  BIND_VIEW("ScenePrepareObj") Ref<Object> _scenePrepareObj;
  BIND_VIEW("MenuStaticCanvas") Ref<Object> _staticCanvas;
  BIND_VIEW("MenuStaticCanvas/BackgroundEffect") Ref<Object> _background;
  BIND_VIEW("EquipmentPanel") Ref<Object> _gearPanel;
  BIND_VIEW("StorePanel") Ref<Object> _storePanel;
  BIND_VIEW("MenuPanel/Column") Ref<LayoutGroup> _mainColumn;
  // The Gear page has offer buttons of these names too.
  BIND_VIEW("BtnGroup") Ref<Object> _btnGroup;
  BIND_VIEW("BtnGroup/SongBoxBtn") Ref<Button> _songBoxBtn;
  BIND_VIEW("BtnGroup/DailySongsBtn") Ref<Button> _dailySongsBtn;
  BIND_VIEWS("BtnGroup/SongBoxBtn/christmasHead", "BtnGroup/DailySongsBtn/christmasHead")
  std::vector<Ref<Object>> _offerHats;
  BIND_VIEW("BattlePassBtn") Ref<Object> _battlePassBtn;
  BIND_VIEW("BattlePassBtn") Ref<Button> _battlePassPress;
  BIND_VIEW("BattlePassBtn/ExpProgressImage") Ref<Image> _passFill;
  BIND_VIEW("BattlePassBtn/ExpText") Ref<Text> _passExp;
  BIND_VIEW("BattlePassBtn/LevelText") Ref<Text> _passLevel;
  BIND_VIEW("BattlePassBtn/season") Ref<Text> _passSeason;
  BIND_VIEW("BattlePassBtn/RedPoint") Ref<Object> _passBadge;
  BIND_VIEW("BattlePassBtn/RedPoint/Text") Ref<Text> _passBadgeCount;
  BIND_VIEW("BattlePassBtn/RewardBg") Ref<Object> _passGlow;
  // The row of the pass's button and the two lucky draws.
  BIND_VIEW("PassRow") Ref<Object> _passRow;
  BIND_VIEW("PassRow/SlotMachineBtn") Ref<Button> _slotMachineBtn;
  BIND_VIEW("PassRow/SlotMachineBtn/redPoint") Ref<Object> _slotMachineDot;
  BIND_VIEW("PassRow/SlotMachineBtn/newBiao") Ref<Object> _slotMachineTag;
  BIND_VIEW("PassRow/ChristmasSlotMachineBtn") Ref<Button> _rollingMachineBtn;
  BIND_VIEW("PassRow/ChristmasSlotMachineBanner") Ref<Button> _rollingMachineBanner;
  bool _searching = false;  // the search tab is chosen
  bool _slotMachineWanted = false;
  BIND_VIEW("LevelSearchPart") Ref<SearchPartView> searchPartView;
  BIND_VIEW("LevelSearchPart/searchInput") Ref<InputField> _searchInput;
  // The search tab's icon, lit while its panel shows.
  BIND_VIEW("LevelSearchBtn/SearchIcon") Ref<Object> _searchIcon;
  BIND_VIEW("LevelSearchBtn/SearchOpenIcon") Ref<Object> _searchOpenIcon;
  BIND_VIEW("TabScrollView") Ref<Object> _tabScrollView;
  BIND_VIEW("TabScrollView") Ref<ScrollView> _tabScroller;
  BIND_VIEW("TabScrollView/LevelSearchBtn") Ref<Button> _searchTabBtn;
  BIND_VIEW("TabScrollView/TabIndicatorImg") Ref<Object> _tabIndicator;
  BIND_VIEW("LevelListScrollView") Ref<MenuScrollView> _menuScrollView;
  BIND_VIEW("LevelListScrollView") Ref<CheckIfDragging> _dragging;
  BIND_VIEW("FavouritesEmptyText") Ref<Object> _favouritesEmpty;
  BIND_VIEW("UpdatePanel") Ref<Object> _updatePanel;
  BIND_VIEW("NextUpdateText") Ref<Object> _nextUpdateText;
  BIND_VIEW("MenuTabCanvasContainer") Ref<Object> _pageContainer;
  // In the order of the pages: each page's canvas, and the panel that slides in it.
  BIND_VIEWS("MenuTabCanvasContainer/EquipmentCanvas", "MenuTabCanvasContainer/MenuPanelCanvas",
             "MenuTabCanvasContainer/StoreCanvas")
  std::vector<Ref<Object>> _pageCanvases;
  BIND_VIEWS("EquipmentCanvas/EquipmentPanel", "MenuPanelCanvas/MenuPanel", "StoreCanvas/StorePanel")
  std::vector<Ref<Object>> _pagePanels;
  BIND_VIEW("BottomPanel") Ref<Object> _bottomBar;
  // In the order of the pages that they choose.
  BIND_VIEWS("BottomPanel/EquipmentBtn", "BottomPanel/SongsBtn", "BottomPanel/StoreBtn")
  std::vector<Ref<Button>> _pageButtons;
  BIND_VIEWS("BottomPanel/EquipmentBtn/Select", "BottomPanel/SongsBtn/Select", "BottomPanel/StoreBtn/Select")
  std::vector<Ref<Object>> _pageSelects;
  BIND_VIEW("BottomPanel/EquipmentBtn") Ref<Object> _gearPageBtn;
  BIND_VIEW("BottomPanel/StoreBtn") Ref<Object> _storePageBtn;
  BIND_VIEW("BottomPanel/StoreBtn/StoreBtnRDImg") Ref<Object> _storeBadge;
  BIND_VIEW("GuidanceMask") Ref<GuidanceMask> _guidanceMask;

  Ref<FeedBackPanel> _feedBackPanel;  // made on first use
  Ref<Object> _battlePassPage;
  bool _battlePassWanted = false;  // a season runs, and the player is past the first games
  Ref<Object> _bgEffect;           // the season's layer over the background
  Tween scrollViewPaddingTopTween;
  bool _paddingTweening = false;
  bool _updatePanelActive = false;
};

// `PrefabsPaths::MenuCanvasGroup`.
Node MenuCanvasGroupTemplate();

}  // namespace marvolune
