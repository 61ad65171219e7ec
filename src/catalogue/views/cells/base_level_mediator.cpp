/*
 * Answers the signals of a song cell: it reads the player's records, the configuration and the
 * shop models, and writes the result back through the cell's setters. A fill of the cell
 * dispatches request signals, which lead to the cover, stars, lock, tags and preview state. A tap
 * leads to playing, to an ad, to a purchase or to the popup or page where the song is won. The ad
 * and coin ways meet in AfterUnlock, which grants the song and goes on to StartGame. Broadcast
 * answers reach many cells, so handlers compare the song with the cell's current Level before they
 * touch it.
 */
#include "catalogue/views/cells/base_level_mediator.h"

#include <charconv>

#include "app/signals/app_signals.h"
#include "app/sound/audio_inject.h"
#include "app/state/bp_model.h"
#include "app/state/data_model.h"
#include "app/state/gift_model.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "app/util/player_prefs.h"
#include "app/util/res_finder.h"
#include "app/widgets/toast_pop.h"
#include "catalogue/item_signals.h"
#include "catalogue/level_mgr_model.h"
#include "catalogue/list_signals.h"
#include "catalogue/play_signal.h"
#include "catalogue/views/cells/cell_reports.h"
#include "catalogue/views/song_box/song_box_paths.h"
#include "data/config/config_model.h"
#include "data/config/data_assets.h"
#include "data/config/prefabs_paths.h"
#include "data/config/version_flags.h"
#include "data/loading/asset_loader.h"
#include "data/save/save_signals.h"
#include "data/save/usr_data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/locale.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "menu/language/language_string.h"
#include "menu/tabs/tab_config_model.h"
#include "platform/window/desktop.h"
#include "popups/framework/extra_data.h"
#include "popups/framework/hint_pop.h"
#include "popups/framework/pop_model.h"
#include "popups/framework/pop_signals.h"
#include "services/ads/ad_model.h"
#include "services/ads/ad_signals.h"
#include "services/analytics/analytics_helper.h"
#include "store/store_model.h"

