#pragma once

#include "binder/runtime/binder.h"
#include "catalogue/preview/preview_signals.h"
#include "catalogue/records/level.h"
#include "catalogue/records/level_rows.h"
#include "catalogue/song_cell.h"
#include "catalogue/views/cells/lock_display.h"
#include "engine/inject/view.h"
#include "engine/render/texture.h"
#include "engine/ui/recycling_list.h"
#include "menu/language/language_call_back.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace marvolune {

class BaseLevelMediator;
class IUsrDataModel;
class ILevelConfigModel;
class RecommendScrollView;
class SongTextMove;

// Where a song cell was made; the song list of the menu unless said otherwise.
enum class CeilGenerateFrom { Menu, DailySongs, GameComplete };

// The coin order of a buy button.
struct OrderModel {
  int Level = 0;
  int Cost = 0;  // the price when it was tapped
};

// The cell of one row of a song list: a song, or one of the special rows. It only shows and forwards; its mediator
// decides. A recycling list fills it again and again, and the same view and mediator stay with it.
class BaseLevelView : public View, public IListCell, public ILevelCellTerms, public ISongCell {
 public:
  // Wider than this, a title scrolls while its song plays.
  static constexpr float TextMoveWidth = 310;

  Signal<int> playSignal;
  Signal<LevelRow> adPlaySignal;
  Signal<OrderModel, LevelRow> buyPlaySignal;
  Signal<int> treasurePlaySignal;
  Signal<int> storyPlaySignal;
  Signal<int> giftPlaySignal;      // the song comes in a gift pack on sale
  Signal<int, bool> bpPlaySignal;  // the song, and whether its row needs the pass
  Signal<int> slotMachinePlaySignal;
  Signal<int> favoriteSignal;
  Signal<LevelRow> previewAudioSignal1;
  Signal<int> pauseAudioSignal;
  Signal<int> discardLoadSignal;
  Signal<int> requestUiSignal, requestBpUiSignal, requestExpSignal;
  Signal<> requestGiftUiSignal;
  Signal<> recommendSubmitSignal;
  Signal<> christmasSignal;

  void UpdateContent(const LevelRow& itemModel, RecyclingList* scroller) override;
  void RefreshCellView() override;

  void SetLockState(bool dataLocked, bool subscribeVip);
  void SetThumb(const SpritePtr& sprite);
  void SetPreviewState(PreviewState state);
  // The cover undimmed, with no preview on offer.
  void SetCoverLit();
  // A festive hat on the way in, while the holidays are on.
  void ActiveChristmasEffectBtn(bool active);
  void SetLoadingProgress(float progress);
  void SetLevelStar(int starCount);
  void SetLevelStarCombo(int starCount);
  void UpdateComboPanel(bool active);
  void SetFavoriteImg(bool favorite);
  void SetUpdatePanelRedDot(bool isActive);
  void SetGiftUi(int giftTheme);
  // Where a gift song is found while its pack's offer is not on: shown with its title.
  void SetGiftDesc(const std::string& text);
  void SetBattlePassExp(bool active);
  void SetNewCALockUI();
  void SetSongboxItem();
  void ClearLastLevel();
  void ActiveDynamicItemUI(DynamicItemType type);
  // A cell of the suggestions inside another cell.
  bool IsRecommendView() const { return !_guessLike; }
  bool IsNewPlayer() const;
  void SetMediator(Ref<BaseLevelMediator> mediator);
  const std::string& DifficultyTerm() const override { return _difficultyTerm; }

  int Level = 0;
  LevelRow lastItem;
  int lastLevel = -1;
  bool lastUnlock = false;
  MusicStyle songBoxShowStyle = MusicStyle::elec;
  CeilGenerateFrom ceilGenerateFrom = CeilGenerateFrom::Menu;
  RecyclingList* scroller = nullptr;
  // What the mediator decided last; the view shows it.
  LockDisplay lockDisplay;

 protected:
  BINDER_INJECT void OnAwake() override;
  // Whether the parts are bound: until then a row given is only kept, and filled as the cell wakes.
  bool IsBound() const { return _bound; }

