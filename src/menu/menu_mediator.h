#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "catalogue/preview/song_preview.h"
#include "data/config/prefabs_paths.h"
#include "menu/holiday_music.h"
#include "menu/menu_store_page.h"
#include "menu/menu_wallet.h"
#include "menu/run_starter.h"
#include "menu/song_tabs.h"
#include "menu/start_up_popups.h"
#include "menu/view/menu_view.h"

namespace marvolune {

class IBpModel;
class IConfigModel;
class IDataModel;
class IIAPModel;
class ISyncModel;
class IRunLevelResourcesModel;
class IRunModel;
class ISessionModel;
class ITabConfigModel;
class IUsrDataModel;
struct AudioPopCloseSignal;
struct AudioPopOpenSignal;
struct DelaySetPopCloseSignal;
struct DelaySetPopOpenSignal;
struct DynamicLevelPlaySignal;
struct JumpToLevelSignal;
struct SwitchToListPageSignal;
struct UsrDataMergedSignal;
struct InjectSyncDataSignal;
struct LoadSceneSignal;
struct UsrCoinUpdateSignal;
struct UsrPowerUpdateSignal;
struct RewardDidCloseSignal;
struct RewardDidOpenSignal;
struct SongBoxPopCloseSignal;
struct SongBoxPopOpenSignal;
struct StorePopCloseSignal;
struct StorePopOpenSignal;
struct VipPopCloseSignal;
struct SwitchLangSignal;
struct UpdateSlotMachineRedDotSignal;
struct RollingDeepLinkSignal;
struct ReCheckShareRDSignal;
enum class PopCaching;

// A song's row of the list, made as the list scrolls; the first-run guide points at its button.
class GuidedSongRow : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  // The row's own card comes before those of the songs suggested under it.
  BIND_VIEW("NormalLevelItem[0]/PlayBtn") Ref<Object> play;
};

// The menu's controller: it brings the menu up, plays the last song's preview, fills the list for the chosen tab,
// keeps the header up to date, starts a run, and opens the popups the menu asks for.
class MenuMediator : public Mediator<MenuView> {
 public:
  static constexpr const char* kTabTemplate = PrefabsPaths::TabButton;

  // The popup of an offer's button, if someone has made it.
  void ShowPop(MenuOffer offer);
  // Around popups that cover the menu.
  void PreviewPauseOnly() { _preview.PreviewPauseOnly(); }
  void PreviewPlayOnly() { _preview.PreviewPlayOnly(); }

  SongTabs& Tabs() { return _tabs; }
  HolidayMusic& Holiday() { return _holiday; }
  RunStarter& Runs() { return _runs; }

 private:
  void OnRegister() override;
  void Update() override;
  void ListenToSongCells();
  void ListenToInterruptions();
  void SwitchListPage(ListPage page);
  void ListenToBattlePass();
  void ListenToSlotMachine();
  void SetClick();
  void OpenNoADPop(Action then);
  void ShowStatsBoard();
  // The developers' button shows in debug mode, in a development build and on a pre-release flavour, while the debug
  // scene exists; it opens that scene.
  void ShowDebugButton();
  void DebugClick();
  Routine FirstRunGuidance();
  void PassGuide();
  void JumpToLevel(int level);
  // Every visit uploads the save, once the player has synced it; and stores it in any case.
  void DoSync();
  // The cloud's save has been taken: the header and the page show it.
  void InjectSyncData();

  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IIAPModel> iapModel;
  Inject<ISyncModel> syncModel;
  Inject<IRunLevelResourcesModel> runLevelResources;
  Inject<IRunModel> runModel;
  Inject<ISessionModel> sessionModel;
  Inject<ITabConfigModel> tabConfigModel;
  Inject<IUsrDataModel> usrDataModel;
  Inject<DynamicLevelPlaySignal> dynamicLevelPlay;
  Inject<DiscardPreviewLoadSignal> discardPreviewLoad;
  Inject<RewardDidOpenSignal> rewardDidOpen;
  Inject<RewardDidCloseSignal> rewardDidClose;
  Inject<DelaySetPopOpenSignal> delaySetPopOpen;
  Inject<DelaySetPopCloseSignal> delaySetPopClose;
  Inject<AudioPopOpenSignal> audioPopOpen;
  Inject<AudioPopCloseSignal> audioPopClose;
  Inject<SongBoxPopOpenSignal> songBoxPopOpen;
  Inject<StorePopOpenSignal> storePopOpen;
  Inject<StorePopCloseSignal> storePopClose;
  Inject<VipPopCloseSignal> vipPopClose;
  Inject<SongBoxPopCloseSignal> songBoxPopClose;
  Inject<MenuRefreshListSignal> menuRefreshList;
  Inject<MenuRefreshCurListSignal> menuRefreshCurList;
  Inject<ReqTabSignal> reqTab;
  Inject<DispatchTabSignal> dispatchTab;
  Inject<SwitchLangSignal> switchLang;
  Inject<TabHorizontalDragSignal> TabHorizontalSignal;
  Inject<ExecuteMenuViewJumpSignal> executeMenuViewJump;
  Inject<MenuJumpToPlaySongSignal> menuJumpToPlaySong;
  Inject<JumpToLevelSignal> jumpToLevel;
  Inject<MenuLoadSceneSignal> menuLoadScene;
  Inject<SwitchListPageSignal> switchListPage;
  Inject<ReCheckShareRDSignal> reCheckShareRD;
  Inject<UsrDataMergedSignal> usrDataMerged;
  Inject<SwitchToListPageSignal> switchToListPage;
  Inject<ListPageSwitchedSignal> listPageSwitched;
  Inject<BattlePassTitleSignal> battlePassTitle;
  Inject<BattlePassFillAmountChangeSignal> battlePassFill;
  Inject<BattlePassRedPointChangeSignal> battlePassRedPoint;
  Inject<IBpModel> bpModel;
  Inject<UpdateSlotMachineRedDotSignal> slotMachineRedDot;
  Inject<RollingDeepLinkSignal> rollingDeepLink;
  Inject<TabButtonClickSignal> tabButtonClickSignal;
  Inject<PopSignal> popSignal;
  Inject<LoadSceneSignal> loadScene;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<InjectSyncDataSignal> injectSyncData;
  Inject<UsrCoinUpdateSignal> coinUpdate;
  Inject<UsrPowerUpdateSignal> powerUpdate;

  SongPreview _preview{*this};
  RunStarter _runs{*this, _preview};
  SongTabs _tabs{*this};
  MenuWallet _wallet{*this};
  MenuStorePage _storePage{*this};
  StartUpPopups _startUp{*this};
  HolidayMusic _holiday{*this};
  int _audioPopCount = 0;
  bool isPopSeasonEnd = false;  // told since the pass's page was last left
  bool _atBottom = false;
  std::string _bottomTab;

 public:
  // The menu's own state, for the debug inspector.
  FIELDS(_audioPopCount, isPopSeasonEnd, _atBottom, _bottomTab)
};

}  // namespace marvolune