namespace marvolune {
namespace {

// An ad that was closed after this long without its reward still counts as watched.
constexpr double kAdCountsAfterSeconds = 31.0;
// Used for both the ad request and the reward report, so that the two name the same place.
constexpr const char* kAdUnlockId = "main_list_level_unlock";

}  // namespace

// Connects the cell's signals and the game's before it hands itself to the cell. That last step
// refills a row that the cell already holds, and the refill dispatches the request signals, which
// would go unheard if the listeners came later.
void BaseLevelMediator::OnRegister() {
  BaseLevelView& cell = CellView();
  Listen(cell.playSignal, &BaseLevelMediator::StartGame);
  Listen(cell.adPlaySignal, &BaseLevelMediator::AdPlayGame);
  Listen(cell.buyPlaySignal, &BaseLevelMediator::BuyPlayGame);
  Listen(cell.requestUiSignal, [this](int level) { RequestUi(level); });
  Listen(cell.requestGiftUiSignal, &BaseLevelMediator::RequestGiftUi);
  Listen(cell.requestBpUiSignal, &BaseLevelMediator::RequestBpUi);
  Listen(cell.requestExpSignal, &BaseLevelMediator::RequestExpUi);
  Listen(cell.favoriteSignal, &BaseLevelMediator::FavoriteBtnClick);
  Listen(cell.treasurePlaySignal, &BaseLevelMediator::TreasureBtnClick);
  Listen(cell.storyPlaySignal, [this](int) { StoryBtnClick(); });
  Listen(cell.giftPlaySignal, &BaseLevelMediator::GiftPlayGame);
  Listen(cell.bpPlaySignal, &BaseLevelMediator::BattlePassPlay);
  Listen(cell.slotMachinePlaySignal, [this](int) { SlotMachineBtnClick(); });
  Listen(cell.previewAudioSignal1, [this](const LevelRow& row) {
    if (row && row->Content) previewAudio->Dispatch(row->Content->level);
  });
  Listen(cell.pauseAudioSignal, [this](int level) { pausePreviewAudio->Dispatch(level); });
  Listen(*updateBaseLevelUi, &BaseLevelMediator::UpdateUnlockUi);
  Listen(*clearLastLevel, [this] { CellView().ClearLastLevel(); });
  Listen(*dispatchTab, [this](int tab) { _tabId = tab; });
  Listen(*previewLoading, &BaseLevelMediator::ShowLoadProgress);
  Listen(*injectPreviewState, &BaseLevelMediator::ShowPreviewState);
  // Forgetting the song makes a cover still in flight fail the check on arrival, and lets the next
  // fill ask again.
  Listen(*stopLoadThumb, [this] { _thumbLevel = -1; });
  // A pack that goes on sale, is bought or leaves the sale changes what a gift song's cell says of it.
  Listen(*finishGiftInit, &BaseLevelMediator::RequestGiftUi);
  Listen(*reCheckGiftInStore, [this](const GiftPtr&) { ReceiveGift(); });
  // Handing the mediator over again clears what the cell remembers and refills its row, so the
  // translated texts are made anew. A plain refill would stop at the unchanged song.
  Listen(*switchLang, [this](const std::string&) {
    if (CellView().lastItem) CellView().SetMediator(Ref<BaseLevelMediator>(*this));
  });

  _audioSource = EffectsSpeaker(object);
  CellView().SetSongboxItem();
  // Counts registered cells, not songs: a cell that is recycled for another row adds nothing here.
  ++dataModel->GetAdReport(ADRewardType::level).showTimes;
  // The canvas for this cell's ads and for popups such as the song box. The menu's top canvas is
  // preferred when there is one; otherwise it is the canvas above the cell.
  canvas = runModel->CurScene() == GameScene::Menu && runModel->MenuTopCanvas ? runModel->MenuTopCanvas
                                                                              : object.GetAbove<Canvas>();
  CellView().SetMediator(Ref<BaseLevelMediator>(*this));
}

bool BaseLevelMediator::IsNewPlayer() const { return usrDataModel->IsNewAdsFeatureUser; }

int BaseLevelMediator::AdsNeeded(int level) const { return levelConfigModel->NewAdUnlockMaxTime(level); }

int BaseLevelMediator::AdsWatched(int level) const { return runModel->GetAdSongTime(level); }

// Gathers what a freshly filled cell shows. While a scene is loading nothing is asked, and the
// cell keeps what the fill itself has set.
void BaseLevelMediator::RequestUi(int level) {
  if (runModel->IsLoadingScene) return;
  // ShowPreviewState sets this while the request below is being dispatched, so it must be cleared
  // first. If it is still false afterwards, nobody answered for this song.
  _previewAnswered = false;
  requestPreviewState->Dispatch(level);
  // Where no song plays previews, the cover is shown as it is rather than dimmed for a preview.
  if (!_previewAnswered) CellView().SetCoverLit();
  RequistThumb(level);
  RequestStarUi(level);
  RequestLockState(level);
  if (CellView().ceilGenerateFrom == CeilGenerateFrom::Menu) reqTab->Dispatch();
  IsShowRedDot(level);
  // A song without a record counts as not a favourite.
  const UsrLevelData* record = usrDataModel->usrLevelData.Find(level);
  CellView().SetFavoriteImg(record && record->isFavorite);
}

// Expects the cell's Level to be set already, as FillSong does, because the answer is compared
// with it. Asking again for the same song returns at once, which keeps repeated fills cheap.
void BaseLevelMediator::RequistThumb(int level) {
  if (level <= 0 || level == _thumbLevel) return;
  // A newer request replaces the one in flight; an answer for another song is dropped when it comes.
  _thumbLevel = level;
  const auto sprites = ResFinder::spriteUsing();
  // In this mode the first of the check sprites stands for the song's cover, and no preview is
  // loaded.
  if (configModel->ForCheck() && sprites && !sprites->ForCheckSprites.empty()) {
    return CellView().SetThumb(sprites->ForCheckSprites.front());
  }
  // The default cover stands in until the answer comes, so a recycled cell doesn't keep the
  // previous song's picture.
  if (sprites) CellView().SetThumb(sprites->defautThumb);
  dataModel->GetLevelPreview(level, Bind([this](const std::shared_ptr<Sprite>& cover, int answered) {
                               // If the cell asked for song 5 and was then reused for song 8, the
                               // answer for 5 finds Level 8 and is dropped.
                               if (answered != CellView().Level) return;
                               if (answered != _thumbLevel) return;
                               if (cover) return CellView().SetThumb(cover);
                               // Asked again at the next fill.
                               _thumbLevel = -1;
                             }));
}

// The stars go to one of two rows, and the other is emptied. A full combo with 3 stars gives 3 in
// the combo row and 0 in the plain one; without the full combo it is the other way round. No
// record gives 0 in both.
void BaseLevelMediator::RequestStarUi(int level) {
  BaseLevelView& cell = CellView();
  const UsrLevelData* record = usrDataModel->usrLevelData.Find(level);
  const bool fullCombo = record && record->isFullCombo;
  cell.UpdateComboPanel(fullCombo);
  cell.SetLevelStarCombo(fullCombo ? record->star : 0);
  cell.SetLevelStar(record && !fullCombo ? record->star : 0);
}

void BaseLevelMediator::RequestLockState(int level) {
  auto& records = usrDataModel->usrLevelData;
  // A song met for the first time gets a record that carries its own number, and the lock below is
  // then read from that record.
  if (!records.Find(level)) records[level] = UsrLevelData{.level = level};
  SetLockState(!records[level].unlock);
}

void BaseLevelMediator::SetLockState(bool locked) { CellView().SetLockState(locked, dataModel->IsVip()); }

// The news of an unlock goes to many cells; the one that shows the song opens it without reading
// the record again.
void BaseLevelMediator::UpdateUnlockUi(int level) {
  if (level == CellView().Level) SetLockState(false);
}

// True for a song among the new ones that the player hasn't opened yet under the current
// EnableUpdateLang. With new songs 5 and 9 and 5 checked, 9 gives true and 5 false. Without an
// entry for that key both give false.
bool BaseLevelMediator::CheckSongInList(int level) const {
  const auto& checked = usrDataModel->UsrCheckedNewSongsDictionary;
  const CheckedNewSongs* entry = checked.Find(usrDataModel->EnableUpdateLang);
  if (!entry) return false;
  const auto& fresh = tabConfigModel->NewSongs;
  return std::ranges::find(fresh, level) != fresh.end() &&
         std::ranges::find(entry->checkedSongs, level) == entry->checkedSongs.end();
}

void BaseLevelMediator::IsShowRedDot(int level) { CellView().SetUpdatePanelRedDot(CheckSongInList(level)); }

// Once the song is in the list the check fails, so a second play adds no duplicate and asks for no
// save. The entry that [] reads is known to exist, because the check has found it.
void BaseLevelMediator::AddSongToCheckedList(int level) {
  if (!CheckSongInList(level)) return;
  usrDataModel->UsrCheckedNewSongsDictionary[usrDataModel->EnableUpdateLang].checkedSongs.push_back(level);
  syncUsrData->Dispatch();
}

// The common way into a song, from the play button and from AfterUnlock. It notes where the player
// came from, settles which song is played, marks it as seen and hands it over.
void BaseLevelMediator::StartGame(int level) {
  BaseLevelView& cell = CellView();
  if (cell.IsRecommendView()) {
    PlayerPrefs().SetString("level_path", "recommender");
  } else {
    PlayerPrefs().SetString("level_path", "main_list");
    // Reported before the song can be replaced further down, so the report names the one that was
    // tapped.
    AnalyticsHelper::ReportClickMainSongListPlay(level, CellReport::TabName(*runModel),
                                                 CellReport::ListPosition(*levelConfigModel, level, false));
  }
  if (runModel->CurScene() == GameScene::Menu) runModel->IsPressPlayed = true;
  // Comes after the list's own value, so that the story scene wins over it.
  if (runModel->CurScene() == GameScene::Story) PlayerPrefs().SetString("level_path", "story");

  if (VersionFlagModel::IsFlagEnable(VersionFlagModel::April_Fool) && usrDataModel->PassBeginnerGuide) {
    // The message names a song; one that names none leaves the tapped song.
    const std::string message = VersionFlagModel::GetMessage(VersionFlagModel::April_Fool);
    int flagged = 0;
    // from_chars stops at the first character that isn't a digit, so the end is compared too: "12"
    // gives 12, while "12a" and an empty message leave the tapped song. The number must also be a
    // level that the configuration knows.
    const auto [end, error] = std::from_chars(message.data(), message.data() + message.size(), flagged);
    if (error == std::errc() && end == message.data() + message.size() && levelConfigModel->CheckLevel(flagged)) {
      level = flagged;
      PlayerPrefs().SetString(RewardCauseKey::Level, "other");
      // The replacing song may still be locked for this player, so it is granted before it is
      // played.
      dataModel->GetReward(PassRewardType::Level, level, true);
      // Marked after a valid song was taken; a message that names none doesn't use the flag up.
      VersionFlagModel::SetUsed(VersionFlagModel::April_Fool);
    }
  }
  // From here on `level` may be the replacing song, so the marks belong to the song that is
  // played.
  AddSongToCheckedList(level);
  usrDataModel->UsrNewStarLevelDict[level] = true;
  dynamicLevelPlay->Dispatch(level);
}

// Counts the tap, not the unlock, on the ad's way: AdPlayGame calls it before the ad is asked for.
// BuyPlayGame calls it once the coins are paid. A recommended song is reported together with the
// song that it was recommended for.
void BaseLevelMediator::ReportUnlockClick(int level) {
  const bool recommended = CellView().IsRecommendView();
  const std::string tabName = CellReport::TabName(*runModel);
  const int position = CellReport::ListPosition(*levelConfigModel, level, recommended);
  if (recommended) {
    AnalyticsHelper::ReportClickRecSongListUnlock(level, tabName, position, CellReport::RelatedLevel());
  } else {
    AnalyticsHelper::ReportClickMainSongListUnlock(level, tabName, position);
  }
}

void BaseLevelMediator::AdPlayGame(const LevelRow& row) {
  if (!row || !row->Content) return;
  // Kept by value for the callbacks: by the time the ad ends, the cell may have been reused for
  // another song.
  const int level = row->Content->level;
  ReportUnlockClick(level);
  // Shared by both callbacks: whether the reward came.
  auto rewarded = std::make_shared<bool>(false);
  // Measured from the request rather than from the ad's opening, so time spent waiting for the ad
  // counts as well.
  const double askedAt = Time::Real();
  PlayRewardedAd(kAdUnlockId, canvas,
                 RewardAdPlayModel{
                     .PlacementId = "reward_unlocklevel",
                     .RewardDidOpenCallback = Bind([] { Log("qwv level unlock ad opened"); }),
                     .RewardDidCloseCallback = Bind([this, rewarded, askedAt, level] {
                       // The flag keeps an ad that has already paid from paying again as it
                       // closes. Without a reward, closing 40 seconds after the request unlocks
                       // the song, and closing after 20 does not.
                       if (!*rewarded && Time::Real() - askedAt > kAdCountsAfterSeconds) OnAdReward(level);
                     }),
                     .RewardDidGivenCallback = Bind([this, rewarded, level] {
                       *rewarded = true;
                       OnAdReward(level);
                       PlayerPrefs().SetString("level_path",
                                               CellView().IsRecommendView() ? "recommender" : "main_list");
                       AnalyticsHelper::ReportAdRewardSuccess(kAdUnlockId);
                     }),
                 });
}

// For a new player a song with forceADCoin 0 may need several ads. If it needs 3, the first two
// raise the counter and return, and the third removes the counter and goes on to the unlock. In
// the other cases one ad is enough.
void BaseLevelMediator::OnAdReward(int level) {
  const LevelPtr song = levelConfigModel->Find(level);
  if (IsNewPlayer() && song && song->forceADCoin == 0) {
    runModel->AddAdSongTime(level);
    // Other cells may show the same counter, so the list is refreshed even when the song stays
    // locked.
    menuRefreshList->Dispatch();
    if (runModel->CurScene() == GameScene::Game) CellView().SetNewCALockUI();
    if (runModel->GetAdSongTime(level) < levelConfigModel->NewAdUnlockMaxTime(level)) {
      // Still locked: the counter moves on.
      return CellView().SetNewCALockUI();
    }
    runModel->RemovWatchAdKey(level);
  }
  AfterUnlock(level);
}

// Having exactly the price is enough: 500 coins buy a song for 500, while 499 open the store and
// spend nothing. The coins are taken before the song is granted.
void BaseLevelMediator::BuyPlayGame(const OrderModel& order, const LevelRow&) {
  if (dataModel->UsrCoin() < order.Cost) {
    return ShowCoinStore();
  }
  dataModel->UseCoin(CoinComsume::buyLevel, order.Cost, std::to_string(order.Level));
  ReportUnlockClick(order.Level);
  AfterUnlock(order.Level);
}

// The menu has the store as a page; a run, which has none, opens it as a popup.
void BaseLevelMediator::ShowCoinStore() {
  if (runModel->CurScene() == GameScene::Menu) return showStorePage->Dispatch(OpenStoreFor::coin);
  popSignal->Open(PrefabsPaths::StorePop, canvas, OpenStoreExtraDataModel{OpenStoreFor::coin}, PopCaching::DontCache);
}

// The end of both the ad's way and the coins' way: grant the song, show it as open, play the sound
// and start it.
void BaseLevelMediator::AfterUnlock(int level) {
  const bool recommend = CellView().IsRecommendView();
  // Stored ahead of GetReward, as in StartGame, so that the cause is in place when the reward is
  // given.
  PlayerPrefs().SetString(RewardCauseKey::Level, recommend ? "recommender" : "main_list");
  dataModel->GetReward(PassRewardType::Level, level, true);
  // The reward has just been granted, so the cell is opened directly instead of through its
  // record.
  SetLockState(false);
  RequestStarUi(level);
  audioInject->Dispatch({.Path = std::string(AssetBundleModel::AbResPrefix) + "Audio/sound/sfx_unlock.mp3",
                         .audioSource = _audioSource,
                         .OneShot = true});
  if (recommend) AnalyticsHelper::ReportSearchSongUnlock(level, usrDataModel->GetSearchTabs(), false);
  StartGame(level);
}

// A pass's song leads to its level on the pass's page: in the run, through the run's own way there. A paid row's
// song without the pass offers the pass.
void BaseLevelMediator::BattlePassPlay(int level, bool needPass) {
  // The pass models key their rewards by text, hence the level as a string.
  const PassId id = bpModel->PassRewardToUpData(PassRewardType::Level, std::to_string(level));
  if (needPass && !bpModel->BattlePassPurchased(id.seasonId)) {
    popSignal->Open(PrefabsPaths::BpPurchasePop, runModel->PopCanvas, PopCaching::DontCache);
    return;
  }
  // Done once the player is really on the way to the pass; the purchase offer above leaves the
  // daily songs open.
  dismissDailySongs->Dispatch();
  const PassEntity* entity = bpModel->GetPassEntity(CombineId(id.seasonId, id.battlePassId, id.passEntityId, 0));
  if (!entity) return;
  if (runModel->CurScene() == GameScene::Game) {
    bpClaimReward->Dispatch(entity->level);
  } else {
    bpMenuMove->Dispatch(entity->level);
  }
}

void BaseLevelMediator::SlotMachineBtnClick() {
  popSignal->Open(PrefabsPaths::SlotMachinePop, runModel->PopCanvas, PopCaching::DontCache);
}

// The song box opens at a style, so a song without one is logged and opens nothing.
void BaseLevelMediator::TreasureBtnClick(int level) {
  const MusicStyle style = storeModel->GetLevelStyle(level);
  if (style == MusicStyle::Null) return LogError("qwv no style level{}", level);
  OpenSongBoxPop(style);
}

void BaseLevelMediator::StoryBtnClick() {
  // A run's result screen offers songs too: there the run takes the player home, to the story page.
  if (runModel->CurScene() == GameScene::Game) return switchToListPage->Dispatch(ListPage::Story);
  switchListPage->Dispatch(ListPage::Story);
}

// Serves the treasure button of a song and, through the view, the song box row in the list. A
// player who hasn't finished the guide is put at step 2 before the popup opens, so that the popup
// finds the step already set.
void BaseLevelMediator::OpenSongBoxPop(MusicStyle style) {
  if (!usrDataModel->IsPassSongBoxGuider()) usrDataModel->SongBoxGuiderStep = 2;
  popSignal->Open(PrefabsPaths::SongBoxPop, canvas, SongBoxExtendDataModel{style}, PopCaching::DontCache);
}

void BaseLevelMediator::FavoriteBtnClick(int level) {
  // The [] makes a record for a song that has none, so its level is filled in before the flag is
  // flipped.
  UsrLevelData& record = usrDataModel->usrLevelData[level];
  record.level = level;
  record.isFavorite = !record.isFavorite;
  CellView().SetFavoriteImg(record.isFavorite);
  // A song that becomes a favourite refreshes the current list; one that stops being a favourite
  // changes just its heart here.
  if (record.isFavorite) menuRefreshCurList->Dispatch();
}

// An unknown song counts as Default, which makes the gift and pass requests below return early.
Unlock BaseLevelMediator::UnlockOf(int level) const {
  const LevelPtr song = levelConfigModel->Find(level);
  return song ? song->unlock : Unlock::Default;
}

// The pack that brings the song, in its popup.
void BaseLevelMediator::GiftPlayGame(int level) {
  const GiftPtr* gift = giftModel->LevelToGiftDic.Find(level);
  // Both the entry and the pack inside it can be empty.
  if (gift && *gift) giftModel->OpenGiftPop(*gift, false, canvas);
}

// Takes the song from the cell, not from an argument, because it also answers finishGiftInit,
// which names no song.
void BaseLevelMediator::RequestGiftUi() {
  const int level = CellView().Level;
  if (UnlockOf(level) != Unlock::Gift) return;
  const GiftPtr* gift = giftModel->LevelToGiftDic.Find(level);
  const bool known = gift && *gift;
  CellView().SetGiftUi(known ? static_cast<int>((*gift)->theme) : 0);
  // Outside its offer's dates a pack of the plain themes is still sold, with no way in from the cell: the line says
  // where the song is found that day.
  const bool sold = known && giftModel->GiftDic.Find((*gift)->id);
  CellView().SetGiftDesc(Translate(sold ? "Leveltem/GiftInStore" : "Leveltem/GiftNotSold"));
}

// A cell that is still unfilled, or shows a row without a song, has nothing to update. Otherwise
// the lock comes first, as a bought pack may have opened the song, and then the words about the
// pack.
void BaseLevelMediator::ReceiveGift() {
  if (!CellView().lastItem || !CellView().lastItem->Content) return;
  RequestLockState(CellView().Level);
  RequestGiftUi();
}

// Prepares isOutSeason for the lock rule. FillSong therefore dispatches this request before the
// one that leads to SetLockState.
void BaseLevelMediator::RequestBpUi(int level) {
  const Unlock unlock = UnlockOf(level);
  if (unlock != Unlock::BattlePass && unlock != Unlock::BattlePassFree) return;
  const auto* byLevel = bpModel->PassRewardTypeDic.Find(PassRewardType::Level);
  const std::string* combined = byLevel ? byLevel->Find(std::to_string(level)) : nullptr;
  if (!combined) return;
  // The season is the first thing compared: a reward of season 3 is out of season while season 4
  // runs.
  isOutSeason = SplitId(*combined).seasonId != bpModel->CurSeason.id;
}

// The place in today's list is the key of the daily totals. With today's songs 12, 30 and 7, song
// 30 has index 1, and its total starts at 0 if there is none. A total that exists is kept.
void BaseLevelMediator::RequestExpUi(int level) {
  const auto& today = usrDataModel->BpLevel;
  const auto found = std::ranges::find(today, level);
  const bool daily = found != today.end();
  if (daily) {
    auto& totals = usrDataModel->UsrBpLevelDailyTotalExpDic;
    const int index = static_cast<int>(found - today.begin());
    if (!totals.Find(index)) totals[index] = 0;
  }
  CellView().SetBattlePassExp(daily);
}

// Ignoring states of other songs also keeps them from counting as the answer that RequestUi waits
// for.
void BaseLevelMediator::ShowPreviewState(const PreviewCacheModel& state) {
  if (state.Level != CellView().Level) return;
  _previewAnswered = true;
  CellView().SetPreviewState(state.previewState);
}

void BaseLevelMediator::ShowLoadProgress(const PreviewLoadModel& load) {
  if (load.Level == CellView().Level) CellView().SetLoadingProgress(load.Progress);
}

// The base fill sets Level, so the dispatch has to follow it.
void LevelDynamicView::UpdateContent(const LevelRow& itemModel, RecyclingList* list) {
  BaseLevelView::UpdateContent(itemModel, list);
  scrollObjectSignal.Dispatch(Level);
}

// The base registration comes last because it refills a waiting row, and that fill dispatches
// scrollObjectSignal. Listeners added after it would miss that dispatch.
void LevelDynamicMediator::OnRegister() {
  Listen(view->discardLoadSignal, [](int level) { Inject<DiscardPreviewLoadSignal>()->Dispatch(level); });
  Listen(view->recommendSubmitSignal,
         [this] { GetService<platform::Desktop>().OpenUrl(configModel->RecommendSongUrl); });
  Listen(view->christmasSignal, [] { Inject<DynamicLevelChristmasSignal>()->Dispatch(); });
  Listen(view->scrollObjectSignal, [](int index) { Inject<ScrollObjectSignal>()->Dispatch(index); });
  BaseLevelMediator::OnRegister();
}

// The base fill puts the preview state back to None, so the button is turned on after it.
void LevelItemView::UpdateContent(const LevelRow& itemModel, RecyclingList* list) {
  BaseLevelView::UpdateContent(itemModel, list);
  // A cell made under a hidden panel does this as it wakes, when it fills the row that it kept.
  if (IsBound()) SetPreviewState(PreviewState::Preview);
}

}  // namespace marvolune