 private:
  void FillSong(const marvolune::Level& level, bool wasSongRow);
  void SetTitleLayout(int level);
  void SetTopAndBorder(const marvolune::Level& level);
  void HideLockDisplay();
  void ShowLockDisplay();
  std::string LevelPath() const { return IsRecommendView() ? "recommender" : "main_list"; }
  std::string TabName() const;
  int ListPosition() const;

  ON_CLICK("PlayBtn") void OnPlay();
  ON_CLICK("AdPlayBtn", "COAAdPlayBtn") void OnAdPlay();
  ON_CLICK("BuyPlayBtn", "COABuyPlayBtn") void OnBuyPlay();
  ON_CLICK("TreasurePlayBtn") void OnTreasure() { treasurePlaySignal.Dispatch(Level); }
  ON_CLICK("StoryPlayBtn") void OnStory() { storyPlaySignal.Dispatch(Level); }
  ON_CLICK("GiftPlayBtn") void OnGift() { giftPlaySignal.Dispatch(Level); }
  ON_CLICK("BPFreePlayBtn") void OnBpFree() { bpPlaySignal.Dispatch(Level, false); }
  ON_CLICK("BPIapPlayBtn") void OnBpIap() { bpPlaySignal.Dispatch(Level, true); }
  ON_CLICK("SlotMachinePlayBtn") void OnSlotMachine() { slotMachinePlaySignal.Dispatch(Level); }
  ON_CLICK("FavoriteBtn") void OnFavorite();
  ON_CLICK("PreviewBtn") void OnPreview();
  ON_CLICK("PauseBtn") void OnPause();
  ON_CLICK("LoadingBtn") void OnLoading();
  ON_CLICK("FeedBackSubmitBtn") void Feedback();
  ON_CLICK("RecommendSubmitBtn") void Recommend() { recommendSubmitSignal.Dispatch(); }
  ON_CLICK("ChrismasSaleItem") void Christmas() { christmasSignal.Dispatch(); }
  ON_CLICK("SongBoxBtn") void OnSongBoxBtn();

  Inject<IUsrDataModel> usrDataModel;
  Inject<ILevelConfigModel> levelConfigModel;
  Ref<BaseLevelMediator> _mediator;

  // The panels of each kind of row.
  BIND_VIEW("NormalLevelItem") Ref<Object> _normalItem;
  BIND_VIEW("FeedBackItem") Ref<Object> _feedbackItem;
  BIND_VIEW("RecommendItem") Ref<Object> _recommendItem;
  BIND_VIEW("SearchNoResultItem") Ref<Object> _searchNoneItem;
  BIND_VIEW("ChrismasSaleItem") Ref<Object> _christmasItem;
  BIND_VIEW("SongBoxItem") Ref<Object> _songBoxItem;
  // Only the menu's list cell has suggestions: the cells of SongCellTemplate(false), a suggestion's among them,
  // leave these out.
  BIND_OPTIONAL_VIEW("GuessLike") Ref<Object> _guessLike;
  BIND_OPTIONAL_VIEW("Scroller") Ref<RecommendScrollView> _recommendScrollView;

  BIND_VIEW("CoverImg") Ref<Image> _coverImg;
  BIND_VIEW("TopImg") Ref<Image> _topImg;
  BIND_VIEW("BorderImg") Ref<Image> _borderImg;
  BIND_VIEW("TitleLabel") Ref<Text> _titleText;
  BIND_VIEW("SubTitleText") Ref<Text> _subTitleText;
  BIND_VIEW("DifficultyImg") Ref<Image> _difficultyImg;
  BIND_VIEW("DifficultyText") Ref<Text> _difficultyText;
  BIND_VIEW("NormalFullVersionImg") Ref<Object> _fullVersion;
  BIND_VIEW("NormalPracticeVersionImg") Ref<Object> _practiceVersion;
  BIND_VIEW("VipImg") Ref<Object> _vipImg;
  BIND_VIEW("HotImg") Ref<Object> _hotImg;
  BIND_VIEW("NewImg") Ref<Object> _newImg;
  BIND_VIEW("UpdatedImg") Ref<Object> _updatedImg;
  BIND_VIEW("ExpImg") Ref<Object> _expImg;
  BIND_VIEW("BorderComboImg") Ref<Object> _borderComboImg;
  BIND_VIEW("HeartImg") Ref<Object> _heartImg;
  BIND_VIEW("DarkHeartImg") Ref<Object> _darkHeartImg;
  BIND_VIEW("LockAreaImg") Ref<Object> _lockAreaImg;
  BIND_VIEW("GiftFlag") Ref<Object> _giftFlag;
  BIND_VIEWS("WeaponGiftFlag", "SummerGiftFlag", "HalloweenFlag", "ChristmasFlag")
  std::vector<Ref<Object>> _cornerFlags;
  BIND_VIEW("LevelStepArea") Ref<Object> _levelStepArea;
  BIND_VIEWS("StepImg01", "StepImg11", "StepImg21", "StepImg31", "StepImg41") std::vector<Ref<Object>> _stars;
  BIND_VIEWS("StepImg01Combo", "StepImg11Combo", "StepImg21Combo", "StepImg31Combo", "StepImg41Combo")
  std::vector<Ref<Object>> _comboStars;

