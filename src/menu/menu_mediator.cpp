/*
 * Runs the menu scene between the view, the shared models and a set of helpers for tabs, preview,
 * runs, wallet, store page, start-up popups and holiday music. OnRegister prepares the view,
 * attaches the listeners and then fills the screen. After that nearly everything arrives as a
 * signal and is passed on to the view or a helper. Popups go out through popSignal, and those that
 * make sound report back through open and close signals that pause and resume the song preview.
 * Update watches the song list for its end, and a routine guides a first-time player to a song.
 */
#include "menu/menu_mediator.h"

#include "app/signals/app_signals.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/debug_mode.h"
#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/util/player_prefs.h"
#include "catalogue/list_signals.h"
#include "catalogue/play_signal.h"
#include "catalogue/search/search_part.h"
#include "data/cloud/sync_model.h"
#include "data/config/config_model.h"
#include "data/config/flavor.h"
#include "data/config/prefabs_paths.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "level/run_level_resources_model.h"
#include "menu/language/language_string.h"
#include "menu/menu_signals.h"
#include "menu/tabs/tab_config_model.h"
#include "menu/view/menu_scroll_view.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "services/ads/ad_signals.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/user_properties.h"
#include "services/analytics/vip_times.h"
#include "services/purchases/iap_model.h"

