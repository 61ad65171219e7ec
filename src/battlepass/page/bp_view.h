#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlepass/page/bp_cells.h"
#include "battlepass/page/page_rules.h"
#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "data/config/prefabs_paths.h"
#include "engine/inject/view.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"
#include "engine/tween/tween.h"
#include "popups/framework/extra_data.h"

namespace engine {
class Button;
class Image;
class LocalizedText;
class RectTransform;
class RenderTexture;
class ScrollView;
class Text;
}  // namespace engine

namespace marvolune {

class BpMediator;
class TimeCountDown;
struct Level;

// The head of the pass's page, made from its template as the season is shown.
class BpHeadPanel : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("season") Ref<Text> seasonText;
  BIND_VIEW("title") Ref<Text> titleText;
  BIND_VIEW("ExpPanel") Ref<Object> expPanel;
  BIND_VIEW("ExpProgressImage") Ref<Image> expImg;
  BIND_VIEW("ExpText") Ref<Text> expNumText;
  BIND_VIEW("LevelText") Ref<Text> nextLevelText;
  BIND_VIEW("SeasonTime") Ref<Object> seasonTime;  // the countdown and its clock
  BIND_VIEW("TimePanel") Ref<TimeCountDown> countDown;
  BIND_VIEW("LevelUpEffect") Ref<Object> levelUpEffect;
  BIND_VIEW("NoSeason") Ref<Object> noSeason;
};

// The season pass's page, one of the menu's list pages: the season's header with its bar and countdown, then a row
// for each level of the pass, its paid reward on the left and its free one on the right, and the button that earns
// experience for an ad. The mediator says what each row holds and which are reached; the page shows and reports.
class BpView : public View {
 public:
  static constexpr const char* kPath = PrefabsPaths::BattlePassPage;

  Signal<int> PressBattlePassBtnSignal;     // 1 from the buy button, 6 from a locked cell
  Signal<> GetExpSignal;                    // the experience button
  Signal<std::string> GetPassRewardSignal;  // a cell was claimed, by its reward's combined id
  Signal<int> PlayLevelSignal, PreviewPauseSignal, PreviewPlaySignal;  // a song's id
  Signal<> PlayLevelUpAudio;
  Signal<> closeSignal;
  Signal<RewardCellExtraDataModel> popRewardSignal;

  // The season's background goes first and its head panel second, under everything else.
  void SetBackHead(int seasonId);
  Ref<Object> headPanel;  // made by `SetBackHead`; it holds the faces of each language
  BINDER_INJECT void Init();

  // Whether each side of a row is taken, asked as a row is reached during the experience animation.
  std::function<std::pair<bool, bool>(int row)> cellTaken;
  // Whether the player owns a song, for its "Play".
  std::function<bool(int level)> ownsSong;

  void SetSeason(const std::string& title, const std::string& subTitle);
  // The season's name and title in the face of the player's language.
  void SwitchLanguageChangeSeasonAndTitleFont(const Font& font);
  void SetSeason(const std::string& title, const std::string& subTitle, int curLevel, float curExp, int nextLevelExp,
                 int64_t endSeconds);

  // Rows, in the pass's order.
  void SetContentCell();
  void SetNullContentCell();
  void SetItemCell(int row, bool paid, const std::string& combinedId, PassRewardType type, int amount);
  void SetLevelCell(int row, bool paid, const std::string& combinedId, const Level& song);
  // Gives the picture that shows the weapon, none without one.
  Ref<Object> SetWeaponCell(int row, bool paid, const std::string& combinedId, const std::string& weaponId,
                            const std::string& nameTerm, std::shared_ptr<RenderTexture> picture);
  void SetMidBar(int row, float fill, bool isLevelUp);
  void SetCellBackground(int row);
  void ShowCellsBackground(int endRow);
  void SetCellSeparateLine(int row, bool show);
  void SetMidBarOnTheTop();
  void LoadCellComplete();
  // The songs' covers are asked for once the page first shows, so that the menu's own covers load first.
  void ShowCovers();
  int RowCount() const { return static_cast<int>(_rows.size()); }

  // The reached rows.
  void UnLockListCell(int row, bool paidTaken, bool freeTaken);
  void UnLockQuarnPassReward(int curLevel);
  void FindCellToScale();

  // The bar and the buttons.
  void SetCurLevel(int curLevel, int nextLevel, int curExp, int nextLevelExp);
  void MaxLevel(int maxLevel);
  void ExpGrow(int before, int after, int nextLevel, int gotExp, int curExp, int preNextLevelExp, int nextLevelExp,
               int finalExp, bool maxLevel);
  void SetGetExpBtn(int times, bool isMaxLevel);
  void BpPurchaseEnable(bool purchased);
  void SeasonDisable(int usrLevel, bool usrPurchase);
  void JumpToLevel(int level);

