/*
 * Fills a song cell from a row of its list and turns its buttons into signals. A row is either a
 * song or one of the special items, and the matching panel is shown. FillSong sets what the row
 * itself tells, then dispatches requests, and the mediator answers them through the setters here.
 * Parts are bound on waking and the mediator comes later still, so a row may arrive before either:
 * it is kept and filled again when they are there. Cells are recycled, so a fill must reset what
 * the previous song left behind, and an unchanged song is skipped.
 */
#include "catalogue/views/cells/base_level_view.h"

#include <utility>

#include "app/rules/level_rules.h"
#include "app/rules/theme_rules.h"
#include "app/state/level_config_model.h"
#include "app/state/run_model.h"
#include "app/util/color_tool.h"
#include "app/util/player_prefs.h"
#include "app/util/res_finder.h"
#include "app/util/ui_tool.h"
#include "app/widgets/song_text_move.h"
#include "catalogue/list_signals.h"
#include "catalogue/views/cells/base_level_mediator.h"
#include "catalogue/views/cells/cell_reports.h"
#include "catalogue/views/cells/recommend_scroll_view.h"
#include "data/config/config_model.h"
#include "data/config/data_assets.h"
#include "data/save/usr_data_model.h"
#include "engine/core/format.h"
#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/reading_mirror.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_helper.h"

