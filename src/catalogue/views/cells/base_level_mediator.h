/*
 * Ties song cells to the game's models and signals, with the logic in one base and a thin mediator
 * for each kind of cell. The base reaches its cell through CellView(), which the derived mediators
 * answer with their own view. Requests travel from the view as signals and come back as calls of
 * its setters; for a few direct questions the view calls the public methods instead. Registration
 * must run before the models' answers can reach the cell.
 */
#pragma once

#include "catalogue/views/cells/base_level_view.h"
#include "engine/inject/inject.h"

namespace engine {
class AudioSource;
class Canvas;
}  // namespace engine

namespace marvolune {

// Names are enough for the Inject members below; the definitions are included where the members
// are used.
class IAdModel;
class IBpModel;
class IConfigModel;
class IDataModel;
class IGiftModel;
class IRunModel;
class IStoreModel;
class ITabConfigModel;
struct AudioInjectSignal;
struct BpClaimRewardSignal;
struct BpMenuMoveSignal;
struct DismissDailySongsPopSignal;
struct ClearLastLevelSignal;
struct DispatchTabSignal;
struct DynamicLevelPlaySignal;
struct FinishGiftInitSignal;
struct ReCheckGiftInStoreSignal;
struct MenuRefreshCurListSignal;
struct MenuRefreshListSignal;
struct PlayAdSignal;
struct PopSignal;
struct ShowStorePageSignal;
struct ReqTabSignal;
struct StopLoadThumbSignal;
struct SwitchListPageSignal;
struct SwitchToListPageSignal;
struct SwitchLangSignal;
struct SyncUsrDataSignal;
struct UpdateBaseLevelUiSignal;

// The logic of every song cell: what it shows, and every tap on it, from playing to each way of unlocking.
class BaseLevelMediator : public MediatorBase {
 public:
  // Called from the base's OnRegister on, so a derived mediator must have its view by then.
  virtual BaseLevelView& CellView() = 0;

  // The view calls this and the other public members directly, once it has been given its
  // mediator.
  void OpenSongBoxPop(MusicStyle style);
  void RequistThumb(int level);
  bool IsNewPlayer() const;
  // The counter of ads watched for a song that needs several.
  int AdsNeeded(int level) const;
  int AdsWatched(int level) const;

  // Whether the cell's pass song belongs to a season other than the current one. RequestBpUi
  // writes it, and the view reads it when it decides the lock, so the request has to come first.
  bool isOutSeason = false;

 protected:
  // An override adds its own listeners and then calls this one, which ends by refilling the cell.
  void OnRegister() override;
  virtual void RequestUi(int level);

 private:
  void StartGame(int level);
  // A row that is empty or has no song is ignored.
  void AdPlayGame(const LevelRow& row);
  // Reached from either callback of the ad: the reward itself, or a late close without one.
  void OnAdReward(int level);
  // The order carries the song and its price, so the row isn't needed for the purchase.
  void BuyPlayGame(const OrderModel& order, const LevelRow& row);
  void AfterUnlock(int level);
  void ShowCoinStore();
  void TreasureBtnClick(int level);
  void SlotMachineBtnClick();
  // The story page, where the chapter that wins the song is played.
  void StoryBtnClick();
  void BattlePassPlay(int level, bool needPass);
  void FavoriteBtnClick(int level);
  void RequestGiftUi();
  // A pack was bought or left the sale.
  void ReceiveGift();
  void GiftPlayGame(int level);
  void RequestBpUi(int level);
  void RequestExpUi(int level);
  void RequestStarUi(int level);
  void RequestLockState(int level);
  void SetLockState(bool locked);
  void IsShowRedDot(int level);
  // Whether the song still deserves its red dot: new, and not yet played under the current update
  // key.
  bool CheckSongInList(int level) const;
  void AddSongToCheckedList(int level);
  void UpdateUnlockUi(int level);
  void ShowPreviewState(const PreviewCacheModel& state);
  // Cleared before a preview state is asked for and set by an answer for this cell's song. It
  // works because the answer comes during the dispatch.
  bool _previewAnswered = false;
  void ShowLoadProgress(const PreviewLoadModel& load);
  void ReportUnlockClick(int level);
  // Default for a song that the configuration doesn't know.
  Unlock UnlockOf(int level) const;