namespace marvolune {
namespace {

constexpr const char* kChooseColour = "#FFFFFF";
constexpr const char* kUncheckColour = "#75E6FC";
constexpr const char* kHasPopSongBoxKey = "PlayerPrefsKey/IsHasPopSongBoxKey";
// Slack for a scroll position that stops a fraction short of the end.
constexpr float kAtBottom = 1;  // canvas units

}  // namespace

// The order matters. The view gets its mediator before Init, and the listeners are attached before
// the tabs are filled and the first preview is asked for, so that signals sent by those steps are
// heard.
void MenuMediator::OnRegister() {
  Log("load  menu  OnRegister");
  view->mediator = this;
  // Every player owns the default emotes from the menu's first start, long before the Gear page is made.
  if (usrDataModel->GrantDefaultMemes()) syncUsrData->Dispatch();
  view->Init();
  DebugMode::ShowConsole();
  ShowDebugButton();

  IRunModel& run = *runModel;
  run.SetCurScene(GameScene::Menu);
  runLevelResources->ResetAb();
  ++run.ShowMenuTime;
  run.IsLoadingScene = false;
  run.IsPressPlayed = false;
  run.CurMenuView = view;

  // This source carries the song preview. The holiday tune and the run's whoosh have sources of
  // their own on the same object, so pausing the preview leaves them alone.
  const Ref<AudioSource> audioSource = object.Add<AudioSource>();
  audioSource->loop = true;
  _holiday.Start(object);
  _tabs.Start(view, view->searchPart);
  // The whoosh that starts a run is a sound over the preview, and follows the player's sound volume, not the music's.
  const Ref<AudioSource> effects = object.Add<AudioSource>();
  effects->kind = AudioKind::Sound;
  _runs.Start(view, effects);
  ListenToSongCells();
  ListenToInterruptions();
  ListenToBattlePass();
  ListenToSlotMachine();
  _preview.Start(audioSource);

  _tabs.CheckSongsList();
  view->InitTab(kTabTemplate);
  view->UpdateTextCol(kChooseColour, kUncheckColour);
  view->searchPart->InitEvent(Bind([this](const std::string& text) { _tabs.Search(text, false); }));
  view->searchPart->UpdateToggleState();
  view->InvalidateTab(tabConfigModel->Tabs(), run.BeforeGameTab, configModel->ForCheck());
  _wallet.Start(view);
  _storePage.Start(view);

  _preview.PreviewAudio(usrDataModel->LastPlayLevel);
  DoSync();
  view->SetChristmasActive(configModel->OpenChristmas);

  // Coming back from a tab whose id isn't 0, the scroll to the previewed song waits for the tab's
  // animation. With no earlier tab, or with id 0, it happens at once.
  if (run.BeforeGameTab && run.BeforeGameTab->id != 0) {
    StartRoutine(_tabs.ScrollListToPreviewAfterAnim());
  } else {
    _tabs.ScrollListToPreviewInit();
  }
  _startUp.Start(view);
  _startUp.CheckPop();
  _startUp.UpdateTime();
  _startUp.CheckSeasonRewardResume();
  // Held back until the beginner's guide is passed, so that the notice doesn't compete with the
  // guidance started below.
  if (usrDataModel->PassBeginnerGuide) _startUp.CheckNoticePop();
  _startUp.ShowArrivedGoods();
  dataModel->CurPage = ListPage::MainMenu;
  run.MenuTopCanvas = view->MenuTopCanvas;
  run.PopCanvas = view->MenuPrepareCanvas;
  view->SetTabScrollActive(!configModel->ForCheck());
  AnalyticsHelper::AddVipTimes(usrDataModel->LastVIPState, iapModel->IsVip());
  StartRoutine(FirstRunGuidance());
}

// The result of UploadSave decides only whether the line is logged; syncUsrData goes out either
// way.
void MenuMediator::DoSync() {
  if (syncModel->UploadSave()) Log("SyncModel.PFUploadFile!");
  syncUsrData->Dispatch();
}

void MenuMediator::ListenToSongCells() {
  Listen(*dynamicLevelPlay, [this](int level) { _runs.CheckPower(level); });
  Listen(*discardPreviewLoad, [this](int level) { _preview.DiscardPreviewLoad(level); });
  Listen(_preview.chosen, [this] { _tabs.GetPreviewingSongIndex(view->CurTab()); });
  Listen(_preview.loaded, [](double seconds, int level) { AnalyticsHelper::ReportPreviewLoadFinish(seconds, level); });
  Listen(*menuRefreshList, [this] { view->RefreshList(); });
  Listen(*Inject<FeedbackSignal>(), [this] { view->ShowFeedBack(); });
  Listen(*menuRefreshCurList, [this] { view->RefreshFavoriteList(); });
  // A question and its answer as two signals: whoever asks must already be listening to
  // dispatchTab when it sends reqTab.
  Listen(*reqTab, [this] { dispatchTab->Dispatch(view->CurTab()); });
  Listen(*switchLang, [this] { _tabs.SwitchLang(); });
  Listen(*TabHorizontalSignal, [this](float direction) {
    // The sign is turned round: a drag of 12 gives -1 and one of -5 gives 1, whatever their
    // length. Zero does nothing.
    if (direction != 0) view->DragSwitchTab(direction > 0 ? -1 : 1);
  });
  // Any jump other than to the current song goes to the top of the list.
  Listen(*executeMenuViewJump, [this](TabJumpType jump) {
    if (jump == TabJumpType::CurrentPlayed) return _tabs.ScrollListToPreview();
    _tabs.ToTop();
  });
  Listen(*menuJumpToPlaySong, [this] { _tabs.ScrollListToPreview(); });
  Listen(*jumpToLevel, &MenuMediator::JumpToLevel);
  Listen(*menuLoadScene, [this] { _runs.LoadAnotherScene(); });
  Listen(*switchListPage, &MenuMediator::SwitchListPage);
  Listen(*reCheckShareRD, [this] { view->ReCheckShareRD(); });
  Listen(*usrDataMerged, [this] { _startUp.CheckRemoteData(); });
  Listen(*injectSyncData, &MenuMediator::InjectSyncData);
  // A second signal with the same handler as switchListPage, so a change to SwitchListPage affects
  // both.
  Listen(*switchToListPage, &MenuMediator::SwitchListPage);

  Listen(view->switchTabSignal, [this](const std::shared_ptr<Tab>& tab) { _tabs.SwitchTab(tab); });
  Listen(view->GetTabRedPointSignal,
         [this](const std::shared_ptr<Tab>& tab, bool isSwitch) { _tabs.GetRedPointNum(tab, isSwitch); });
  Listen(view->ButtonDoubleClickSignal, [this] { tabButtonClickSignal->Dispatch(); });
  Listen(view->searchAgainSignal, [this](const std::string& text) { _tabs.Search(text, true); });
  Listen(view->searchLevelSignal, [this](const std::string& words) { _tabs.SearchLevel(words); });
  Listen(view->powerClickSignal, [this] { _runs.PowerClick(); });
  // ListenToSlotMachine listens to this signal too, for the analytics; opening the popup is done
  // only here.
  Listen(view->openPopSignal, &MenuMediator::ShowPop);
  Listen(view->setClickSignal, &MenuMediator::SetClick);
  Listen(view->ShowStatsBoardSignal, &MenuMediator::ShowStatsBoard);
  Listen(view->noAdPopSignal, &MenuMediator::OpenNoADPop);
}

void MenuMediator::OpenNoADPop(Action then) {
  // Counted before the popup is opened, so the count already includes this opening.
  ++sessionModel->OpenNoADPopCount;
  popSignal->Open(PrefabsPaths::NoAdPop, view->MenuPrepareCanvas, std::move(then), PopCaching::DontCache);
}

// A preview gives way to an ad, the audio-offset popup, and a popup with sounds of its own.
void MenuMediator::ListenToInterruptions() {
  Listen(*rewardDidOpen, [this] { _preview.PreviewPauseOnly(); });
  Listen(*rewardDidClose, [this] {
    // An ad can be watched from within a popup that has its own audio. With one such popup open
    // the count is 1, and the ad's closing leaves the preview paused instead of starting it
    // underneath.
    if (_audioPopCount <= 0) _preview.PreviewPlayOnly();
  });
  Listen(*delaySetPopOpen, [this] { _preview.PreviewPauseOnly(); });
  Listen(*delaySetPopClose, [this] { _preview.PreviewPlayOnly(); });
  Listen(*audioPopOpen, [this] { ++_audioPopCount; });
  Listen(*audioPopClose, [this] { --_audioPopCount; });
  // Asks for the same level's preview anew, where the other closings only resume a paused one.
  Listen(*vipPopClose, [this] { _preview.PreviewAudio(_preview.PreviewLevel()); });
  Listen(*storePopOpen, [this] {
    _holiday.PlayInStore();
    _preview.PreviewPauseOnly();
    view->SetMenuActive(false);
  });
  // Undoes the opening step by step. The tune stops before the preview resumes, so the two don't
  // sound together.
  Listen(*storePopClose, [this] {
    _holiday.StopWithStore();
    _preview.PreviewPlayOnly();
    view->SetMenuActive(true);
  });
  Listen(*songBoxPopOpen, [this] {
    _preview.PreviewPauseOnly();
    view->SetMenuActive(false);
  });
  Listen(*songBoxPopClose, [this] {
    // Refreshed while the menu is still hidden, so the list is up to date when it shows again.
    menuRefreshList->Dispatch();
    _preview.PreviewPlayOnly();
    view->SetMenuActive(true);
  });
}

void MenuMediator::ShowPop(MenuOffer offer) {
  const auto open = [this](const auto& path) { popSignal->Open(path, view->MenuTopCanvas, PopCaching::DontCache); };
  switch (offer) {
    case MenuOffer::SongBox:
      open(PrefabsPaths::SongBoxPop);
      PlayerPrefsTool::SetIntKeyBool(kHasPopSongBoxKey, true);
      // Comes back to this class: ListenToInterruptions pauses the preview and hides the menu,
      // until songBoxPopClose undoes both. The other offers send no such signal from here.
      songBoxPopOpen->Dispatch();
      return;
    case MenuOffer::DailySongs: open(PrefabsPaths::DailySongsPop); return;
    case MenuOffer::RollingMachine: open(PrefabsPaths::RollingMachinePop); return;
    case MenuOffer::SlotMachine: open(PrefabsPaths::SlotMachinePop); return;
  }
}

void MenuMediator::SetClick() {
  popSignal->Open(PrefabsPaths::SettingPop, view->MenuTopCanvas, SettingPopExtraDataModel{.InGame = false},
                  PopCaching::DontCache);
  AnalyticsHelper::ReportClickSettingIcon();
}

void MenuMediator::ShowDebugButton() {
  const Flavor& flavor = FlavorConfig::Instance().CurFlavor();
  const bool developers = DebugMode::IsOn() || flavor.developmentBuild || flavor.releaseType == ReleaseType::PreRelease;
  // Both conditions are needed: a pre-release build that lacks the debug scene shows no button,
  // since a click would have nothing to load.
  const bool shown = developers && Scenes::Has("DebugScene");
  view->ShowDebugBtn(shown);
  if (shown) ReportUserPropertyHelper::UserPropertySetOnce("open_debug", true);
  Listen(view->debugClickSignal, &MenuMediator::DebugClick);
}

void MenuMediator::DebugClick() { loadScene->Dispatch("DebugScene"); }

void MenuMediator::ShowStatsBoard() {
  popSignal->Open(PrefabsPaths::StatsBoardPop, view->MenuTopCanvas, PopCaching::DontCache);
  AnalyticsHelper::ReportDataShow();
}

void MenuMediator::SwitchListPage(ListPage page) {
  // Checked before anything changes, so a bad value leaves the view and CurPage as they were.
  if (page != ListPage::MainMenu && page != ListPage::Story && page != ListPage::BattlePass) {
    throw std::invalid_argument(fmt::format("There is no list page {}", static_cast<int>(page)));
  }
  // The story's page shows itself over the main page when it hears the switch.
  view->ShowListPage(page == ListPage::Story ? ListPage::MainMenu : page);
  // The main page always slides the songs back in and closes the store and Gear pages; the bar ignores it while a
  // slide runs or the songs already show.
  if (page == ListPage::MainMenu) view->SwitchMenuTabPage(MenuTabPage::MainMenu, false);
  // Set before the dispatch, so that listeners which read CurPage find the new page.
  dataModel->CurPage = page;
  listPageSwitched->Dispatch(page);
  // The season's end is told once a visit of the pass's page.
  const bool ended = page == ListPage::BattlePass && !bpModel->SeasonActive();
  if (ended && !isPopSeasonEnd) {
    popSignal->Open(PrefabsPaths::SeasonEndedPop, view->MenuTopCanvas, PopCaching::DontCache);
  }
  // Stored on every switch, which is what rearms the popup. After the season the first switch to
  // the pass finds false and opens it, and a repeated switch finds true and stays quiet. Going to
  // the main page stores false, so the next visit tells it again.
  isPopSeasonEnd = ended;
}

void MenuMediator::ListenToBattlePass() {
  Listen(view->battlePassBtnSignal, [this] {
    // Sent as a signal instead of a direct call, so that other listeners of switchListPage hear it
    // as well; SwitchListPage runs through its own listener.
    switchListPage->Dispatch(ListPage::BattlePass);
    AnalyticsHelper::ReportClickBP(bpModel->CurSeason.title);
  });
  Listen(*battlePassTitle, [this](const BattlePassTitleInfo& info) { view->ShowBattlePassBtn(info); });
  Listen(*battlePassFill, [this](float fill) { view->BattlePassFillAmountUpdate(fill, bpModel->SeasonActive()); });
  Listen(*battlePassRedPoint, [this](int count) { view->BattlePassRedPointUpdate(count, bpModel->SeasonActive()); });
}

void MenuMediator::ListenToSlotMachine() {
  // Used for the first display and for each later red-dot signal, so both read the save and the
  // configuration afresh.
  const auto showTag = [this] {
    view->ActiveSlotMachineNewTag(usrDataModel->UseSlotFreeChance, configModel->SlotNewTag);
  };
  view->SetSlotMachineOrGiftActive(configModel->IsShowSlotMachine);
  view->SetRollingMachineActive(configModel->OpenChristmas);
  showTag();
  Listen(*slotMachineRedDot, showTag);
  Listen(view->openPopSignal, [](MenuOffer offer) {
    const bool slot = offer == MenuOffer::SlotMachine;
    // Only the two machines are reported here; the other offers pass through silently.
    if (!slot && offer != MenuOffer::RollingMachine) return;
    AnalyticsHelper::ReportClickSlotmachineIcon(slot ? "normal" : "christmas");
    AnalyticsHelper::ReportSlotmachineShow(slot ? "normal" : "christmas");
  });
  // A link to the holiday machine that comes while the menu is up opens it here, not at the next start.
  Listen(*rollingDeepLink, [this] {
    usrDataModel->DeepLinkOpenRolling = false;
    popSignal->Open(PrefabsPaths::RollingMachinePop, view->MenuTopCanvas, PopCaching::DontCache);
    // This way in bypasses openPopSignal, so the show has to be reported here, and no icon click
    // is counted.
    AnalyticsHelper::ReportSlotmachineShow("christmas");
  });
}

// Synced data has replaced what the screen shows, so the coin and power displays are told to
// update, and the bar returns to the main page.
void MenuMediator::InjectSyncData() {
  coinUpdate->Dispatch();
  powerUpdate->Dispatch();
  view->SwitchMenuTabPage(MenuTabPage::MainMenu, false);
}

void MenuMediator::JumpToLevel(int level) {
  // The preview must change first, because the scroll goes to the song being previewed; the other
  // way round it would go to the old one.
  _preview.PreviewAudio(level);
  _tabs.ScrollListToPreview();
}

// The song list's report says whether the player saw its end, even one too short to scroll.
void MenuMediator::Update() {
  const Ref<MenuScrollView> list = MenuScrollView::Instance();
  const std::shared_ptr<Tab>& tab = runModel->BeforeGameTab;
  if (!list || !tab) return;
  const ScrollView& scroller = *list->masterScroller;
  // With a range of 500, position 499.5 counts as the end and 480 doesn't. A list too short to
  // scroll has range 0 and position 0, and so is at its end from the start.
  const bool atBottom = scroller.Range() - scroller.Position() <= kAtBottom;
  // True only on arrival, not on each frame spent at the end. Changing to another tab that is also
  // at its end counts as a new arrival, because the name differs.
  const bool newly = atBottom && (!_atBottom || _bottomTab != tab->name);
  // Saved before the early return, so that scrolling away is remembered and the next arrival is
  // reported again.
  _atBottom = atBottom;
  if (!newly) return;
  // Recorded even when there is no analytics instance, so an arrival missed that way isn't sent
  // later.
  _bottomTab = tab->name;
  if (const auto analytics = Analytics::Instance()) analytics->ReachBottom(tab->name);
}

Routine MenuMediator::FirstRunGuidance() {
  co_await EndOfFrame();
  if (usrDataModel->PassBeginnerGuide) co_return;
  // A duration of 0 puts the list at its top at once, and the wait after it gives the cells a
  // frame to settle before one is looked up.
  view->ToTop(0, Ease::InOutBounce);
  co_await EndOfFrame();
  const Ref<RectTransform> cell = view->GetRecommendLevelRect(runModel->level);
  if (!cell) co_return;  // a list without cells has nothing to point at
  AnalyticsHelper::ReportGuidanceTrigger("mask_show");
  // The row serves only to find the play button and is gone when the routine ends. The mask is
  // given the rectangles of the cell and the button, not the row itself.
  GuidedSongRow row;
  row.BindTo(&cell->object);
  // Both callbacks are PassGuide, so either way out of the mask counts as having passed the guide.
  view->SetMenuGuidanceMask(cell, &row.play->Rectangle(), Bind(&MenuMediator::PassGuide),
                            Bind(&MenuMediator::PassGuide));
}

void GuidedSongRow::BindParts() { BINDER_PROLOGUE(); }

void MenuMediator::PassGuide() {
  view->HideGuidanceMask();
  // Set before the sync, so that the save sent out includes it. Until this has run, each start of
  // the menu begins the guidance again.
  usrDataModel->PassBeginnerGuide = true;
  syncUsrData->Dispatch();
}

}  // namespace marvolune