  // What the menu's button shows of the page.
  float Fill() const;
  std::string ExpText() const;
  std::string LevelText() const;
  std::string SeasonTerm() const { return _seasonTerm; }

  bool seasonActive = false;
  std::string seasonTitle;  // what the reports name the season by
  bool purchased = false;
  bool loadComplete = false;

 private:
  // A row and what it was given.
  struct Row {
    BpRowParts parts;
    std::unique_ptr<BpRowBackground> background;  // from `SetCellBackground`
  };
  // A reward cell, with the parts of its kind bound.
  struct Cell {
    Ref<Object> object;
    BpCellFrame frame;
    BpItemCellParts item;
    BpSongCellParts song;
    BpWeaponCellParts weapon;
    int row = 0;
    bool paid = false;
    PassRewardType type = PassRewardType::Null;
    int songId = 0;
    std::string combinedId;
    RewardCellExtraDataModel reward{PassRewardType::Null, 0};
    std::string nameTerm;  // a weapon's
    Tween breath;
  };

  void Update() override;
  Cell& AddCell(int row, bool paid, const std::string& combinedId, PassRewardType type);
  void HookCell(Cell& cell);
  void ApplyLook(Cell& cell, const page_rules::CellLook& look);
  page_rules::CellLook LookNow(const Cell& cell) const;
  void Claim(Cell& cell);
  void ReportListItem(const Cell& cell, bool claimed) const;
  void Breathe(Cell& cell, bool on);
  void FindNextCellToScale(bool paid, int row);
  Cell* CellAt(int row, bool paid);
  void BpPanelPop() {
    if (!purchased && seasonActive) PressBattlePassBtnSignal.Dispatch(6);
  }
  void UpdateLevelUi(int level, int nextLevel, int nextExp, int exp);
  void FollowScroll();
  void CheckContentActive();
  Routine ExpGrowAnim(int before, int after, int nextLevel, int gotExp, int curExp, int preNextLevelExp,
                      int nextLevelExp, int finalExp, bool maxLevel);
  Routine JumpToWhichLevel(int level);
  void LoadCover(const Ref<Image>& image, int level);

  ON_CLICK("CloseBtn") void OnClose() { closeSignal.Dispatch(); }
  ON_CLICK("QuarnPassBtn") void OnBuy() { PressBattlePassBtnSignal.Dispatch(1); }
  ON_CLICK("GetExpButton") void OnGetExp() { GetExpSignal.Dispatch(); }

  BIND_VIEW("ScrollView") Ref<ScrollView> _scroll;
  BIND_VIEW("Content") Ref<Object> _content;
  BIND_VIEW("GetExpButton") Ref<Button> _getExpBtn;
  BIND_VIEW("GetExpNote") Ref<LocalizedText> _getExpNote;
  BIND_VIEW("QuarnPassBtn") Ref<Button> _getPassBtn;
  BIND_VIEW("Activate") Ref<Object> _activate;
  BIND_VIEW("ActivateText") Ref<Object> _activateText;
  BIND_VIEW("QuarnPassCell") Ref<Object> _headerCell;
  BIND_VIEW("QuarnPassCell/MidBar") Ref<Object> _headerBar;
  BIND_VIEW("GetExpButton/RedPoint") Ref<Object> _getExpBadge;
  BIND_VIEW("GetExpButton/GrayButton") Ref<Object> _getExpGrey;
  BIND_VIEW("GetExpButton/CountDown") Ref<Object> _getExpCountDown;
  BIND_VIEW("TopPanel") Ref<Object> _topPanel;
  BIND_VIEW("LoadingPanel") Ref<Object> _loadingPanel;
  BIND_VIEWS("ContentCell", "NullContentCell", "CellBackground", "LevelCell", "ItemCell", "WeaponCell")
  std::vector<Ref<Object>> _templates;

  BpHeadPanel _head;

  std::vector<std::unique_ptr<Row>> _rows;
  std::vector<std::unique_ptr<Cell>> _cells;
  bool _coversWanted = false;
  std::vector<std::pair<Ref<Image>, int>> _waitingCovers;  // cells made before the page first showed
  std::string _seasonTerm;
  int _highlightFree = -1, _highlightPaid = -1;
  Vec2 _topPanelStart{0};
};

// The page and the cells that it and the receive popup use (`PrefabsPaths::BattlePassPage`, `ContentCell` and the
// rest).
Node BpPageTemplate();
Node BpHeadPanelTemplate();
inline constexpr int kNoSeason = 0;  // the season's id when the configuration names none
Node BpBackgroundTemplate(int season);
Node ContentCellTemplate();
Node NullContentCellTemplate();
Node CellBackgroundTemplate();
Node ItemCellTemplate();
Node LevelCellTemplate();
Node WeaponCellTemplate();

}  // namespace marvolune