  Inject<IBpModel> bpModel;
  Inject<IConfigModel> configModel;
  Inject<IDataModel> dataModel;
  Inject<IGiftModel> giftModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Inject<IRunModel> runModel;
  Inject<IStoreModel> storeModel;
  Inject<ITabConfigModel> tabConfigModel;
  Inject<IUsrDataModel> usrDataModel;

  Inject<AudioInjectSignal> audioInject;
  Inject<BpClaimRewardSignal> bpClaimReward;
  Inject<BpMenuMoveSignal> bpMenuMove;
  Inject<DismissDailySongsPopSignal> dismissDailySongs;
  Inject<ClearLastLevelSignal> clearLastLevel;
  Inject<DispatchTabSignal> dispatchTab;
  Inject<DynamicLevelPlaySignal> dynamicLevelPlay;
  Inject<FinishGiftInitSignal> finishGiftInit;
  Inject<ReCheckGiftInStoreSignal> reCheckGiftInStore;
  Inject<InjectPreviewStateSignal> injectPreviewState;
  Inject<MenuRefreshCurListSignal> menuRefreshCurList;
  Inject<MenuRefreshListSignal> menuRefreshList;
  Inject<PausePreviewAudioSignal> pausePreviewAudio;
  Inject<PopSignal> popSignal;
  Inject<ShowStorePageSignal> showStorePage;
  Inject<PreviewAudioSignal> previewAudio;
  Inject<PreviewLoadingSignal> previewLoading;
  Inject<ReqTabSignal> reqTab;
  Inject<RequestPreviewStateSignal> requestPreviewState;
  Inject<StopLoadThumbSignal> stopLoadThumb;
  Inject<SwitchLangSignal> switchLang;
  Inject<SwitchListPageSignal> switchListPage;
  Inject<SwitchToListPageSignal> switchToListPage;
  Inject<SyncUsrDataSignal> syncUsrData;
  Inject<UpdateBaseLevelUiSignal> updateBaseLevelUi;

  // Plays the unlock sound; set at registration.
  Ref<AudioSource> _audioSource;
  // Where this cell's ads and several of its popups open; chosen at registration by scene.
  Ref<Canvas> canvas;
  int _thumbLevel = -1;  // the song whose cover was asked for last
  // Keeps its starting value until dispatchTab brings a tab.
  int _tabId = -99;
};

// The cells of the menu's lists and of the daily songs.
class LevelDynamicView : public BaseLevelView {
 public:
  // Carries the cell's Level after a fill.
  Signal<int> scrollObjectSignal;
  void UpdateContent(const LevelRow& itemModel, RecyclingList* scroller) override;
};

class LevelDynamicMediator : public BaseLevelMediator {
 public:
  BaseLevelView& CellView() override { return *view; }

 private:
  void OnRegister() override;

  // Found as the mediator is constructed, so CellView() already works during registration.
  const Ref<LevelDynamicView> view = object.Get<LevelDynamicView>();
  // The base's own configModel is private to it, so this class injects the model again.
  Inject<IConfigModel> configModel;
};

// The cells of the song list after a run. They show their preview button at once.
class LevelItemView : public BaseLevelView {
 public:
  void UpdateContent(const LevelRow& itemModel, RecyclingList* scroller) override;
};

// Adds nothing but its view: registration and handling are the base's.
class LevelItemMediator : public BaseLevelMediator {
 public:
  BaseLevelView& CellView() override { return *view; }

 private:
  const Ref<LevelItemView> view = object.Get<LevelItemView>();
};

}  // namespace marvolune