  BIND_VIEW("PlayBtn") Ref<Object> _playBtn;
  BIND_VIEW("AdPlayBtn") Ref<Object> _adPlayBtn;
  BIND_VIEW("BuyPlayBtn") Ref<Object> _buyPlayBtn;
  BIND_VIEW("COABuyPlayBtn") Ref<Object> _coaBuyPlayBtn;
  BIND_VIEW("COAAdPlayBtn") Ref<Object> _coaAdPlayBtn;
  BIND_VIEW("TreasurePlayBtn") Ref<Object> _treasurePlayBtn;
  BIND_VIEW("GiftPlayBtn") Ref<Object> _giftPlayBtn;
  BIND_VIEW("GiftPlayBtn/GiftPlayBtnImgText") Ref<Text> _giftCaption;
  BIND_VIEW("StoryPlayBtn") Ref<Object> _storyPlayBtn;
  BIND_VIEW("SlotMachinePlayBtn") Ref<Object> _slotMachinePlayBtn;
  BIND_VIEW("BPIapPlayBtn") Ref<Object> _bpIapPlayBtn;
  BIND_VIEW("BPFreePlayBtn") Ref<Object> _bpFreePlayBtn;
  BIND_VIEW("PreviewBtn") Ref<Object> _previewBtn;
  BIND_VIEW("PauseBtn") Ref<Object> _pauseBtn;
  BIND_VIEW("LoadingBtn") Ref<Object> _loadingBtn;
  BIND_VIEW("BuyPlayBtnPriceText") Ref<Text> _buyPriceText;
  BIND_VIEW("COAPriceText") Ref<Text> _coaPriceText;
  BIND_VIEW("ThemeTitleText") Ref<Text> _themeTitleText;
  BIND_VIEW("ThemeDescText") Ref<Text> _themeDescText;
  BIND_VIEW("BpThemeTitleText") Ref<Object> _bpThemeTitleText;
  BIND_VIEW("LoadingText") Ref<Text> _loadingText;
  BIND_VIEW("COAAdPlayItem") Ref<Object> _adCounter;
  BIND_VIEW("PlayADText") Ref<Text> _playAdText;
  BIND_VIEW("PlayADSliderText") Ref<Text> _playAdSliderText;
  BIND_VIEW("Fill") Ref<Image> _adFill;
  BIND_VIEW("COAAdPlayBtnImgText") Ref<Text> _coaAdCaption;
  BIND_VIEW("christmasHeadCommon") Ref<Object> _christmasHeadCommon;
  BIND_VIEW("christmasHead") Ref<Object> _christmasHead;
  bool _christmas = false;
  bool _bound = false;   // the parts below, once awake
  LevelRow _unboundRow;  // the row given before that
  // The red dots of the play and unlock buttons.
  BIND_VIEWS("PlayBtn/RedDot", "AdPlayBtn/RedDot", "BuyPlayBtn/RedDot", "COABuyPlayBtn/RedDot", "COAAdPlayBtn/RedDot")
  std::vector<Ref<Object>> redDotList;
  BIND_VIEW("SongBoxBg") Ref<Image> _songBoxBg;
  BIND_VIEW("SongBoxBorder") Ref<Image> _songBoxBorder;
  BIND_VIEW("ChristmasSaleCountText") Ref<Text> _christmasCount;

  Ref<SongTextMove> _textMove;
  int _lastMoveLevel = -1;
  float _titleWidth = 0;
  std::string _difficultyTerm;
};

}  // namespace marvolune