namespace marvolune {
namespace {

using UiTool::ShowIf;

// The cover of a song whose preview isn't idle: the play button over it reads better.
constexpr Color CoverColor{0.26f, 0.24f, 0.24f, 1.0f};
// 30 is the size at which a title is measured and the largest that it is fitted to, 22 the
// smallest. A title too wide for its place takes 26.
constexpr float kTitleSize = 30, kTitleMovingSize = 26, kTitleMinSize = 22;

// The ad's button of a pair stands at the pair's start, across from the price. Alone, it takes the price's place at
// the end of the row, where every other cell's way in stands. Read from the price each time, so that a mirror for a
// language read from the right, which moves both, keeps them right.
void PlaceAdOfPair(RectTransform& ad, const RectTransform& price, bool alone) {
  // Anchors, pivot and position are copied together, since the position means nothing without the
  // other two.
  ad.SetAnchors(price.AnchorMin(), price.AnchorMax());
  ad.SetPivot(price.Pivot());
  ad.SetAnchoredPosition(price.AnchoredPosition());
  // Starting from the price's place, the flip puts the ad on the opposite side of the row.
  if (!alone) FlipAcrossParent(ad);
}

}  // namespace

void BaseLevelView::OnAwake() {
  BINDER_PROLOGUE();
  _textMove = _titleText->object.Get<SongTextMove>();
  // The gift pack's words keep to one line, shrinking as they must: two lines in a button this low leave no room
  // under the letters.
  TextFormat format = _giftCaption->GetFormat();
  format.wrap = false;
  _giftCaption->SetFormat(format);
  // Set before the kept row is filled, or UpdateContent would just keep the row again.
  _bound = true;
  // The row is taken out of its keeping place as it is filled, so it is filled once.
  if (const LevelRow row = std::exchange(_unboundRow, nullptr)) UpdateContent(row, scroller);
}

// Called at registration and again when the language changes.
void BaseLevelView::SetMediator(Ref<BaseLevelMediator> mediator) {
  _mediator = std::move(mediator);
  // A list fills its cells before they are mediated: what needed the mediator is done now.
  if (const LevelRow row = lastItem) {
    // `row` holds the item while this empties lastItem. Without the clearing, the refill would
    // take the short ways meant for an unchanged row.
    ClearLastLevel();
    UpdateContent(row, scroller);
  }
}

// Without a mediator the player counts as not new.
bool BaseLevelView::IsNewPlayer() const { return _mediator && _mediator->IsNewPlayer(); }

void BaseLevelView::UpdateContent(const LevelRow& itemModel, RecyclingList* list) {
  if (!itemModel) return;
  // Stored even when the cell can't be filled yet, because OnAwake passes it on with the kept row.
  scroller = list;
  // A cell made while its list is hidden (the menu's songs behind another page) wakes, and binds its parts, only once
  // the list shows: its row waits for that.
  if (!_bound) {
    _unboundRow = itemModel;
    return;
  }
  // Read before lastItem is replaced. A song that returns after a special item needs its full
  // fill, even if its number is the same as before.
  const bool wasSongRow = lastItem && lastItem->dynamicItemType == DynamicItemType::Level;
  // The same special row again needs just its panel. Song rows go on, because their lock may have
  // changed although the row hasn't. The reset of lastLevel makes the next song fill completely.
  if (itemModel == lastItem && itemModel->dynamicItemType != DynamicItemType::Level) {
    lastLevel = -1;
    return ActiveDynamicItemUI(itemModel->dynamicItemType);
  }
  lastItem = itemModel;
  // Hidden first, as the cell's last row may have had recommendations; it comes back below if this
  // row has them too.
  ShowIf(_guessLike, false);
  switch (itemModel->dynamicItemType) {
    // Sets its own text and then shares the panel switch with the other special items.
    case DynamicItemType::Christmas: _christmasCount->SetText(Percent(50)); [[fallthrough]];
    case DynamicItemType::Feedback:
    case DynamicItemType::Recommend:
    case DynamicItemType::SearchNone:
    case DynamicItemType::SongBox: return ActiveDynamicItemUI(itemModel->dynamicItemType);
    default: break;
  }
  if (!itemModel->Content) return;
  if (_guessLike && _recommendScrollView && !itemModel->recommendList.empty()) {
    _guessLike->SetActive(true);
    _recommendScrollView->UpdateData(itemModel->recommendList);
  }
  FillSong(*itemModel->Content, wasSongRow);
}

void BaseLevelView::FillSong(const marvolune::Level& level, bool wasSongRow) {
  // Set before the mediator is asked for anything, because it compares its answers with this
  // number.
  Level = level.level;
  // The short way out needs the mediator's answers to be in place already, so a cell without one
  // is filled in full.
  if (_mediator) {
    const bool unlocked = usrDataModel->IsUnLockLevel(Level);
    // Asked even when the song is unchanged: the mediator returns at once for a cover already
    // requested, and asks again for one that failed to come.
    _mediator->RequistThumb(Level);
    // The lists fill on every scroll step: the same song, as it was, needs nothing more.
    if (wasSongRow && lastLevel == Level && lastUnlock == unlocked) return;
    lastUnlock = unlocked;
  }
  lastLevel = Level;
  _titleText->SetText(level.title);

  _fullVersion->SetActive(level.edition == Edition::FullVer);
  _practiceVersion->SetActive(level.edition == Edition::PracticeVer);
  SetTopAndBorder(level);

  _giftFlag->SetActive(static_cast<int>(level.scene) != -1 && level.corner > 0);
  _themeTitleText->SetActive(false);
  _themeDescText->SetActive(false);
  // Corners count from 1 and flags from 0: corner 2 shows flag 1, and corner 0 shows none.
  for (size_t i = 0; i < _cornerFlags.size(); ++i) _cornerFlags[i]->SetActive(level.corner == static_cast<int>(i) + 1);

  // Limited and weapon songs drop the hot and new tags, but an updated one keeps its tag.
  const bool noTags = IsLimitedTheme(level.scene) || level.scene == Theme::Weapon;
  _hotImg->SetActive(!noTags && level.tag == Tag::Hot);
  _newImg->SetActive(!noTags && level.tag == Tag::New);
  _updatedImg->SetActive(level.tag == Tag::Updated);
  // Off until the experience request below finds the song among today's.
  _expImg->SetActive(false);

  _difficultyTerm = ToDiffcultStr(level.difficulty);
  const int difficulty = static_cast<int>(level.difficulty);
  _difficultyText->SetText(_difficultyTerm.empty() ? "" : Translate(_difficultyTerm));
  // Without a term the text is empty, and the colours are left alone.
  if (!_difficultyTerm.empty()) {
    _difficultyText->color = DifficaltTool::DifColor(difficulty);
    _difficultyImg->color = DifficaltTool::DifColor(difficulty).WithAlpha(0.24f);
  }
  _subTitleText->SetText(level.artist);

  // Clears the last song's way in; the answer to requestUiSignal decides the new one.
  HideLockDisplay();
  _buyPriceText->SetText(Grouped(level.unlockCoin));
  _coaPriceText->SetText(Grouped(level.unlockCoin));
  _vipImg->SetActive(level.unlock == Unlock::Vip);
  // Also dims the cover. The mediator lights it again if the state is Preview or if nobody
  // answers.
  SetPreviewState(PreviewState::None);
  SetTitleLayout(Level);

  // The order matters. The pass request settles the season before requestUiSignal leads to the
  // lock rule, and the experience request comes after the tags are set, because it may hide the
  // hot and new ones.
  requestBpUiSignal.Dispatch(Level);
  requestUiSignal.Dispatch(Level);
  requestGiftUiSignal.Dispatch();
  requestExpSignal.Dispatch(Level);
  if (_mediator) ActiveChristmasEffectBtn(Inject<IConfigModel>()->OpenChristmas);
  ActiveDynamicItemUI(DynamicItemType::Level);
}

void BaseLevelView::SetTitleLayout(int level) {
  // The last song may have left another size, and widths can be compared only at the same one.
  _titleText->SetFontSize(kTitleSize);
  _titleWidth = _titleText->PreferredWidth();
  if (_titleWidth > TextMoveWidth) {
    _titleText->SetOverflowing(kTitleMovingSize);
    _lastMoveLevel = level;
  } else {
    _titleText->SetBestFit(kTitleMinSize, kTitleSize);
    // A recycled cell may still be moving the previous song's title. If this song was the last to
    // need moving, its movement is left alone.
    if (_lastMoveLevel != level && _textMove) _textMove->StopMove();
  }
}

// The first matching case wins: the weapon theme, then a practice version that isn't a gift, then
// the rest. A practice version that comes as a gift thus gets the Summer frame, not the practice
// one. Without the sprites the images stay as they are.
void BaseLevelView::SetTopAndBorder(const marvolune::Level& level) {
  const auto sprites = ResFinder::spriteUsing();
  if (!sprites) return;
  SpritePtr top, border;
  if (level.scene == Theme::Weapon) {
    top = sprites->levelTopSprites.GetSprite(Theme::Weapon);
    border = sprites->levelBorderSprites.GetSprite(Theme::Weapon);
  } else if (level.unlock != Unlock::Gift && level.edition == Edition::PracticeVer) {
    top = sprites->practiceTopSprite;
    border = sprites->practiceBorderSprite;
  } else {
    const Theme theme = level.unlock == Unlock::Gift ? Theme::Summer : Theme::Normal;
    top = sprites->levelTopSprites.GetSprite(theme);
    border = sprites->levelBorderSprites.GetSprite(theme);
  }
  _topImg->sprite = top;
  _borderImg->sprite = border;
}

void BaseLevelView::HideLockDisplay() {
  for (const Ref<Object>& each :
       {_playBtn, _lockAreaImg, _adPlayBtn, _buyPlayBtn, _coaBuyPlayBtn, _coaAdPlayBtn, _levelStepArea,
        _bpThemeTitleText, _treasurePlayBtn, _adCounter, _bpIapPlayBtn, _bpFreePlayBtn, _slotMachinePlayBtn}) {
    each->SetActive(false);
  }
  _themeTitleText->SetActive(false);
  _themeDescText->SetActive(false);
}

// Collects what the lock depends on, lets DecideLockDisplay choose, and keeps the choice for
// ShowLockDisplay. Without a mediator the song counts as in season and as needing one ad.
void BaseLevelView::SetLockState(bool dataLocked, bool subscribeVip) {
  const auto entry = lastItem ? lastItem->Content : nullptr;
  // A special row has no song to lock, so a late answer from the mediator does nothing here.
  if (!entry) return;
  const LockInputs inputs{
      .unlock = entry->unlock,
      .dataLocked = dataLocked,
      .subscribeVip = subscribeVip,
      .activeGift = levelConfigModel->IsActiveGiftLevel(Level),
      .newAdsPlayer = IsNewPlayer(),
      .outOfSeason = _mediator && _mediator->isOutSeason,
      .forceADCoin = entry->forceADCoin,
      .adsNeeded = _mediator ? _mediator->AdsNeeded(Level) : 1,
  };
  lockDisplay = DecideLockDisplay(inputs);
  ShowLockDisplay();
}

// Applies the stored choice and can be repeated, as it starts by hiding the previous one.
void BaseLevelView::ShowLockDisplay() {
  HideLockDisplay();
  const LockDisplay& shown = lockDisplay;
  _playBtn->SetActive(shown.playable);
  _levelStepArea->SetActive(shown.playable);
  _lockAreaImg->SetActive(!shown.playable);
  _themeTitleText->SetActive(shown.giftOver);
  _themeDescText->SetActive(shown.giftOver);
  _adPlayBtn->SetActive(shown.ad);
  _buyPlayBtn->SetActive(shown.buy);
  _coaBuyPlayBtn->SetActive(shown.coaBuy);
  _coaAdPlayBtn->SetActive(shown.coaAd);
  // Placed at each showing because a recycled cell may go from a pair to a single ad button and
  // back.
  PlaceAdOfPair(_coaAdPlayBtn->Rectangle(), _coaBuyPlayBtn->Rectangle(), shown.coaAd && !shown.coaBuy);
  _bpThemeTitleText->SetActive(shown.seasonOver);
  _treasurePlayBtn->SetActive(shown.treasure);
  _storyPlayBtn->SetActive(shown.story);
  _giftPlayBtn->SetActive(shown.gift);
  _bpIapPlayBtn->SetActive(shown.bpIap);
  _bpFreePlayBtn->SetActive(shown.bpFree);
  _slotMachinePlayBtn->SetActive(shown.slotMachine);
  if (shown.counter) _adCounter->SetActive(true);
  // The button's counter belongs to the current song, so it is written as the button appears.
  if (shown.coaAd) SetNewCALockUI();
  // The hat hangs on a button, and the buttons have just changed.
  ActiveChristmasEffectBtn(_christmas);
}

void BaseLevelView::ActiveChristmasEffectBtn(bool active) {
  // Remembered so that a later change of lock can place the hat again without asking the
  // configuration.
  _christmas = active;
  // The common hat is worn by the way in that shows, the leftmost of a pair.
  Ref<Object> wearer;
  // The last active button in this order wins. In a pair, the ad's button takes the common hat,
  // and the price's button stands aside until no other is active.
  for (const Ref<Object>& button : {_playBtn, _adPlayBtn, _buyPlayBtn, _treasurePlayBtn, _coaAdPlayBtn, _bpIapPlayBtn,
                                    _bpFreePlayBtn, _slotMachinePlayBtn}) {
    if (button->ActiveSelf()) wearer = button;
  }
  // Worked out before the price's button becomes the fallback, so that with no way in showing both
  // hats stay hidden.
  const bool anyWayIn = wearer || _coaBuyPlayBtn->ActiveSelf();
  if (!wearer) wearer = _coaBuyPlayBtn;
  // Moved only when the wearer changes, since this runs at each fill and each change of lock.
  if (_christmasHeadCommon->Parent() != wearer) _christmasHeadCommon->SetParent(wearer);
  _christmasHeadCommon->SetActive(active && anyWayIn);
  _christmasHead->SetActive(active && anyWayIn && _coaBuyPlayBtn->ActiveSelf());
}

void BaseLevelView::SetCoverLit() { _coverImg->color = kWhite; }

// Shows how far the ads have come: 1 of 4 watched gives a bar of 0.25 and "1/4". On a recommended
// song the button itself says so too, or just offers to play when a single ad is enough.
void BaseLevelView::SetNewCALockUI() {
  if (!_mediator) return;
  // At least 1, as the bar divides by it.
  const int most = std::max(1, _mediator->AdsNeeded(Level));
  const int watched = _mediator->AdsWatched(Level);
  _playAdText->SetText(Translate("WeaponPop/WeaponPop_Watch 4 video(s) to unlock", most));
  _adFill->fillAmount = static_cast<float>(watched) / static_cast<float>(most);
  _playAdSliderText->SetText(Format("{0}/{1}", watched, most));
  if (IsRecommendView()) {
    _coaAdCaption->SetText(most < 2 ? Translate("Leveltem/Level_Play") : Format("{0}/{1}", watched, most));
  }
}

void BaseLevelView::SetThumb(const SpritePtr& sprite) { _coverImg->sprite = sprite; }

// Shows the button that fits the state, and none of them for None. The cover is bright while a
// preview is on offer and dark otherwise.
void BaseLevelView::SetPreviewState(PreviewState state) {
  _previewBtn->SetActive(state == PreviewState::Preview);
  _pauseBtn->SetActive(state == PreviewState::Previewing);
  _loadingBtn->SetActive(state == PreviewState::Loading);
  _loadingText->SetActive(state == PreviewState::Loading);
  // Starts again at 0, so that the last load's figure doesn't show before the first progress
  // arrives.
  if (state == PreviewState::Loading) _loadingText->SetText(Percent(0));
  _coverImg->color = state == PreviewState::Preview ? kWhite : CoverColor;
}

void BaseLevelView::SetLoadingProgress(float progress) {
  // A fraction of 1, cut to whole percent: 0.456 shows as 45.
  _loadingText->SetText(Percent(static_cast<int>(progress * 100)));
}

void BaseLevelView::SetLevelStar(int starCount) {
  // A count of 2 lights the first two stars, 0 none, and a count beyond the row lights the whole
  // row.
  for (size_t i = 0; i < _stars.size(); ++i) _stars[i]->SetActive(static_cast<int>(i) < starCount);
}

void BaseLevelView::SetLevelStarCombo(int starCount) {
  for (size_t i = 0; i < _comboStars.size(); ++i) _comboStars[i]->SetActive(static_cast<int>(i) < starCount);
}

void BaseLevelView::UpdateComboPanel(bool active) { _borderComboImg->SetActive(active); }

void BaseLevelView::SetFavoriteImg(bool favorite) {
  _heartImg->SetActive(favorite);
  _darkHeartImg->SetActive(!favorite);
}

void BaseLevelView::SetUpdatePanelRedDot(bool isActive) {
  for (const Ref<Object>& dot : redDotList) ShowIf(dot, isActive);
}

void BaseLevelView::SetGiftUi(int giftTheme) {
  const auto theme = static_cast<Theme>(giftTheme);
  if (theme == Theme::Weapon) {
    _themeTitleText->SetText(Translate("Leveltem/Level_Weapon's Theme Song"));
  } else if (theme == Theme::SpaceRhythm) {
    _themeTitleText->SetText(Translate("LevelItem/SpaceRhythm"));
  } else {
    // The title for themes other than the two above.
    _themeTitleText->SetText(Translate("Leveltem/Level_Holiday"));
  }
}

void BaseLevelView::SetGiftDesc(const std::string& text) { _themeDescText->SetText(text); }

void BaseLevelView::SetBattlePassExp(bool active) {
  // A recycled cell may have shown another day's song: the mark is set afresh at each fill.
  _expImg->SetActive(active);
  // The experience mark replaces the hot and new tags. When it is off they stay as the fill set
  // them.
  if (active) {
    _hotImg->SetActive(false);
    _newImg->SetActive(false);
  }
}

// The style is chosen once, at registration, and kept, so that a tap opens the song box at the
// style whose picture the cell shows.
void BaseLevelView::SetSongboxItem() {
  songBoxShowStyle = GetRedomStyle();
  const auto sprites = ResFinder::spriteUsing();
  if (sprites) {
    _songBoxBg->sprite =
        sprites->SongBoxStyleLevelItemUsing.GetStyleSprite(songBoxShowStyle, Inject<IConfigModel>()->ForCheck(), 1);
  }
  _songBoxBorder->color = ColorTool::GetMusicStyleColor(songBoxShowStyle);
}

// Makes the next UpdateContent fill the cell completely, even with the same row.
void BaseLevelView::ClearLastLevel() {
  lastItem = nullptr;
  lastLevel = -1;
}

void BaseLevelView::ActiveDynamicItemUI(DynamicItemType type) {
  _normalItem->SetActive(type == DynamicItemType::Level);
  _feedbackItem->SetActive(type == DynamicItemType::Feedback);
  _recommendItem->SetActive(type == DynamicItemType::Recommend);
  _searchNoneItem->SetActive(type == DynamicItemType::SearchNone);
  _christmasItem->SetActive(type == DynamicItemType::Christmas);
  _songBoxItem->SetActive(type == DynamicItemType::SongBox);
}

// Updates the heart from the saved record without a full fill, and passes the refresh on to the
// recommendations if they are open.
void BaseLevelView::RefreshCellView() {
  if (lastLevel > 0) {
    const auto& records = usrDataModel->usrLevelData;
    if (const UsrLevelData* record = records.Find(lastLevel)) SetFavoriteImg(record->isFavorite);
  }
  if (_recommendScrollView && _guessLike && _guessLike->ActiveSelf()) _recommendScrollView->RefreshCells();
}

std::string BaseLevelView::TabName() const { return CellReport::TabName(*Inject<IRunModel>()); }

int BaseLevelView::ListPosition() const {
  return CellReport::ListPosition(*levelConfigModel, Level, IsRecommendView());
}

void BaseLevelView::OnPlay() {
  // The mediator's StartGame runs within this dispatch and stores its own level_path; the one
  // stored below replaces it. StartGame reports plays from the main list, so just the recommended
  // ones are reported here.
  playSignal.Dispatch(Level);
  PlayerPrefs().SetString("level_path", LevelPath());
  if (IsRecommendView())
    AnalyticsHelper::ReportClickRecSongListPlay(Level, TabName(), ListPosition(), CellReport::RelatedLevel());
}

void BaseLevelView::OnAdPlay() { adPlaySignal.Dispatch(lastItem); }

// The price is taken from the row as it is now, and the mediator compares it with the player's
// coins.
void BaseLevelView::OnBuyPlay() {
  if (!lastItem || !lastItem->Content) return;
  PlayerPrefs().SetString("level_path", LevelPath());
  buyPlaySignal.Dispatch(OrderModel{Level, lastItem->Content->unlockCoin}, lastItem);
}

void BaseLevelView::OnFavorite() {
  const UsrLevelData* record = usrDataModel->usrLevelData.Find(Level);
  // Read before the dispatch, because the mediator flips the flag during it. The reports below
  // need the state from before the tap.
  const bool wasFavorite = record && record->isFavorite;
  favoriteSignal.Dispatch(Level);
  AnalyticsHelper::ReportLevelFavourite(Level, LevelPath(), !wasFavorite);
  if (IsRecommendView()) {
    (wasFavorite ? AnalyticsHelper::ReportClickRecSongListNoFavourite
                 : AnalyticsHelper::ReportClickRecSongListFavourite)(Level, TabName(), ListPosition(),
                                                                     CellReport::RelatedLevel());
  } else {
    (wasFavorite ? AnalyticsHelper::ReportClickMainSongListNoFavourite
                 : AnalyticsHelper::ReportClickMainSongListFavourite)(Level, TabName(), ListPosition());
  }
}

void BaseLevelView::OnPreview() {
  // The width was measured by SetTitleLayout for this song; a title that fits stays still.
  if (_titleWidth > TextMoveWidth && _textMove) {
    _textMove->Init(_titleText->GetText(), _titleWidth);
    _textMove->SetEnabled(true);
    _textMove->StartMove();
    // Shared through the player's data, so that the moving title can be reached from outside this
    // cell.
    usrDataModel->TextMove = _textMove;
  }
  previewAudioSignal1.Dispatch(lastItem);
  AnalyticsHelper::ReportLevelPreview(Level, LevelPath());
  if (IsRecommendView()) {
    AnalyticsHelper::ReportClickRecSongListPreview(Level, TabName(), ListPosition(), CellReport::RelatedLevel());
  } else {
    AnalyticsHelper::ReportPreviewMainSongList(Level, TabName(), ListPosition());
  }
}

void BaseLevelView::OnPause() {
  if (_textMove) _textMove->StopMove();
  pauseAudioSignal.Dispatch(Level);
}

// A tap on the loading sign gives up the preview; LevelDynamicMediator passes the signal on to the
// loader.
void BaseLevelView::OnLoading() {
  if (_textMove) _textMove->StopMove();
  discardLoadSignal.Dispatch(Level);
}

void BaseLevelView::Feedback() { Inject<FeedbackSignal>()->Dispatch(); }

void BaseLevelView::OnSongBoxBtn() {
  // Uses the style picked by SetSongboxItem, which the mediator calls before it hands itself over.
  if (_mediator) _mediator->OpenSongBoxPop(songBoxShowStyle);
}

}  // namespace marvolune
